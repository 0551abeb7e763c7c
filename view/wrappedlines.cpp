/*
 * Fills lines greedily, measuring each candidate line whole, joining space included, and starting
 * a new line when it would exceed the width.
 */
#include "view/wrappedlines.h"

#include "platform/cdc.h"

namespace stavon {

std::vector<std::string> WrappedLines(const CDC* dc, const std::string& text, int width)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        const std::string longer = line.empty() ? word : line + " " + word;
        // Without the empty check, an overwide first word would push an empty line before it.
        if (!line.empty() && dc->GetTextExtent(longer).cx > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        start = end + 1;
    }
    // The loop stores a line only on overflow, so the last remains; empty text yields none.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace stavon
