#pragma once

#include <cstddef>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string_view>

namespace stavon {

// Collects a command's output and hands it to the stream in large pieces: output of up to
// kCapacity bytes goes out in one write when the buffer is flushed (explicitly or when it is
// destroyed), longer output in pieces of kCapacity bytes. Numbers are formatted straight into
// the buffer, as NumberText and JsonNumber write them. The same memory serves the whole
// output, however long, so a large report touches no fresh pages.
class OutputBuffer {
public:
    static constexpr std::size_t kCapacity = std::size_t{1} << 16;

    explicit OutputBuffer(std::ostream& out);
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;
    ~OutputBuffer();

    // Inline: most texts are short literals, whose length and copy the compiler then knows.
    OutputBuffer& operator<<(std::string_view text)
    {
        if (text.size() > kCapacity - m_used) return WriteInPieces(text);
        std::memcpy(m_buffer.get() + m_used, text.data(), text.size());
        m_used += text.size();
        return *this;
    }
    OutputBuffer& operator<<(char c)
    {
        if (m_used == kCapacity) WritePending();
        m_buffer[m_used++] = c;
        return *this;
    }
    // The text of NumberText(value) / JsonNumber(value).
    OutputBuffer& Number(double value);
    OutputBuffer& JsonNumber(double value);

    // Writes what has been collected to the stream and flushes the stream; true while the
    // stream has taken everything so far.
    bool Flush();

private:
    void MakeRoom(std::size_t n);
    // A text longer than the room left: the buffer is filled and written until it fits.
    OutputBuffer& WriteInPieces(std::string_view text);
    void WritePending();

    std::ostream& m_out;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_used = 0;
};

}  // namespace stavon
