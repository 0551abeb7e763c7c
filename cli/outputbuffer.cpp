/*
 * Gathers text and numbers in one fixed block and passes it on when it is full or flushed. m_used
 * is both the count of waiting bytes and the place of the next one.
 */
#include "cli/outputbuffer.h"

#include <algorithm>
#include <cstring>
#include <ostream>

#include "platform/numbertext.h"

namespace stavon {

OutputBuffer::OutputBuffer(std::ostream& out) : m_out(out), m_buffer(new char[kCapacity]) {}

// The result of this last flush is lost, so a caller who needs it calls Flush first. The stream
// must outlive the buffer.
OutputBuffer::~OutputBuffer() { Flush(); }

void OutputBuffer::WritePending()
{
    if (m_used > 0) m_out.write(m_buffer.get(), static_cast<std::streamsize>(m_used));
    m_used = 0;
}

void OutputBuffer::MakeRoom(std::size_t n)
{
    // Makes enough room only for n up to kCapacity.
    if (kCapacity - m_used < n) WritePending();
}

OutputBuffer& OutputBuffer::WriteInPieces(std::string_view text)
{
    while (!text.empty()) {
        if (m_used == kCapacity) WritePending();
        // With 65530 bytes used, a text of 10 goes in as 6, a write, then 4.
        const std::size_t n = std::min(text.size(), kCapacity - m_used);
        std::memcpy(m_buffer.get() + m_used, text.data(), n);
        m_used += n;
        text.remove_prefix(n);
    }
    return *this;
}

OutputBuffer& OutputBuffer::Number(double value)
{
    MakeRoom(kNumberTextRoom);
    // The writer returns the end of its text, so the difference is the new fill level.
    m_used = static_cast<std::size_t>(WriteNumberText(m_buffer.get() + m_used, value) - m_buffer.get());
    return *this;
}

OutputBuffer& OutputBuffer::JsonNumber(double value)
{
    MakeRoom(kNumberTextRoom);
    m_used = static_cast<std::size_t>(WriteJsonNumber(m_buffer.get() + m_used, value) - m_buffer.get());
    return *this;
}

bool OutputBuffer::Flush()
{
    WritePending();
    m_out.flush();
    return m_out.good();
}

}  // namespace stavon
