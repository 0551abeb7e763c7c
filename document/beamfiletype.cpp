/*
 * Tells beam files apart by their first characters, and picks the type to write from the ending of
 * the name. Detection tests for a report first, then for a JSON beam, and lets everything else
 * fall to the archive type.
 */
#include "document/beamfiletype.h"

#include <cstddef>

namespace stavon {

namespace {

bool IsJsonWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Unlike std::tolower this does not depend on the locale and takes negative char values.
char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether text begins with word, ASCII letters compared in either case (word in lower case).
bool StartsWithFolded(std::string_view text, std::string_view word)
{
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (AsciiLower(text[i]) != word[i]) return false;
    }
    return true;
}

std::string_view SkipWhiteSpace(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsJsonWhiteSpace(text[i])) ++i;
    return text.substr(i);
}

}  // namespace

BeamFileType DetectBeamFileType(std::span<const std::uint8_t> bytes)
{
    const std::string_view text = SkipWhiteSpace({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (StartsWithFolded(text, "<!doctype html") || StartsWithFolded(text, "<html")) return BeamFileType::Report;
    if (text.empty() || text.front() != '{') return BeamFileType::Stv;
    // The key is matched with its quotes and in exact case: { "format" gives Json, while {} and
    // {"Format" give Stv.
    return SkipWhiteSpace(text.substr(1)).starts_with("\"format\"") ? BeamFileType::Json : BeamFileType::Stv;
}

BeamFileType BeamFileTypeForName(std::string_view path)
{
    const std::string_view ending = ".json";
    return path.size() >= ending.size() && StartsWithFolded(path.substr(path.size() - ending.size()), ending)
               ? BeamFileType::Json
               : BeamFileType::Stv;
}

}  // namespace stavon
