#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace stavon {

// The two types of beam file the program writes, and the report it reads a beam from.
enum class BeamFileType {
    Stv,     // the binary ".stv" archive
    Json,    // the JSON beam text (docs/beam-files.md)
    Report,  // an HTML report that carries the JSON beam in a script element; read only
};

// The type of a file by its contents, never by its name: JSON when, after white space, it
// begins with '{' and then, after white space, "\"format\""; a report when its first text
// after white space is "<!DOCTYPE html" or "<html" (letters in either case); anything else,
// an empty file included, is a ".stv" (whose first byte may well be '{': it is part of the
// length).
BeamFileType DetectBeamFileType(std::span<const std::uint8_t> bytes);

// The type a file of this name is written as: JSON for a name ending in ".json" (letters in
// either case), else ".stv".
BeamFileType BeamFileTypeForName(std::string_view path);

}  // namespace stavon
