#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "document/beamcontents.h"

namespace stavon {

// Reads the JSON beam text that stands in file[begin, end) (the whole file, or the content of
// a report's script element) into *contents, strictly: the object of docs/beam-files.md and
// nothing else. The JSON itself is parsed by nlohmann::json's SAX parser; this reader checks
// every key and value as it comes. Refused: text that is not JSON, a missing, unknown or
// repeated key, a value of the wrong type, an unknown kind, case or action, a number that is
// not finite, another format or version, anything after the object, and (until the document
// holds load cases) more than the one permanent case "Case 1" or any combination. On refusal
// *detail says where and why, as "line 3, column 15 (objects[2]): ..." (lines and columns
// from 1 counted in the whole file, columns in characters; objects[i] the object's index from
// 0 in "objects"), *offset (if given) receives the byte offset in file, and *contents is
// untouched.
bool ReadBeamJson(std::string_view file, std::size_t begin, std::size_t end, BeamContents* contents,
                  std::string* detail, std::size_t* offset = nullptr);

// "line 3, column 15": where byte offset stands in text (lines and columns from 1; columns
// count characters of UTF-8).
std::string LineAndColumn(std::string_view text, std::size_t offset);

}  // namespace stavon
