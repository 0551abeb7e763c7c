#pragma once

#include <cstddef>
#include <string_view>

namespace stavon {

// Where the beam of an HTML report stands: the content of its element
// <script type="application/json" id="stavon-beam"> (attributes in any order, quoted with " or
// ', names and the tag in either case), from after the start tag to before "</script".
// False when the report has no such element or it does not end.
bool FindReportBeam(std::string_view html, std::size_t* begin, std::size_t* end);

}  // namespace stavon
