#pragma once

#include <string>

namespace stavon {

// What the command line and the Python module say when a beam file cannot be read: the file's name, the
// reading's message ("Failed to open document." or "Unexpected file format.") and why,
// e.g. "beam.stv: Failed to open document. The file does not exist." or "beam.stv:
// Unexpected file format. This is not a beam file: unexpected contents at byte 12."
std::string ReadFailureText(const std::string& path, const std::string& message);

}  // namespace stavon
