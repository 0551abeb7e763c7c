#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace stavon {

// One row of the command line's readable tables, a text per column.
using Row = std::vector<std::string>;

// Writes rows as left-aligned columns, two spaces apart, indented by two; trailing spaces
// of a line are dropped.
void WriteTable(const std::vector<Row>& rows, std::ostream& out);

}  // namespace stavon
