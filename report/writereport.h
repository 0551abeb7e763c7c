#pragma once

#include <string>

#include "report/reportrequest.h"

namespace stavon {

class Document;

enum class ReportFormat { Html, Pdf };

// The format a report's file name asks for: ".html" or ".htm" HTML, ".pdf" PDF (either
// case); false for another name.
bool ReportFormatOf(const std::string& path, ReportFormat* format);

// Writes the report of the beam that request asks for to path, as the format its name ends
// in: the one way both the window's File > Report... and the command line write a report.
// The file is written whole or not at all (an existing file stays as it was on failure).
// False with *error set (the reason, for the user) when it cannot be written. Needs a
// QGuiApplication. *analysed (if given) receives whether the beam could be analysed (a beam
// that cannot stand is reported as such, without curves).
bool WriteReport(const std::string& path, const Document& document, const ReportRequest& request, std::string* error,
                 bool* analysed = nullptr);

// The SHA-256 of a file's bytes, in lower-case hexadecimal; empty when it cannot be read.
std::string FileSha256(const std::string& path);

}  // namespace stavon
