#pragma once

#include <QByteArray>
#include <QString>

namespace stavon {

class ReportContent;

// The report as a PDF document: real text (searchable, copyable), the figures as vector
// drawings, on A4 or Letter as the request says (from the locale's measurement system
// unless named), each page headed by the title and footed by "page n of m". False with
// *error set when the document cannot be made. Needs a QGuiApplication.
bool ReportPdf(const ReportContent& content, QByteArray* bytes, QString* error);

}  // namespace stavon
