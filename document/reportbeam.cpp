/*
 * Locates the embedded beam data by scanning the HTML text directly, without building a document
 * tree. FindReportBeam walks from one script start tag to the next, has AttributeValue pick id and
 * type out of the tag's text, and takes the content of the first tag where both match. The result
 * is a pair of byte offsets into the caller's text, so nothing is copied or parsed here.
 */
#include "document/reportbeam.h"

#include <string>

namespace stavon {

namespace {

// Folds ASCII letters alone and so does not depend on the locale; the bytes of UTF-8 characters
// pass unchanged.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The first place at or after from where word (lower case) stands, letters in either case.
std::size_t FindFolded(std::string_view text, std::string_view word, std::size_t from)
{
    // The bound is written as a sum because text.size() - word.size() would wrap around when the
    // text is shorter than the word.
    for (std::size_t i = from; i + word.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < word.size() && Lower(text[i + k]) == word[k]) ++k;
        if (k == word.size()) return i;
    }
    return std::string_view::npos;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The value of attribute name (lower case) in the attribute text of a start tag; empty when
// it is missing. Values are quoted with " or ', or stand unquoted up to white space.
std::string AttributeValue(std::string_view tag, std::string_view name)
{
    std::size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && (IsSpace(tag[i]) || tag[i] == '/')) ++i;
        // Each pass reads one attribute: its name up to white space, "=" or "/", then a value if
        // "=" follows, with white space allowed on both sides of it. For id = 'stavon-beam' the
        // value comes out without its quotes.
        const std::size_t nameStart = i;
        while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=' && tag[i] != '/') ++i;
        std::string attribute;
        for (std::size_t k = nameStart; k < i; ++k) attribute += Lower(tag[k]);
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        std::string value;
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            while (i < tag.size() && IsSpace(tag[i])) ++i;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                const char quote = tag[i++];
                const std::size_t close = tag.find(quote, i);
                const std::size_t stop = close == std::string_view::npos ? tag.size() : close;
                value = std::string(tag.substr(i, stop - i));
                // Steps over the closing quote. With no closing quote this is one past the end of
                // the tag, which the loop condition handles.
                i = stop + 1;
            } else {
                const std::size_t start = i;
                while (i < tag.size() && !IsSpace(tag[i])) ++i;
                value = std::string(tag.substr(start, i - start));
            }
        }
        // The first attribute of that name wins when it is repeated.
        if (attribute == name) return value;
        // Guarantees progress when a pass has consumed nothing, so the loop ends.
        if (attribute.empty() && i == nameStart) ++i;
    }
    return {};
}

}  // namespace

bool FindReportBeam(std::string_view html, std::size_t* begin, std::size_t* end)
{
    std::size_t from = 0;
    while (true) {
        const std::size_t open = FindFolded(html, "<script", from);
        if (open == std::string_view::npos) return false;
        // 7 is the length of "<script".
        const std::size_t attributes = open + 7;
        const std::size_t close = html.find('>', attributes);
        if (close == std::string_view::npos) return false;
        // Moved on before the checks below, so that each continue resumes after this tag instead
        // of finding it again.
        from = close + 1;
        // A bare "<script>" is passed over here too; without attributes it cannot match.
        if (attributes < html.size() && !IsSpace(html[attributes])) continue;  // <scripts...>
        const std::string_view tag = html.substr(attributes, close - attributes);
        if (AttributeValue(tag, "id") != "stavon-beam" || AttributeValue(tag, "type") != "application/json") continue;
        // The content ends at the first "</script" after the tag. The outputs are written after
        // this search succeeds, so a false return leaves them untouched.
        const std::size_t stop = FindFolded(html, "</script", from);
        if (stop == std::string_view::npos) return false;
        *begin = from;
        *end = stop;
        return true;
    }
}

}  // namespace stavon
