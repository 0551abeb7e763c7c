#pragma once

#include <string>
#include <vector>

namespace stavon {

class CDC;

// text broken at spaces into lines of at most width pixels in the context's current font;
// a word wider than width stands alone on its line.
std::vector<std::string> WrappedLines(const CDC* dc, const std::string& text, int width);

}  // namespace stavon
