#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "platform/carchiveexception.h"

namespace stavon {

// The one way the archive reads bytes: a position in a borrowed byte range, and reads that
// check the bytes left before they touch any. A read past the end throws
// CArchiveException(endOfFile) carrying the offset at which that read began. Multi-byte
// values are little-endian.
class ReadCursor {
public:
    explicit ReadCursor(std::span<const std::uint8_t> data) : m_data(data) {}

    std::size_t Offset() const { return m_offset; }
    std::size_t Remaining() const { return m_data.size() - m_offset; }

    std::uint16_t ReadWord()
    {
        const std::uint8_t* p = Take(2);
        return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    }

    std::uint32_t ReadDWord()
    {
        const std::uint8_t* p = Take(4);
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
               (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }

    double ReadDouble()
    {
        const std::uint8_t* p = Take(8);
        std::uint64_t bits = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&bits, p, sizeof bits);
        } else {
            for (int i = 7; i >= 0; --i) bits = (bits << 8) | p[i];
        }
        return std::bit_cast<double>(bits);
    }

    // n raw bytes, valid as long as the underlying range.
    std::string_view ReadBytes(std::size_t n)
    {
        const std::uint8_t* p = Take(n);
        return {reinterpret_cast<const char*>(p), n};
    }

private:
    const std::uint8_t* Take(std::size_t n)
    {
        if (n > Remaining()) throw CArchiveException(CArchiveException::endOfFile, m_offset);
        const std::uint8_t* p = m_data.data() + m_offset;
        m_offset += n;
        return p;
    }

    std::span<const std::uint8_t> m_data;
    std::size_t m_offset = 0;
};

}  // namespace stavon
