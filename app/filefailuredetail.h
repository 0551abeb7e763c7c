#pragma once

#include <QString>

namespace stavon {

// The detail under a file message: the file's name and why it could not be read, e.g.
// "beam.stv: the file does not exist." or "beam.stv: not a beam file (unexpected contents
// at byte 12)." message is the message the reading gave ("Failed to open document." or
// "Unexpected file format.").
QString OpenFailureDetail(const QString& path, const QString& message);

// The same for a file that could not be written: the folder is missing or not writable,
// the file is read-only, or the writing failed.
QString SaveFailureDetail(const QString& path);

}  // namespace stavon
