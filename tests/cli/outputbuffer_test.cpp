#include <limits>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/numbertext.h"
#include "cli/outputbuffer.h"

namespace stavon {
namespace {

// A stream buffer that keeps every piece it is handed, as one write each.
class PieceRecorder : public std::streambuf {
public:
    std::vector<std::string> pieces;
    std::string All() const
    {
        std::string all;
        for (const std::string& p : pieces) all += p;
        return all;
    }

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        pieces.emplace_back(s, static_cast<std::size_t>(n));
        return n;
    }
    int_type overflow(int_type c) override
    {
        if (c != traits_type::eof()) pieces.emplace_back(1, traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
};

TEST(OutputBuffer, ShortOutputGoesOutInOneWriteWhenFlushed)
{
    PieceRecorder recorder;
    std::ostream out(&recorder);
    {
        OutputBuffer buffer(out);
        buffer << "{\"a\": " << std::string_view("[") << '1' << ", ";
        buffer.JsonNumber(0.1).JsonNumber(std::numeric_limits<double>::quiet_NaN());
        buffer << ", ";
        buffer.Number(-0.0).Number(std::numeric_limits<double>::infinity()) << "]}\n";
        EXPECT_TRUE(recorder.pieces.empty());  // nothing is written before the end
    }  // the buffer flushes as it goes
    ASSERT_EQ(recorder.pieces.size(), 1u);
    EXPECT_EQ(recorder.pieces[0], "{\"a\": [1, 0.1null, -0inf]}\n");
}

// Output longer than the buffer goes out in full pieces, in order, nothing lost or doubled,
// also when a text or a number does not fit into what is left of the buffer.
TEST(OutputBuffer, LongOutputGoesOutInFullPiecesInOrder)
{
    PieceRecorder recorder;
    std::ostream out(&recorder);
    std::string expected;
    OutputBuffer buffer(out);
    const std::string longText(OutputBuffer::kCapacity + 123, 'x');
    for (int i = 0; i < 30000; ++i) {
        const double v = -1.0 / 3.0 * i;
        buffer.JsonNumber(v) << ", ";
        expected += JsonNumber(v) + ", ";
        if (i % 9999 == 0) {
            buffer << longText;
            expected += longText;
        }
    }
    EXPECT_TRUE(buffer.Flush());
    EXPECT_EQ(recorder.All(), expected);
    ASSERT_GT(recorder.pieces.size(), 2u);
    for (const std::string& piece : recorder.pieces) EXPECT_LE(piece.size(), OutputBuffer::kCapacity);
    // Only a number that did not fit ends a piece early, by less than a number's room.
    for (std::size_t i = 0; i + 1 < recorder.pieces.size(); ++i) {
        EXPECT_GT(recorder.pieces[i].size(), OutputBuffer::kCapacity - kNumberTextRoom);
    }
}

// Single characters and texts that exactly fill the buffer: the buffer goes out full, the
// next character or text starts the next piece.
TEST(OutputBuffer, WhatFillsTheBufferExactlyEndsAPiece)
{
    PieceRecorder recorder;
    std::ostream out(&recorder);
    OutputBuffer buffer(out);
    const std::string almostFull(OutputBuffer::kCapacity - 1, 'x');
    buffer << almostFull << 'a' << 'b' << std::string_view(almostFull) << "c" << "de" << "";
    EXPECT_TRUE(buffer.Flush());
    ASSERT_EQ(recorder.pieces.size(), 3u);
    EXPECT_EQ(recorder.pieces[0], almostFull + "a");
    EXPECT_EQ(recorder.pieces[1], "b" + almostFull);
    EXPECT_EQ(recorder.pieces[2], "cde");
}

TEST(OutputBuffer, FlushReportsAFailedStream)
{
    PieceRecorder recorder;
    std::ostream out(&recorder);
    OutputBuffer buffer(out);
    buffer << "text";
    out.setstate(std::ios::badbit);
    EXPECT_FALSE(buffer.Flush());
}

}  // namespace
}  // namespace stavon
