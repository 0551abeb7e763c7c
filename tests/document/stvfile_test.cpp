/*
 * Holds the byte form of a saved beam to fixed samples. A stream is 24 bytes of header doubles and
 * a two-byte entry count, then tagged entries, in which classes and objects share one running
 * index from 1. Expected streams are byte tables or are put together with StvWriter, so they do
 * not come from the writer under test. Loads that must fail start from MarkedDocument and end in
 * ExpectMarkedDocument, to see that nothing in the document was replaced. The fixture near the end
 * gives the tests that need real files a directory of their own.
 */
#include <bit>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/beambuilder.h"
#include <sys/resource.h>
#include <unistd.h>

#include "document/document.h"
#include "document/fixedsupport.h"
#include "document/hinge.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/pointmoment.h"
#include "document/rollersupport.h"
#include "document/springsupport.h"
#include "document/varyingdistributedload.h"
#include "platform/filebytes.h"
#include "tests/support/bytewriter.h"

namespace stavon {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The worked example: a 10 m beam with the default E and I, a fixed support at 0, a point
// load of 10 kN at 5 m and a roller support at 10 m.
const Bytes kExample = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40,  // length 10.0
    0x00, 0x00, 0x00, 0x00, 0xB1, 0x08, 0xA9, 0x41,  // E 2.1e8
    0x1A, 0x0B, 0x54, 0x10, 0x4D, 0xEA, 0x15, 0x3F,  // I 8.36e-5
    0x03, 0x00,                                      // 3 entries
    0xFF, 0xFF, 0x03, 0x00, 0x0C, 0x00, 'F', 'i', 'x', 'e', 'd', 'S', 'u', 'p', 'p', 'o', 'r', 't',
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // position 0.0
    0xFF, 0xFF, 0x03, 0x00, 0x09, 0x00, 'P', 'o', 'i', 'n', 't', 'L', 'o', 'a', 'd',
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14, 0x40,  // position 5.0
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40,  // value 10.0
    0xFF, 0xFF, 0x03, 0x00, 0x0D, 0x00, 'R', 'o', 'l', 'l', 'e', 'r', 'S', 'u', 'p', 'p', 'o', 'r', 't',
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40,  // position 10.0
};

// A 10 m beam with the default E and I holding each of the four later classes once and a
// second hinge: a varying load 1.5 -> -3 kN/m over 2..6 m, a point moment of 12.5 kNm at
// 5 m, a hinge at 3 m, a spring support of 1000 kN/m at 10 m and a hinge at 7 m.
const Bytes kLaterClasses = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40,  // length 10.0
    0x00, 0x00, 0x00, 0x00, 0xB1, 0x08, 0xA9, 0x41,  // E 2.1e8
    0x1A, 0x0B, 0x54, 0x10, 0x4D, 0xEA, 0x15, 0x3F,  // I 8.36e-5
    0x05, 0x00,                                      // 5 entries
    0xFF, 0xFF, 0x01, 0x00, 0x16, 0x00,              // new class, schema 1, 22 bytes (index 1)
    'V', 'a', 'r', 'y', 'i', 'n', 'g', 'D', 'i', 's', 't', 'r', 'i', 'b', 'u', 't', 'e', 'd', 'L', 'o', 'a', 'd',
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40,  // position 2.0
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x40,  // length 4.0
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F,  // start value 1.5
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0xC0,  // end value -3.0
    0xFF, 0xFF, 0x01, 0x00, 0x0B, 0x00,              // new class, schema 1, 11 bytes (index 3)
    'P', 'o', 'i', 'n', 't', 'M', 'o', 'm', 'e', 'n', 't',
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14, 0x40,  // position 5.0
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x29, 0x40,  // value 12.5
    0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'H', 'i', 'n', 'g', 'e',  // index 5
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x40,  // position 3.0
    0xFF, 0xFF, 0x01, 0x00, 0x0D, 0x00,              // new class, schema 1, 13 bytes (index 7)
    'S', 'p', 'r', 'i', 'n', 'g', 'S', 'u', 'p', 'p', 'o', 'r', 't',
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40,  // position 10.0
    0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x8F, 0x40,  // stiffness 1000.0
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // rotational stiffness 0.0
    0x05, 0x80,                                      // class index 5: a hinge
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1C, 0x40,  // position 7.0
};

// A ".stv" stream: the header of a beam (length, the default E and I, entry count) first.
struct StvWriter : test::ByteWriter {
    // Returns the base class, so a chain goes on with ByteWriter's calls after it. The header
    // takes 3 * 8 + 2 = 26 bytes, which is why the offsets expected below count from 26.
    ByteWriter& Header(double length, std::uint16_t count) { return Double(length).Double(2.1e8).Double(8.36e-5).Word(count); }
};

// A failed save is recorded without ending the test, and whatever is in the buffer is still
// returned for the caller to compare.
Bytes Save(Document& doc)
{
    Bytes bytes;
    std::string error;
    EXPECT_TRUE(doc.SaveToBytes(&bytes, &error)) << error;
    return bytes;
}

// The cast is to a reference, so an object of another class throws std::bad_cast, which fails the
// test, and callers can read a field in the same expression. The pointer must not be null, as it
// is dereferenced first; empty entries are compared with nullptr instead. The result refers to the
// document's own object and is good only as long as the document keeps it.
template <class T>
const T& As(const std::unique_ptr<ObjectCast>& object)
{
    return dynamic_cast<const T&>(*object);
}

// A document whose values differ from every default, to see that a failed read keeps them.
std::unique_ptr<Document> MarkedDocument()
{
    auto doc = std::make_unique<Document>();
    test::BeamBuilder(7.5).Section(1.0, 2.0).Point(1.0, 0.0).LoadInto(*doc);
    return doc;
}

// The length 7.5, E 1 and I 2 also differ from the values in the sample streams, so a header taken
// over before a later entry failed would show. The ASSERT leaves only this helper, not the calling
// test; it keeps the index 0 below it inside the list.
void ExpectMarkedDocument(const Document& doc)
{
    EXPECT_EQ(doc.BeamLength(), 7.5);
    EXPECT_EQ(doc.Elasticity(), 1.0);
    EXPECT_EQ(doc.Inertia(), 2.0);
    ASSERT_EQ(doc.Objects().size(), 1u);
    EXPECT_EQ(doc.Objects()[0]->ClassName(), "PointLoad");
}

TEST(StvFile, TheWorkedExampleReadsAndWritesBackByteForByte)
{
    Document doc;
    std::string error;
    ASSERT_TRUE(doc.LoadFromBytes(kExample, &error)) << error;
    EXPECT_EQ(doc.BeamLength(), 10.0);
    EXPECT_EQ(doc.Elasticity(), 2.1e8);
    EXPECT_EQ(doc.Inertia(), 8.36e-5);
    // The stream holds no area, so the default one has to remain.
    EXPECT_EQ(doc.Area(), 0.00538);
    ASSERT_EQ(doc.Objects().size(), 3u);
    EXPECT_EQ(As<FixedSupport>(doc.Objects()[0]).Position(), 0.0);
    EXPECT_EQ(As<PointLoad>(doc.Objects()[1]).Position(), 5.0);
    EXPECT_EQ(As<PointLoad>(doc.Objects()[1]).Value(), 10.0);
    EXPECT_EQ(As<RollerSupport>(doc.Objects()[2]).Position(), 10.0);
    EXPECT_EQ(Save(doc), kExample);

    // A second point load is appended as 03 80 and its two doubles.
    ASSERT_TRUE(doc.AddObject(std::make_unique<PointLoad>(2.0, -1.0)));
    Bytes expected = kExample;
    // Byte 24 is the low byte of the entry count, right behind the three doubles of 8 bytes. The
    // high byte stays 0.
    expected[24] = 4;
    // The fixed support's class has index 1 and its object 2, so the point load's class has 3. A
    // tag for a known class is 0x8000 plus that index, written low byte first.
    const Bytes tail = StvWriter().Word(0x8003).Double(2.0).Double(-1.0).bytes;
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(Save(doc), expected);
}

TEST(StvFile, TheShippedExampleIsTheWorkedExample)
{
    Bytes bytes;
    // The path is joined from two string literals, so the build has to define STAVON_SOURCE_DIR as
    // a quoted string.
    ASSERT_TRUE(ReadFileBytes(STAVON_SOURCE_DIR "/examples/example.stv", &bytes));
    EXPECT_EQ(bytes, kExample);
}

TEST(StvFile, EveryTruncatedPrefixFailsCleanlyAndKeepsTheDocument)
{
    // Starts at 1 because an empty file is accepted as a new beam, as a test further down shows. A
    // prefix that ends exactly between two entries has to fail too, since the count still promises
    // three.
    for (std::size_t n = 1; n < kExample.size(); ++n) {
        SCOPED_TRACE(n);
        auto doc = MarkedDocument();
        std::string error;
        // Starts at a value no prefix length reaches, so the comparison with n also fails if the
        // load leaves the offset unset.
        std::size_t offset = SIZE_MAX;
        EXPECT_FALSE(doc->LoadFromBytes(std::span(kExample.data(), n), &error, &offset));
        EXPECT_EQ(error, "Unexpected file format.");
        EXPECT_LE(offset, n);
        ExpectMarkedDocument(*doc);
    }
}

TEST(StvFile, TheLaterClassesHaveTheirGoldenBytes)
{
    // Added in the order of the table, because the order decides which entry brings a class name
    // and which index it gets. The hinge at 7 m comes after the one at 3 m and is therefore
    // written as the tag 0x8005, without a name.
    Document built;
    ASSERT_TRUE(built.AddObject(std::make_unique<VaryingDistributedLoad>(2.0, 4.0, 1.5, -3.0)));
    ASSERT_TRUE(built.AddObject(std::make_unique<PointMoment>(5.0, 12.5)));
    ASSERT_TRUE(built.AddObject(std::make_unique<Hinge>(3.0)));
    ASSERT_TRUE(built.AddObject(std::make_unique<SpringSupport>(10.0, 1000.0, 0.0)));
    ASSERT_TRUE(built.AddObject(std::make_unique<Hinge>(7.0)));
    EXPECT_EQ(Save(built), kLaterClasses);

    // Reading is held to the same table as writing, so a reader and a writer that are wrong in the
    // same way cannot agree with each other unnoticed.
    Document doc;
    std::string error;
    ASSERT_TRUE(doc.LoadFromBytes(kLaterClasses, &error)) << error;
    ASSERT_EQ(doc.Objects().size(), 5u);
    const auto& varying = As<VaryingDistributedLoad>(doc.Objects()[0]);
    EXPECT_EQ(varying.Position(), 2.0);
    EXPECT_EQ(varying.Length(), 4.0);
    EXPECT_EQ(varying.StartValue(), 1.5);
    EXPECT_EQ(varying.EndValue(), -3.0);
    EXPECT_EQ(As<PointMoment>(doc.Objects()[1]).Position(), 5.0);
    EXPECT_EQ(As<PointMoment>(doc.Objects()[1]).Value(), 12.5);
    EXPECT_EQ(As<Hinge>(doc.Objects()[2]).Position(), 3.0);
    const auto& spring = As<SpringSupport>(doc.Objects()[3]);
    EXPECT_EQ(spring.Position(), 10.0);
    EXPECT_EQ(spring.Stiffness(), 1000.0);
    EXPECT_EQ(spring.RotationalStiffness(), 0.0);
    EXPECT_EQ(As<Hinge>(doc.Objects()[4]).Position(), 7.0);
    EXPECT_EQ(Save(doc), kLaterClasses);
}

TEST(StvFile, EachLaterClassAloneWritesItsFieldsInOrder)
{
    // A quiet NaN with 0x123 in its low bits, to see that the bits of a NaN get through and not
    // just the fact that it is one.
    const double nanWithPayload = std::bit_cast<double>(std::uint64_t{0x7FF8000000000123});
    struct Case {
        const char* name;
        std::unique_ptr<ObjectCast> object;
        std::vector<double> fields;
    };
    // The unique_ptr makes a case movable but not copyable, so the table is filled in place and
    // the loop takes each case by a reference it can move the object out of.
    Case cases[] = {
        {"VaryingDistributedLoad", std::make_unique<VaryingDistributedLoad>(-0.0, 1e308, nanWithPayload, 4.25),
         {-0.0, 1e308, nanWithPayload, 4.25}},
        {"PointMoment", std::make_unique<PointMoment>(0.5, -7.0), {0.5, -7.0}},
        {"Hinge", std::make_unique<Hinge>(9.999999), {9.999999}},
        {"SpringSupport", std::make_unique<SpringSupport>(4.0, 0.0, 2.5e4), {4.0, 0.0, 2.5e4}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.object->ClassName(), c.name);
        EXPECT_STREQ(KindName(c.object->Kind()), c.name);
        const auto copy = c.object->Clone();
        EXPECT_EQ(copy->ClassName(), c.name);

        // Two objects of one class: the first entry has to carry the class name and the second has
        // to refer back to it. The object is moved into the builder here, which leaves c.object
        // null, so the clone is taken before.
        const Bytes bytes = test::BeamBuilder().Add(std::move(c.object)).Add(copy->Clone()).Bytes();
        StvWriter expected;
        expected.Header(10.0, 2).NewClass(1, c.name);
        for (double d : c.fields) expected.Double(d);
        // The class came first in the stream and has index 1, hence 0x8000 + 1.
        expected.Word(0x8001);
        for (double d : c.fields) expected.Double(d);
        // Bytes are compared, not doubles: a NaN is unequal to itself, and -0.0 equals 0.0.
        EXPECT_EQ(bytes, expected.bytes);

        Document doc;
        std::string error;
        ASSERT_TRUE(doc.LoadFromBytes(bytes, &error)) << error;
        ASSERT_EQ(doc.Objects().size(), 2u);
        // The second object shows that the reader turns the index back into the right class.
        EXPECT_EQ(doc.Objects()[1]->ClassName(), c.name);
        EXPECT_EQ(Save(doc), bytes);
    }
}

TEST(StvFile, EveryTruncatedPrefixOfTheLaterClassesFails)
{
    // These cuts also fall inside records of three and four doubles and inside the last entry,
    // whose class is given by index alone.
    for (std::size_t n = 1; n < kLaterClasses.size(); ++n) {
        SCOPED_TRACE(n);
        auto doc = MarkedDocument();
        std::string error;
        std::size_t offset = SIZE_MAX;
        EXPECT_FALSE(doc->LoadFromBytes(std::span(kLaterClasses.data(), n), &error, &offset));
        EXPECT_EQ(error, "Unexpected file format.");
        EXPECT_LE(offset, n);
        ExpectMarkedDocument(*doc);
    }
}

TEST(StvFile, TheLaterClassesWithAnotherSchemaAreRefused)
{
    for (const char* name : {"VaryingDistributedLoad", "PointMoment", "Hinge", "SpringSupport"}) {
        for (std::uint16_t schema : {0, 2, 3}) {
            SCOPED_TRACE(testing::Message() << name << " schema " << schema);
            // Four doubles are as many as the longest of these classes needs, the varying load. So
            // the bytes cannot run out for any of them, and the schema is the one reason left to
            // refuse the entry.
            const Bytes bytes = StvWriter().Header(10.0, 1).NewClass(schema, name).Double(1).Double(2).Double(3).Double(4).bytes;
            auto doc = MarkedDocument();
            std::string error;
            std::size_t offset = SIZE_MAX;
            EXPECT_FALSE(doc->LoadFromBytes(bytes, &error, &offset));
            EXPECT_EQ(error, "Unexpected file format.");
            // The start of the first entry, right behind the header, and not the place of the
            // schema number inside it.
            EXPECT_EQ(offset, 26u);
            ExpectMarkedDocument(*doc);
        }
    }
}

// A second hinge at one place comes in from a file like a second support at one place: the
// list keeps it and writes it back; the analysis keeps the one given first.
TEST(StvFile, ASecondHingeAtOnePlaceIsReadAndWrittenBack)
{
    // The second hinge is 5e-7 m from the first and the third is exactly on it. Both refer to
    // class index 1, which stays the same however many objects have been given indexes since.
    const Bytes bytes = StvWriter()
                            .Header(10.0, 3)
                            .NewClass(1, "Hinge").Double(4.0)
                            .Word(0x8001).Double(4.0 + 5e-7)
                            .Word(0x8001).Double(4.0)
                            .bytes;
    Document doc;
    std::string error;
    ASSERT_TRUE(doc.LoadFromBytes(bytes, &error)) << error;
    ASSERT_EQ(doc.Objects().size(), 3u);
    EXPECT_EQ(As<Hinge>(doc.Objects()[1]).Position(), 4.0 + 5e-7);
    EXPECT_EQ(Save(doc), bytes);
    // The rules still hold for what is added: a third hinge there is refused.
    EXPECT_FALSE(doc.AddObject(std::make_unique<Hinge>(4.0)));
}

TEST(StvFile, ABeamWithoutObjectsIs26Bytes)
{
    Document doc(12.0);
    const Bytes bytes = Save(doc);
    EXPECT_EQ(bytes, StvWriter().Header(12.0, 0).bytes);
    EXPECT_EQ(bytes.size(), 26u);
}

TEST(StvFile, MalformedFilesFailWithTheFileFormatMessage)
{
    // This entry is 6 + 9 + 16 = 31 bytes long. Its class gets index 1 and its object index 2, and
    // an entry behind it starts at 26 + 31 = 57.
    const Bytes pointLoad = StvWriter().NewClass(3, "PointLoad").Double(1).Double(2).bytes;
    // The count is written as given and not taken from the entries, so a case can promise more
    // entries than follow.
    auto withEntries = [](std::uint16_t count, const Bytes& entries) {
        Bytes b = StvWriter().Header(10.0, count).bytes;
        b.insert(b.end(), entries.begin(), entries.end());
        return b;
    };
    // Puts the bytes behind one good point load, for the tags that need a class or an object to
    // refer to.
    auto after = [&](const Bytes& more) {
        Bytes entries = pointLoad;
        entries.insert(entries.end(), more.begin(), more.end());
        return withEntries(2, entries);
    };
    // The offset is the start of the entry that is refused or, where the bytes run out, the start
    // of the value that could not be read whole. For the end inside the last double that is 57 + 2
    // for the tag + 8 for the first double = 67. The count 0xFFFF announces a count of four bytes,
    // so its entries start at 30, and after two empty ones of two bytes the data ends at 34.
    struct Case {
        const char* what;
        Bytes bytes;
        std::size_t offset;
    } cases[] = {
        {"point load with schema 2", withEntries(1, StvWriter().NewClass(2, "PointLoad").Double(1).Double(2).bytes), 26},
        {"support class with schema 3", withEntries(1, StvWriter().NewClass(3, "SupportCast").bytes), 26},
        {"class name in lower case", withEntries(1, StvWriter().NewClass(3, "pointload").bytes), 26},
        {"class outside the beam objects", withEntries(1, StvWriter().NewClass(0xFFFF, "CObject").bytes), 26},
        {"name of 64 bytes", withEntries(1, StvWriter().NewClass(3, std::string(64, 'P')).bytes), 26},
        {"reference to the object read", after(StvWriter().Word(0x0002).bytes), 26 + pointLoad.size()},
        {"long reference", after(StvWriter().Word(0x7FFF).DWord(0x00000002).bytes), 26 + pointLoad.size()},
        {"class index of the object", after(StvWriter().Word(0x8002).Double(1).Double(2).bytes), 26 + pointLoad.size()},
        {"class index not given", after(StvWriter().Word(0x8009).Double(1).Double(2).bytes), 26 + pointLoad.size()},
        {"ends inside the last double", after(StvWriter().Word(0x8001).Double(1).Word(0).bytes), 26 + pointLoad.size() + 10},
        {"count larger than the entries", withEntries(3, pointLoad), 26 + pointLoad.size()},
        {"four billion entries", StvWriter().Header(10.0, 0xFFFF).DWord(0xFFFFFFFF).Word(0).Word(0).bytes, 34},
        {"only the length", StvWriter().Double(10.0).bytes, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = MarkedDocument();
        std::string error;
        std::size_t offset = SIZE_MAX;
        EXPECT_FALSE(doc->LoadFromBytes(c.bytes, &error, &offset));
        EXPECT_EQ(error, "Unexpected file format.");
        EXPECT_EQ(offset, c.offset);
        ExpectMarkedDocument(*doc);
    }
}

TEST(StvFile, AcceptedOddities)
{
    // Extra bytes after the last entry are ignored.
    Bytes extra = kExample;
    extra.insert(extra.end(), {0xDE, 0xAD, 0xBE, 0xEF});
    Document a;
    ASSERT_TRUE(a.LoadFromBytes(extra, nullptr));
    // The four extra bytes are not carried along: saving gives the example alone.
    EXPECT_EQ(Save(a), kExample);

    // Two hinged supports at one place both come in; empty entries and the three base
    // classes are kept and written back in the same form.
    const Bytes odd = StvWriter()
                          .Header(10.0, 7)
                          .NewClass(3, "HingedSupport").Double(4.0)
                          .Word(0x0000)
                          .Word(0x8001).Double(4.0)
                          .NewClass(1, "ObjectCast")
                          .NewClass(2, "SupportCast")
                          .NewClass(2, "LoadCast")
                          .Word(0x8004)
                          .bytes;
    Document b;
    std::string error;
    ASSERT_TRUE(b.LoadFromBytes(odd, &error)) << error;
    ASSERT_EQ(b.Objects().size(), 7u);
    EXPECT_EQ(As<HingedSupport>(b.Objects()[0]).Position(), 4.0);
    // The tag 0 stands for an empty entry, which keeps its place in the list as a null pointer.
    EXPECT_EQ(b.Objects()[1], nullptr);
    EXPECT_EQ(As<HingedSupport>(b.Objects()[2]).Position(), 4.0);
    EXPECT_EQ(b.Objects()[3]->ClassName(), "ObjectCast");
    // The last tag names class index 4. The hinged support's class took 1 and its two objects 2
    // and 3, while the empty entry between them took none, so 4 is ObjectCast.
    EXPECT_EQ(b.Objects()[6]->ClassName(), "ObjectCast");
    EXPECT_EQ(Save(b), odd);

    // The long form is read for any class index.
    const Bytes longForm = StvWriter()
                               .Header(10.0, 2)
                               .NewClass(3, "RollerSupport").Double(1.0)
                               .Word(0x7FFF).DWord(0x80000001u).Double(2.0)
                               .bytes;
    Document c;
    ASSERT_TRUE(c.LoadFromBytes(longForm, nullptr));
    // The word 0x7FFF announces a tag of four bytes, whose top bit marks a class index: 0x80000001
    // is class 1, the roller support.
    EXPECT_EQ(As<RollerSupport>(c.Objects()[1]).Position(), 2.0);
}

TEST(StvFile, EveryKindAndEveryDoubleSurvivesARoundTrip)
{
    // The sign bit is set and the highest bit of the mantissa is clear, which makes this a
    // signalling NaN. Arithmetic on it would give a quiet one, so it survives only if its bits are
    // carried over untouched.
    const double nanWithPayload = std::bit_cast<double>(std::uint64_t{0xFFF4000000000ABC});
    Document doc;
    // A length of -0, an infinite E and a support at -5 m make no sensible beam, yet the reader
    // has to take them as they are.
    test::BeamBuilder(-0.0)
        .Section(std::numeric_limits<double>::infinity(), nanWithPayload)
        .Fixed(1e308)
        .Add(nullptr)
        .Hinged(-5.0)
        .Roller(std::numeric_limits<double>::denorm_min())
        .Point(3.0, -2.5)
        .Distributed(1.0, 3.0, 2.0)
        .LoadInto(doc);

    const Bytes first = Save(doc);
    Document back;
    std::string error;
    ASSERT_TRUE(back.LoadFromBytes(first, &error)) << error;
    EXPECT_EQ(Save(back), first);
    // -0.0 == 0.0 holds, so only the sign bit can tell them apart; the NaN below is compared by
    // its bits for a like reason.
    EXPECT_TRUE(std::signbit(back.BeamLength()));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(back.Inertia()), 0xFFF4000000000ABCu);
    ASSERT_EQ(back.Objects().size(), 6u);
    EXPECT_EQ(back.Objects()[1], nullptr);
    // The empty entry counts as a place, so the load is at index 5. The builder takes the value
    // before the length: 3 kN/m over 2 m.
    const auto& b = As<LinearDistributedLoad>(back.Objects()[5]);
    EXPECT_EQ(b.Position(), 1.0);
    EXPECT_EQ(b.Length(), 2.0);
    EXPECT_EQ(b.Value(), 3.0);
}

TEST(StvFile, ManyObjectsUseTheLongFormAndRoundTrip)
{
    Document doc;
    test::BeamBuilder builder;
    // The point load's class takes index 1 and its objects 2 to 40001, so the roller's class gets
    // 40002. A short tag has 15 bits for the index, at most 32767, which is too few for it.
    for (int i = 0; i < 40000; ++i) builder.Point(i, 0.0);
    for (int i = 0; i < 3; ++i) builder.Roller(i);  // class index 40002: long form from the second
    builder.LoadInto(doc);
    const Bytes bytes = Save(doc);
    // The third roller's entry, at position 2, is the last 14 bytes: the word 0x7FFF, the
    // four-byte tag and the double.
    const Bytes tail = StvWriter().Word(0x7FFF).DWord(0x80000000u + 40002).Double(2.0).bytes;
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - static_cast<long>(tail.size())));
    Document back;
    ASSERT_TRUE(back.LoadFromBytes(bytes, nullptr));
    EXPECT_EQ(back.Objects().size(), 40003u);
    EXPECT_EQ(Save(back), bytes);
}

// Gives each test an empty directory before it runs and removes it afterwards, also when an ASSERT
// has ended the test early.
class StvFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number and the test's name keep tests that run at the same time in separate
        // processes out of each other's directory.
        m_dir = fs::temp_directory_path() / ("stavon-stv-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process number may have left, so that counting
        // the directory's entries is reliable.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }
    fs::path m_dir;
};

TEST_F(StvFileOnDisk, OpenFailuresGiveTheirMessages)
{
    std::string error;
    auto doc = MarkedDocument();
    EXPECT_FALSE(doc->Load(PathOf("missing.stv"), &error));
    EXPECT_EQ(error, "Failed to open document.");
    // A directory exists but cannot be read as a file; it gives the same message as a missing
    // file.
    EXPECT_FALSE(doc->Load(m_dir.string(), &error));
    EXPECT_EQ(error, "Failed to open document.");
    // One byte short of the example: the file opens, so the message has to be the one for its
    // format.
    ASSERT_TRUE(ReplaceFileBytes(PathOf("short.stv"), Bytes(kExample.begin(), kExample.end() - 1)));
    EXPECT_FALSE(doc->Load(PathOf("short.stv"), &error));
    EXPECT_EQ(error, "Unexpected file format.");
    ExpectMarkedDocument(*doc);
}

TEST_F(StvFileOnDisk, AZeroByteFileOpensAsANewBeamOfTheLengthItWasMadeWith)
{
    ASSERT_TRUE(ReplaceFileBytes(PathOf("empty.stv"), Bytes{}));
    // A length other than the example's 10 m, to see that the constructor's length is kept.
    Document doc(7.5);
    std::string error;
    ASSERT_TRUE(doc.Load(PathOf("empty.stv"), &error)) << error;
    EXPECT_EQ(doc.BeamLength(), 7.5);
    EXPECT_EQ(doc.Elasticity(), 2.1e8);
    EXPECT_EQ(doc.Inertia(), 8.36e-5);
    EXPECT_TRUE(doc.Objects().empty());
}

TEST_F(StvFileOnDisk, SaveAndOpenKeepAnAxialAreaOtherThanTheDefaultInTheExtensionBlock)
{
    Document doc;
    ASSERT_TRUE(doc.LoadFromBytes(kExample, nullptr));
    doc.SetProperties({210000.0, 8360.0, 20.0});
    EXPECT_TRUE(doc.IsModified());
    std::string error;
    ASSERT_TRUE(doc.Save(PathOf("beam.stv"), &error)) << error;
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.Area(), 0.002);  // saving changes nothing in the document

    Document opened;
    ASSERT_TRUE(opened.Load(PathOf("beam.stv"), &error)) << error;
    EXPECT_FALSE(opened.IsModified());
    EXPECT_EQ(opened.Area(), 0.002);
    Bytes bytes;
    ASSERT_TRUE(ReadFileBytes(PathOf("beam.stv"), &bytes));
    // The original bytes, then the block: "STVX", version 1, the area, one permanent case
    // "Case 1", no combinations, no case entries.
    Bytes expected = kExample;
    test::ByteWriter block;
    block.Raw("STVX").Word(1).Double(0.002).Word(1).Name("Case 1").Word(0).Word(0).Word(0).DWord(0);
    expected.insert(expected.end(), block.bytes.begin(), block.bytes.end());
    EXPECT_EQ(bytes, expected);
}

TEST_F(StvFileOnDisk, AFailedSaveKeepsTheOldFileAndTheDocument)
{
    const std::string path = PathOf("beam.stv");
    ASSERT_TRUE(ReplaceFileBytes(path, kExample));
    Document doc;
    std::string error;
    ASSERT_TRUE(doc.Load(path, &error));
    // Each further point load takes 2 + 16 = 18 bytes, so the new file would have 110 + 100 * 18 =
    // 1910 bytes.
    for (int i = 0; i < 100; ++i) doc.AddObject(std::make_unique<PointLoad>(i * 0.1, 0.0));

    // A file-size limit below the new file's size makes the write fail part-way.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    // 200 bytes are more than the old file's 110 and fewer than the new one's 1910. Only the soft
    // limit is lowered, because a process may raise that again up to the hard limit. The signal is
    // ignored above because its default action would end the process instead of letting the write
    // fail.
    limited.rlim_cur = 200;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool wasSaved = doc.Save(path, &error);
    // The limit and the signal handler are put back before the results are checked, so that a
    // check that fails does not leave later tests under the limit.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(wasSaved);
    EXPECT_EQ(error, "Failed to save document.");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.Objects().size(), 103u);
    Bytes bytes;
    ASSERT_TRUE(ReadFileBytes(path, &bytes));
    EXPECT_EQ(bytes, kExample);
    // The old file is the only entry: the failed save has left no half-written file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);

    EXPECT_FALSE(doc.Save(PathOf("missing/beam.stv"), &error));
    EXPECT_EQ(error, "Failed to save document.");
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace
}  // namespace stavon
