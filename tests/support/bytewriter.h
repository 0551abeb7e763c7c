#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace stavon::test {

// Builds a byte stream in the archive's little-endian layout, piece by piece.
struct ByteWriter {
    std::vector<std::uint8_t> bytes;

    ByteWriter& Word(std::uint16_t v)
    {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        return *this;
    }
    ByteWriter& DWord(std::uint32_t v) { return Word(static_cast<std::uint16_t>(v)).Word(static_cast<std::uint16_t>(v >> 16)); }
    ByteWriter& Double(double d)
    {
        const auto bits = std::bit_cast<std::uint64_t>(d);
        return DWord(static_cast<std::uint32_t>(bits)).DWord(static_cast<std::uint32_t>(bits >> 32));
    }
    // Bytes as they are.
    ByteWriter& Raw(const std::string& s)
    {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // A class name: its length as a WORD, then its bytes.
    ByteWriter& Name(const std::string& s)
    {
        Word(static_cast<std::uint16_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // The tag of a class met for the first time, its schema and its name.
    ByteWriter& NewClass(std::uint16_t schema, const std::string& name) { return Word(0xFFFF).Word(schema).Name(name); }
};

}  // namespace stavon::test
