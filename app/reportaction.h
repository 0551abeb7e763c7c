#pragma once

#include <vector>

#include <QString>

#include "app/reportsettings.h"
#include "document/resultchoice.h"

class QWidget;

namespace stavon {

class OpenDocument;

// File > Report...: asks for the report's words and sets (ReportDialog), remembers them,
// asks for the file (PDF or HTML by the type chosen) and writes the report of the beam in
// the units the window shows. A failure is reported in a message box.
void MakeReport(QWidget* parent, const OpenDocument& open);

// Writes the report of an open beam to path: the title block names its file and the SHA-256
// of the file's bytes, or "not saved" for a beam with changes not saved or never saved; the
// deflection is checked against the limits of the settings.
// False with *error set when it cannot be written.
bool WriteOpenReport(const OpenDocument& open, const ReportSettings& settings, const std::vector<ResultChoice>& sets,
                     const QString& path, QString* error);

}  // namespace stavon
