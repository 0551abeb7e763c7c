#pragma once

#include <set>
#include <string>

#include <QString>

namespace stavon::testing {

// What a PDF written by the program shows, read back without a PDF library: its page count,
// the number of straight-line path operators in its page contents, and every text drawn
// (one entry per text object), decoded through the fonts' character maps.
struct PdfContent {
    int pages = 0;
    int lineOperators = 0;
    std::multiset<std::string> texts;
};

PdfContent ReadPdf(const QString& path);

}  // namespace stavon::testing
