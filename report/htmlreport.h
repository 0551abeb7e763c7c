#pragma once

#include <string>

namespace stavon {

class ReportContent;

// The report as one self-contained HTML page: its text and tables, every figure as inline
// SVG drawn by the picture code, and the beam itself as its JSON text in the element
// <script type="application/json" id="stavon-beam">, from which the readers take the beam
// back. Nothing outside the page is referred to. Needs a QGuiApplication (fonts).
std::string ReportHtml(const ReportContent& content);

// A text as HTML text: &, <, > and quotes escaped.
std::string HtmlEscaped(const std::string& text);

}  // namespace stavon
