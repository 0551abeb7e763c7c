/*
 * Lays out rows of text in two passes: the first finds each column's widest cell, the second pads
 * and writes.
 */
#include "cli/texttable.h"

#include <algorithm>

namespace stavon {

void WriteTable(const std::vector<Row>& rows, std::ostream& out)
{
    std::vector<std::size_t> widths;
    for (const Row& row : rows) {
        if (widths.size() < row.size()) widths.resize(row.size(), 0);
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
    }
    for (const Row& row : rows) {
        std::string line = " ";
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += " " + row[c];
            if (c + 1 < row.size()) line += std::string(widths[c] - row[c].size() + 1, ' ');
        }
        // For a line of blanks the search gives npos, and npos + 1 wraps to 0, so all is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << "\n";
    }
}

}  // namespace stavon
