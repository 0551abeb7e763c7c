/*
 * Pins down the byte format that CArchive and SerializeObjectList use for lists of polymorphic
 * objects. Expected streams are built by hand with ByteWriter, so writer and reader are each held
 * to the format and not merely to each other. A list is a count followed by entries, each opening
 * with a tag that says null, new class or known class; classes and objects draw their indices from
 * one shared sequence. Malformed streams must fail with a given cause and byte offset. Further
 * tests cover the count encoding, the memory reserved while reading and the bit patterns of
 * doubles.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/carchive.h"
#include "platform/serializeobjectlist.h"
#include "tests/platform/testclasses.h"
#include "tests/support/bytewriter.h"

namespace stavon::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

class Archive : public ::testing::Test {
protected:
    // Runs before each test, so registration is repeated when several tests share a process.
    void SetUp() override { RegisterTestClasses(); }

    static std::vector<std::unique_ptr<Shape>> ReadShapes(const Bytes& bytes)
    {
        // An archive built from bytes reads, a default-built one writes; the same
        // SerializeObjectList call serves both directions. That is also why WriteShapes takes its
        // list by non-const reference.
        CArchive ar(bytes);
        std::vector<std::unique_ptr<Shape>> shapes;
        SerializeObjectList(ar, shapes, RUNTIME_CLASS(Shape));
        return shapes;
    }

    static Bytes WriteShapes(std::vector<std::unique_ptr<Shape>>& shapes)
    {
        CArchive ar;
        SerializeObjectList(ar, shapes, RUNTIME_CLASS(Shape));
        return ar.TakeBuffer();
    }

    // The failure of reading bytes as a list of shapes.
    static CArchiveException ReadFailure(const Bytes& bytes)
    {
        try {
            ReadShapes(bytes);
        } catch (const CArchiveException& e) {
            return e;
        }
        // A gtest ASSERT cannot be used in a function that returns a value, so the failure is
        // recorded and a placeholder returned. No test here expects tooLarge, so the caller's
        // check of the cause fails as well.
        ADD_FAILURE() << "the bytes were read without failure";
        return CArchiveException(CArchiveException::tooLarge, SIZE_MAX);
    }
};

std::unique_ptr<Shape> MakeCircle(double r)
{
    auto c = std::make_unique<Circle>();
    c->radius = r;
    return c;
}

std::unique_ptr<Shape> MakeSquare(double s)
{
    auto q = std::make_unique<Square>();
    q->side = s;
    return q;
}

TEST_F(Archive, WritesClassDefinitionsOnceAndNumbersClassesAndObjectsTogether)
{
    std::vector<std::unique_ptr<Shape>> shapes;
    shapes.push_back(MakeCircle(1.0));  // class Circle takes 1, object 2
    shapes.push_back(nullptr);          // takes no index
    shapes.push_back(MakeSquare(2.0));  // class Square takes 3, object 4
    shapes.push_back(MakeCircle(3.0));  // 0x8001, object 5
    shapes.push_back(MakeSquare(4.0));  // 0x8003, object 6

    // NewClass stands for the tag 0xFFFF, the schema, the name length and the name. Later objects
    // of that class need only 0x8000 plus the class index, which is why the second circle has
    // 0x8001 and the second square 0x8003.
    const Bytes expected = ByteWriter()
                               .Word(5)
                               .NewClass(3, "Circle").Double(1.0)
                               .Word(0x0000)
                               .NewClass(3, "Square").Double(2.0)
                               .Word(0x8001).Double(3.0)
                               .Word(0x8003).Double(4.0)
                               .bytes;
    EXPECT_EQ(WriteShapes(shapes), expected);

    // Reads the hand-built bytes rather than the writer's output, so a mistake shared by writer
    // and reader cannot cancel out.
    auto back = ReadShapes(expected);
    ASSERT_EQ(back.size(), 5u);
    // A null entry counts towards the list size and keeps its place, though it uses up no index.
    EXPECT_EQ(back[1], nullptr);
    EXPECT_EQ(dynamic_cast<Circle&>(*back[3]).radius, 3.0);
    EXPECT_EQ(dynamic_cast<Square&>(*back[4]).side, 4.0);
}

TEST_F(Archive, UsesTheLongFormForIndicesAbove7FFE)
{
    // 40000 circles use indices 1 (class) to 40001; Square then takes 40002 and its second
    // object must be tagged with the long form.
    std::vector<std::unique_ptr<Shape>> shapes;
    for (int i = 0; i < 40000; ++i) shapes.push_back(MakeCircle(i));
    shapes.push_back(MakeSquare(1.0));
    shapes.push_back(MakeSquare(2.0));
    // The form of a tag depends on the index of the class, not on how many objects came before:
    // Circle still has index 1 and keeps the short tag 0x8001.
    shapes.push_back(MakeCircle(5.0));

    const Bytes bytes = WriteShapes(shapes);
    // In the long form 0x7FFF announces a DWORD whose top bit marks a class, here 0x80000000 +
    // 0x9C42. The short form cannot hold this index, because 0x7FFF itself is taken as the escape.
    const Bytes tail = ByteWriter()
                           .NewClass(3, "Square").Double(1.0)
                           .Word(0x7FFF).DWord(0x80000000u + 40002).Double(2.0)
                           .Word(0x8001).Double(5.0)
                           .bytes;
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - static_cast<long>(tail.size())));
    EXPECT_EQ(bytes[0], 0x43);  // 40003 entries as a WORD: 0x9C43
    EXPECT_EQ(bytes[1], 0x9C);

    auto back = ReadShapes(bytes);
    ASSERT_EQ(back.size(), shapes.size());
    // Entries 0 to 39999 are circles and 40000 is the first square, so 40001 is the one read
    // through the long tag.
    EXPECT_EQ(dynamic_cast<Square&>(*back[40001]).side, 2.0);
    EXPECT_EQ(dynamic_cast<Circle&>(*back[40002]).radius, 5.0);
}

TEST_F(Archive, ReadsTheLongFormForSmallIndices)
{
    // The writer uses the short form for an index this small, but the reader must accept either:
    // 0x80000001 names class 1 just as 0x8001 does.
    const Bytes bytes = ByteWriter()
                            .Word(2)
                            .NewClass(3, "Square").Double(1.5)
                            .Word(0x7FFF).DWord(0x80000001u).Double(2.5)
                            .bytes;
    auto back = ReadShapes(bytes);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(dynamic_cast<Square&>(*back[1]).side, 2.5);
}

TEST_F(Archive, CountUsesWordBelowFFFFAndEscapeWithDWordFromThere)
{
    // 0xFFFF is the escape, so a count of exactly 0xFFFF already needs the long form of six bytes.
    // Values are stored low byte first: 0x12345 becomes 45 23 01 00 behind the escape.
    struct Case {
        std::size_t count;
        Bytes bytes;
    } cases[] = {
        {0, {0x00, 0x00}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x12345, {0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}},
        {0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        CArchive out;
        out.WriteCount(c.count);
        EXPECT_EQ(Bytes(out.GetBuffer().begin(), out.GetBuffer().end()), c.bytes) << c.count;
        CArchive in(c.bytes);
        EXPECT_EQ(in.ReadCount(), c.count);
        // The offset shows that the reader consumed the whole encoding, escape included, and
        // nothing beyond it.
        EXPECT_EQ(in.GetReadOffset(), c.bytes.size());
    }
    CArchive out;
    // 0x100000000 is the first count that no longer fits in the DWORD, so it must be refused
    // rather than cut down to 0.
    EXPECT_THROW(out.WriteCount(std::size_t{0x100000000}), CArchiveException);
}

TEST_F(Archive, HugeCountWithoutEntriesFailsAtTheEndOfTheData)
{
    const Bytes bytes = ByteWriter().Word(0xFFFF).DWord(0xFFFFFFFF).NewClass(3, "Circle").Double(1.0).bytes;
    const CArchiveException e = ReadFailure(bytes);
    EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    // The single circle is read normally; the failure comes where the tag of the second entry
    // should start, at byte 6 + 20 = 26.
    EXPECT_EQ(e.m_offset, bytes.size());
}

// The list takes room for its entries once, but never more than the bytes left could fill:
// a huge count over a short stream reserves a few entries, not four billion.
TEST_F(Archive, ReadingReservesTheListOnceWithinWhatTheDataCanHold)
{
    std::vector<std::unique_ptr<Shape>> many;
    for (int i = 0; i < 1000; ++i) many.push_back(i % 2 ? MakeCircle(i) : MakeSquare(i));
    many.push_back(nullptr);
    const Bytes bytes = WriteShapes(many);
    CArchive in(bytes);
    std::vector<std::unique_ptr<Shape>> read;
    SerializeObjectList(in, read, RUNTIME_CLASS(Shape));
    EXPECT_EQ(read.size(), 1001u);
    // Growing step by step would typically leave spare capacity, such as 1024, so equality points
    // to a single reservation.
    EXPECT_EQ(read.capacity(), 1001u);  // reserved once: the whole count fits in the data

    const Bytes huge = ByteWriter().Word(0xFFFF).DWord(0xFFFFFFFF).NewClass(3, "Circle").Double(1.0).bytes;
    CArchive shortStream(huge);
    std::vector<std::unique_ptr<Shape>> partial;
    EXPECT_THROW(SerializeObjectList(shortStream, partial, RUNTIME_CLASS(Shape)), CArchiveException);
    // The smallest entry is a null tag of two bytes, so a stream of 26 bytes can justify room for
    // at most 13 entries.
    EXPECT_LE(partial.capacity(), huge.size() / 2);
}

TEST_F(Archive, RefusesMalformedEntriesWithCauseAndOffset)
{
    const Bytes circle = ByteWriter().NewClass(3, "Circle").Double(1.0).bytes;  // indices 1, 2
    // The count takes 2 bytes and the valid circle 20, so the entry under test starts at byte 22.
    const std::size_t second = 2 + circle.size();                                // offset of entry 2
    // Puts a valid circle in front of the entry under test. Index 1 is then a class and index 2 an
    // object, which lets the cases tell a reference to an object from an index not given yet.
    auto twoEntries = [&](const Bytes& entry) {
        Bytes b = ByteWriter().Word(2).bytes;
        b.insert(b.end(), circle.begin(), circle.end());
        b.insert(b.end(), entry.begin(), entry.end());
        return b;
    };
    // A refused tag, name, schema or class is reported at the start of its entry, even when the
    // fault lies further in. Running out of data is reported where the value that could not be
    // read begins: behind the tag (second + 2) for the double, behind tag, schema and length
    // (second + 6) for the name. Null has only the short form 0x0000; a long 0 is refused as an
    // object reference.
    struct Case {
        const char* what;
        Bytes bytes;
        CArchiveException::Cause cause;
        std::size_t offset;
    } cases[] = {
        {"short object reference", twoEntries(ByteWriter().Word(0x0002).bytes), CArchiveException::objectReference, second},
        {"lowest object reference", twoEntries(ByteWriter().Word(0x0001).bytes), CArchiveException::objectReference, second},
        {"highest object reference", twoEntries(ByteWriter().Word(0x7FFE).bytes), CArchiveException::objectReference, second},
        {"long object reference", twoEntries(ByteWriter().Word(0x7FFF).DWord(2).bytes), CArchiveException::objectReference, second},
        {"long null reference", twoEntries(ByteWriter().Word(0x7FFF).DWord(0).bytes), CArchiveException::objectReference, second},
        {"class index 0", twoEntries(ByteWriter().Word(0x8000).Double(1).bytes), CArchiveException::badIndex, second},
        {"long class index 0", twoEntries(ByteWriter().Word(0x7FFF).DWord(0x80000000u).bytes), CArchiveException::badIndex, second},
        {"class index of an object", twoEntries(ByteWriter().Word(0x8002).Double(1).bytes), CArchiveException::badIndex, second},
        {"class index not given yet", twoEntries(ByteWriter().Word(0x8003).Double(1).bytes), CArchiveException::badIndex, second},
        {"long class index not given", twoEntries(ByteWriter().Word(0x7FFF).DWord(0xFFFFFFFF).bytes), CArchiveException::badIndex, second},
        {"unknown class name", twoEntries(ByteWriter().NewClass(3, "Triangle").Double(1).bytes), CArchiveException::badClass, second},
        {"name in other case", twoEntries(ByteWriter().NewClass(3, "circle").Double(1).bytes), CArchiveException::badClass, second},
        {"name of 64 bytes", twoEntries(ByteWriter().NewClass(3, std::string(64, 'A')).bytes), CArchiveException::badClass, second},
        {"schema differs", twoEntries(ByteWriter().NewClass(2, "Square").Double(1).bytes), CArchiveException::badSchema, second},
        {"class outside the list's family", twoEntries(ByteWriter().NewClass(2, "Other").bytes), CArchiveException::badClass, second},
        {"ends inside a double", twoEntries(ByteWriter().Word(0x8001).Word(0).bytes), CArchiveException::endOfFile, second + 2},
        {"ends inside a name", twoEntries(ByteWriter().Word(0xFFFF).Word(3).Word(6).bytes), CArchiveException::endOfFile, second + 6},
        {"count larger than entries", ByteWriter().Word(3).bytes, CArchiveException::endOfFile, 2},
        {"no count", Bytes{0x01}, CArchiveException::endOfFile, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CArchiveException e = ReadFailure(c.bytes);
        // EXPECT rather than ASSERT, so a wrong cause still lets the offset and the remaining
        // cases be checked.
        EXPECT_EQ(e.m_cause, c.cause) << e.what();
        EXPECT_EQ(e.m_offset, c.offset) << e.what();
    }
}

TEST_F(Archive, ARedefinedClassTakesANewIndex)
{
    // Circle defined twice: indices 1 (class), 2 (object), 3 (class again), 4 (object);
    // both 0x8001 and 0x8003 then name Circle, and 0x8004 names an object.
    const Bytes good = ByteWriter()
                           .Word(4)
                           .NewClass(3, "Circle").Double(1)
                           .NewClass(3, "Circle").Double(2)
                           .Word(0x8003).Double(3)
                           .Word(0x8001).Double(4)
                           .bytes;
    EXPECT_EQ(ReadShapes(good).size(), 4u);
    Bytes bad = good;
    // Each defining entry takes 20 bytes, so the third tag starts at 2 + 2 * 20 = 42. Tags are
    // stored low byte first, and changing that one byte turns 0x8003 into 0x8004, the index of the
    // second circle.
    const std::size_t definitionEntry = 6 + 6 + 8;  // tag, schema, name length, "Circle", double
    bad[2 + 2 * definitionEntry] = 0x04;              // low byte of the 0x8003 tag
    EXPECT_EQ(ReadFailure(bad).m_cause, CArchiveException::badIndex);
}

TEST_F(Archive, DoublesKeepEveryBitPattern)
{
    // The set holds values that a conversion could alter unnoticed: the sign of zero, a subnormal
    // number, an infinity and a NaN with extra bits set.
    const double values[] = {0.0, -0.0, 1e308, -1e-320, std::numeric_limits<double>::infinity(),
                             std::bit_cast<double>(std::uint64_t{0x7FF8000000000123})};
    CArchive out;
    for (double v : values) out << v;
    const Bytes bytes = out.TakeBuffer();
    // Plain doubles carry no tag or count: six values take exactly 48 bytes.
    ASSERT_EQ(bytes.size(), 8 * std::size(values));
    EXPECT_EQ(bytes[7], 0x00);
    CArchive in(bytes);
    for (double v : values) {
        double back = 0;
        in >> back;
        // Compared as integers because a NaN never equals itself and 0.0 equals -0.0, so comparing
        // doubles would reject the first and miss a lost sign in the second.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(v));
    }
}

}  // namespace
}  // namespace stavon::test
