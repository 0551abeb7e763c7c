/*
 * Turns a JSON text into a tree of Json values by recursive descent and gives checked access to
 * it. The parsing helpers share one position by reference: each starts where the last one stopped
 * and leaves it just behind what it consumed. ParseValue calls itself for nested items and
 * members. The tree holds its own copies of strings, so it may outlive the parsed text.
 */
#pragma once

#include <charconv>
#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace stavon::test {

// A strict little JSON reader for checking the command's output: objects, arrays, strings
// without escapes other than \" and \\, numbers, true, false and null. Throws
// std::runtime_error on anything else, so a test also sees malformed output.
struct Json {
    // Tells which of the fields below carries the value; the others keep their defaults.
    enum Type { Null, Bool, Number, String, Array, Object } type = Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> members;

    // Looks up with find, so a missing key throws instead of being inserted as std::map's own
    // operator would do. The reference lives only as long as this value.
    const Json& operator[](const std::string& key) const
    {
        auto it = members.find(key);
        if (type != Object || it == members.end()) throw std::runtime_error("no member " + key);
        return it->second;
    }
    const Json& operator[](std::size_t i) const
    {
        if (type != Array || i >= items.size()) throw std::runtime_error("no item");
        return items[i];
    }
    // A member whose value is null counts as present, and a value that is no object gives false
    // instead of throwing.
    bool Has(const std::string& key) const { return type == Object && members.count(key) != 0; }

    static Json Parse(std::string_view s)
    {
        std::size_t pos = 0;
        Json value = ParseValue(s, pos);
        SkipSpace(s, pos);
        // Without this check "1 2" would pass as 1.
        if (pos != s.size()) throw std::runtime_error("text after the value");
        return value;
    }

private:
    static void SkipSpace(std::string_view s, std::size_t& pos)
    {
        while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\n' || s[pos] == '\t' || s[pos] == '\r')) ++pos;
    }
    static void Expect(std::string_view s, std::size_t& pos, char c)
    {
        SkipSpace(s, pos);
        if (pos >= s.size() || s[pos] != c) throw std::runtime_error(std::string("expected ") + c);
        ++pos;
    }
    static std::string ParseString(std::string_view s, std::size_t& pos)
    {
        Expect(s, pos, '"');
        std::string out;
        while (pos < s.size() && s[pos] != '"') {
            // Steps onto the escaped character, which is then appended like any other, so an
            // escaped quote doesn't end the string.
            if (s[pos] == '\\') {
                ++pos;
                if (pos >= s.size() || (s[pos] != '"' && s[pos] != '\\')) throw std::runtime_error("escape");
            }
            out += s[pos++];
        }
        Expect(s, pos, '"');
        return out;
    }
    static Json ParseValue(std::string_view s, std::size_t& pos)
    {
        SkipSpace(s, pos);
        if (pos >= s.size()) throw std::runtime_error("end of text");
        Json v;
        const char c = s[pos];
        if (c == '{') {
            v.type = Object;
            ++pos;
            SkipSpace(s, pos);
            // The empty object is handled here because the loop demands a key each time round.
            // That also rejects a comma before the closing brace.
            if (pos < s.size() && s[pos] == '}') return ++pos, v;
            for (;;) {
                std::string key = ParseString(s, pos);
                Expect(s, pos, ':');
                // When a key occurs twice, the later value replaces the earlier one.
                v.members[key] = ParseValue(s, pos);
                SkipSpace(s, pos);
                if (pos < s.size() && s[pos] == ',') { ++pos; continue; }
                Expect(s, pos, '}');
                return v;
            }
        }
        if (c == '[') {
            v.type = Array;
            ++pos;
            SkipSpace(s, pos);
            if (pos < s.size() && s[pos] == ']') return ++pos, v;
            for (;;) {
                v.items.push_back(ParseValue(s, pos));
                SkipSpace(s, pos);
                if (pos < s.size() && s[pos] == ',') { ++pos; continue; }
                Expect(s, pos, ']');
                return v;
            }
        }
        if (c == '"') {
            v.type = String;
            v.text = ParseString(s, pos);
            return v;
        }
        for (std::string_view word : {"null", "true", "false"}) {
            // Matches only the beginning: for "nullx" the x stays behind and fails at the caller's
            // next check. Near the end of the text substr just returns fewer characters.
            if (s.substr(pos, word.size()) == word) {
                pos += word.size();
                v.type = word == "null" ? Null : Bool;
                v.boolean = word == "true";
                return v;
            }
        }
        // JSON numbers: no leading '+', no "nan" or "inf".
        const char first = c == '-' && pos + 1 < s.size() ? s[pos + 1] : c;
        // This must come before from_chars, which would itself accept "nan" and "inf". A lone '-'
        // fails here too, since first is then '-'.
        if (first < '0' || first > '9') throw std::runtime_error("bad value");
        const auto result = std::from_chars(s.data() + pos, s.data() + s.size(), v.number);
        // A number beyond the range of double, such as 1e999, also ends here.
        if (result.ec != std::errc()) throw std::runtime_error("bad number");
        v.type = Number;
        pos = static_cast<std::size_t>(result.ptr - s.data());
        return v;
    }
};

}  // namespace stavon::test
