// JSON beam files and the ".stv" extension block: what the writer writes, the round trips
// between the two types, what the reader refuses (with line and column), reports, and the
// type a reader tells from the contents.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "document/beamfiletype.h"
#include "document/beamjsonwriter.h"
#include "document/document.h"
#include "document/loadcast.h"
#include "document/objectcast.h"
#include "document/supportcast.h"
#include "platform/filebytes.h"
#include "tests/support/beambuilder.h"
#include "tests/support/bytewriter.h"

namespace stavon {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::BeamBuilder;

// Copies byte by byte by the string's length, so zero bytes and bytes that are not valid UTF-8
// pass through unchanged.
Bytes BytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

std::string TextOf(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Names the type in the call, so the text does not depend on which type of file the document was
// loaded from.
std::string JsonOf(Document& doc)
{
    Bytes bytes;
    std::string error;
    EXPECT_TRUE(doc.SaveToBytes(&bytes, BeamFileType::Json, &error)) << error;
    return TextOf(bytes);
}

// The binary counterpart of JsonOf. The tests also use its result as a snapshot, to show that a
// failed load left a document alone.
Bytes StvOf(Document& doc)
{
    Bytes bytes;
    std::string error;
    EXPECT_TRUE(doc.SaveToBytes(&bytes, BeamFileType::Stv, &error)) << error;
    return bytes;
}

// The worked example as the program writes it in JSON.
const std::string kExampleJson =
    "{\n"
    "  \"format\": \"stavon-beam\", \"version\": 1,\n"
    "  \"length\": 10, \"elasticity\": 2.1e+08, \"inertia\": 8.36e-05, \"area\": 0.00538,\n"
    "  \"cases\": [{\"name\": \"Case 1\", \"action\": \"permanent\"}],\n"
    "  \"combinations\": [],\n"
    "  \"objects\": [\n"
    "    {\"kind\": \"FixedSupport\", \"position\": 0},\n"
    "    {\"kind\": \"PointLoad\", \"position\": 5, \"value\": 10},\n"
    "    {\"kind\": \"RollerSupport\", \"position\": 10}\n"
    "  ]\n"
    "}\n";

// A beam with every kind, an empty entry, the abstract bases a list may hold and numbers
// that test the shortest form: -0, a subnormal, the largest double, 0.1.
BeamBuilder EveryKind()
{
    // Returns the builder and not a document, so that each test loads the same beam into a
    // Document of its own. The area is not set here, which leaves the default one.
    BeamBuilder beam(12.5);
    beam.Section(2.1e8, 1.25e-4)
        .Fixed(0)
        .Hinged(4.0)
        .Roller(12.5)
        .Point(5, 10)
        .Distributed(0.1, -2.5, 3)
        .Varying(2, 4, 1.5, -3)
        .Moment(6.25, 12.5)
        .InnerHinge(3)
        .Spring(8, 1000, 0)
        .Add(nullptr)
        .Point(-0.0, std::numeric_limits<double>::denorm_min())
        .Point(1.7976931348623157e308, 0.1);
    // These come last, so the list ends with the LoadCast; a test below looks for that entry
    // directly before the closing bracket.
    beam.Add(std::make_unique<ObjectCast>()).Add(std::make_unique<SupportCast>()).Add(std::make_unique<LoadCast>());
    return beam;
}

TEST(JsonBeamFile, TheExampleIsWrittenKeyByKeyInTheDocumentedOrderOneObjectPerLine)
{
    Document doc;
    BeamBuilder(10).Fixed(0).Point(5, 10).Roller(10).LoadInto(doc);
    EXPECT_EQ(JsonOf(doc), kExampleJson);

    // A document into which nothing was loaded still has a length, a section and one permanent
    // case, and its empty object list is written as [] on one line.
    Document empty;
    EXPECT_EQ(JsonOf(empty),
              "{\n  \"format\": \"stavon-beam\", \"version\": 1,\n"
              "  \"length\": 10, \"elasticity\": 2.1e+08, \"inertia\": 8.36e-05, \"area\": 0.00538,\n"
              "  \"cases\": [{\"name\": \"Case 1\", \"action\": \"permanent\"}],\n"
              "  \"combinations\": [],\n  \"objects\": []\n}\n");
}

TEST(JsonBeamFile, RoundTripsGiveTheSameBytesAndTheSameText)
{
    // With the default area alone, a reader that dropped the area would still pass, because it
    // would fall back to the same value. The second pass uses another area to rule that out.
    for (bool otherArea : {false, true}) {
        Document doc;
        EveryKind().LoadInto(doc);
        if (otherArea) doc.SetProperties({210000.0, 12500.0, 61.7});
        // Both forms are taken from the same document before any reading, so each round trip is
        // compared with what the first save gave.
        const Bytes stv = StvOf(doc);
        const std::string json = JsonOf(doc);

        // .stv -> JSON -> .stv
        Document fromJson;
        std::string error;
        std::string detail;
        // No type is passed in; the reader finds it in the contents, which the FileType check
        // below confirms. The null argument is the offset of a failure, not wanted here.
        ASSERT_TRUE(fromJson.LoadFromBytes(BytesOf(json), &error, nullptr, &detail)) << detail;
        EXPECT_EQ(fromJson.FileType(), BeamFileType::Json);
        // Comparing bytes and not values is stricter: -0 and 0 are equal as doubles but differ in
        // their stored bits.
        EXPECT_EQ(StvOf(fromJson), stv);
        // Compared on its own, because equal bytes would not reveal an area that the writer had
        // left out on both sides.
        EXPECT_EQ(fromJson.Area(), doc.Area());

        // JSON -> .stv -> JSON
        Document fromStv;
        ASSERT_TRUE(fromStv.LoadFromBytes(stv, &error, nullptr, &detail)) << detail;
        EXPECT_EQ(fromStv.FileType(), BeamFileType::Stv);
        EXPECT_EQ(JsonOf(fromStv), json);
        EXPECT_EQ(fromStv.Area(), doc.Area());
    }
}

TEST(JsonBeamFile, EmptyEntriesTheBasesAndSignedZerosAreKept)
{
    Document doc;
    EveryKind().LoadInto(doc);
    const std::string json = JsonOf(doc);
    // The search includes the line break, the indent and the comma, so it finds an entry of the
    // list and not a null somewhere else.
    EXPECT_NE(json.find("\n    null,\n"), std::string::npos);
    // The shortest text that reads back as the smallest subnormal double is 5e-324, and the minus
    // sign of the zero has to survive.
    EXPECT_NE(json.find("{\"kind\": \"PointLoad\", \"position\": -0, \"value\": 5e-324}"), std::string::npos);
    EXPECT_NE(json.find("{\"kind\": \"PointLoad\", \"position\": 1.7976931348623157e+308, \"value\": 0.1}"),
              std::string::npos);
    // Ties the builder's arguments 2, 4, 1.5, -3 to the keys position, length, start and end, in
    // that order.
    EXPECT_NE(json.find("{\"kind\": \"VaryingDistributedLoad\", \"position\": 2, \"length\": 4, \"start\": 1.5, \"end\": -3}"),
              std::string::npos);
    EXPECT_NE(json.find("{\"kind\": \"SpringSupport\", \"position\": 8, \"stiffness\": 1000, \"rotational_stiffness\": 0}"),
              std::string::npos);
    // The base class has no fields, so its kind is the only key; being the last entry, it has no
    // comma after it.
    EXPECT_NE(json.find("    {\"kind\": \"LoadCast\"}\n  ]"), std::string::npos);
}

TEST(JsonBeamFile, KeysMayComeInAnyOrderAfterFormatAndOptionalKeysMayBeLeftOut)
{
    // Only "format" has to keep its place at the front, since the type is told by it. Here the
    // load comes before the length of its beam and before the table that lists its case, and
    // "area" is absent.
    const std::string text = R"({"format": "stavon-beam", "objects": [{"value": 10, "position": 5, "kind": "PointLoad", "case": "Case 1"}],
        "inertia": 8.36e-5, "elasticity": 2.1e8, "length": 10, "version": 1,
        "cases": [{"action": "permanent", "name": "Case 1"}], "combinations": []})";
    Document doc;
    std::string error;
    std::string detail;
    ASSERT_TRUE(doc.LoadFromBytes(BytesOf(text), &error, nullptr, &detail)) << detail;
    EXPECT_EQ(doc.BeamLength(), 10.0);
    EXPECT_EQ(doc.Area(), kDefaultArea);
    ASSERT_EQ(doc.Objects().size(), 1u);
    // The values come in the order of the kind's fields, position and then value, although the
    // text gives the value first.
    EXPECT_EQ(FieldValues(*doc.Objects()[0]), (std::vector<double>{5, 10}));
}

// The detail is compared as a whole string, so a reworded message or a shifted column in the
// reader has to be matched here. The name appears only in the trace of a failed case.
struct Refusal {
    const char* name;
    std::string text;
    std::string detail;  // what the reader says, exactly
};

TEST(JsonBeamFile, RefusesWhatIsNotTheBeamObjectWithLineAndColumn)
{
    const std::string head = "{\"format\": \"stavon-beam\", \"version\": 1, \"length\": 10, \"elasticity\": 1, \"inertia\": 1,\n";
    // The column points at the cause. For an unknown or repeated key it is the key, for a bad
    // value the value, and for something missing the opening brace of its object. In the wrong
    // type case the line is a space, "area" in columns 2 to 7, a colon and a space, so the text
    // "big" starts at column 10. The index in objects[1] counts null entries as well.
    const Refusal refusals[] = {
        {"other version", "{\"format\": \"stavon-beam\", \"version\": 2}", "line 1, column 38: version 2 is not supported: this program reads version 1"},
        {"other format", "{\"format\": \"beam\", \"version\": 1}", "line 1, column 12: \"format\" is \"beam\", not \"stavon-beam\""},
        {"missing key", "{\"format\": \"stavon-beam\", \"version\": 1, \"length\": 10, \"elasticity\": 1, \"objects\": []}",
         "line 1, column 1: the beam has no \"inertia\""},
        {"unknown key", head + " \"colour\": 1, \"objects\": []}", "line 2, column 2: unknown key \"colour\" in the beam"},
        {"repeated key", head + " \"length\": 10, \"objects\": []}", "line 2, column 2: repeated key \"length\""},
        {"wrong type", head + " \"area\": \"big\", \"objects\": []}", "line 2, column 10: \"area\" takes a number, not a text"},
        {"not finite", head + " \"area\": -1e400, \"objects\": []}", "line 2, column 10: the number \"-1e400\" is not finite"},
        {"text after", head + " \"objects\": []}\n}", "line 3, column 1: there is text after the beam object"},
        {"not JSON", head + " \"objects\": [,]}",
         "line 2, column 14: this is not valid JSON: syntax error while parsing value - unexpected ','; expected '[', '{', or a literal"},
        {"unknown kind", head + " \"objects\": [\n  {\"kind\": \"Truss\", \"position\": 1}]}",
         "line 3, column 12 (objects[0]): unknown kind \"Truss\""},
        {"unknown object key", head + " \"objects\": [null,\n  {\"kind\": \"PointLoad\", \"position\": 1, \"valeu\": 2}]}",
         "line 3, column 40 (objects[1]): unknown key \"valeu\" in an object"},
        {"key of another kind", head + " \"objects\": [\n  {\"kind\": \"PointLoad\", \"position\": 1, \"stiffness\": 2}]}",
         "line 3, column 40 (objects[0]): a PointLoad has no \"stiffness\""},
        {"missing field", head + " \"objects\": [\n  {\"kind\": \"Hinge\"}]}", "line 3, column 3 (objects[0]): the Hinge has no \"position\""},
        {"missing kind", head + " \"objects\": [\n  {\"position\": 1}]}", "line 3, column 3 (objects[0]): the object has no \"kind\""},
        {"repeated field", head + " \"objects\": [{\"kind\": \"Hinge\", \"position\": 1, \"position\": 2}]}",
         "line 2, column 47 (objects[0]): repeated key \"position\""},
        {"field as text", head + " \"objects\": [{\"kind\": \"Hinge\", \"position\": \"1\"}]}",
         "line 2, column 44 (objects[0]): \"position\" takes a number, not a text"},
        {"entry not an object", head + " \"objects\": [3]}",
         "line 2, column 14: each entry of \"objects\" is an object (or null for an empty entry), not a number"},
        {"unknown case", head + " \"objects\": [{\"kind\": \"PointLoad\", \"position\": 1, \"value\": 2, \"case\": \"Q\"}]}",
         "line 2, column 71 (objects[0]): unknown case \"Q\""},
        {"case on a support", head + " \"objects\": [{\"kind\": \"Hinge\", \"position\": 1, \"case\": \"Case 1\"}]}",
         "line 2, column 55 (objects[0]): a Hinge belongs to no load case: only loads take \"case\""},
        {"unknown action", head + " \"cases\": [{\"name\": \"G\", \"action\": \"eternal\"}], \"objects\": []}",
         "line 2, column 36: unknown action \"eternal\": a case is \"permanent\" or \"variable\""},
        {"pattern on a permanent case", head + " \"cases\": [{\"name\": \"Case 1\", \"action\": \"permanent\", \"pattern\": false}], \"objects\": []}",
         "line 2, column 54: a permanent case takes no \"pattern\": only a variable case is applied span by span"},
        {"two cases of one name", head + " \"cases\": [{\"name\": \"G\", \"action\": \"permanent\"}, {\"name\": \"G\", \"action\": \"permanent\"}], \"objects\": []}",
         "line 2, column 50: a second load case named \"G\""},
        {"unknown state", head + " \"combinations\": [{\"name\": \"U\", \"state\": \"MLS\", \"factors\": {}}], \"objects\": []}",
         "line 2, column 42: unknown state \"MLS\": a combination is \"ULS\" or \"SLS\""},
        {"factor of an unknown case", head + " \"combinations\": [{\"name\": \"U\", \"state\": \"ULS\", \"factors\": {\"Q\": 1.5}}], \"objects\": []}",
         "line 2, column 61: unknown case \"Q\" in the factors"},
        {"repeated factor", head + " \"combinations\": [{\"name\": \"U\", \"state\": \"ULS\", \"factors\": {\"Case 1\": 1, \"Case 1\": 2}}], \"objects\": []}",
         "line 2, column 74: repeated key \"Case 1\" in the factors"},
        {"columns count characters", head + " \"objects\": [{\"kind\": \"Träger\"}]}", "line 2, column 23 (objects[0]): unknown kind \"Träger\""},
        {"incomplete", head + " \"objects\": [", "line 2, column 14: this is not valid JSON: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        Document doc;
        // A beam unlike those in the refused texts, held as the ".stv" type, so that a partly
        // applied load or a changed type would show.
        BeamBuilder(7).Fixed(0).Roller(7).LoadInto(doc);
        const Bytes before = StvOf(doc);
        std::string error;
        std::string detail;
        std::size_t offset = 0;
        EXPECT_FALSE(doc.LoadFromBytes(BytesOf(refusal.text), &error, &offset, &detail));
        // The short error is the same for each refusal; what went wrong, and where, is told only
        // by the detail.
        EXPECT_EQ(error, "Unexpected file format.");
        EXPECT_EQ(detail, refusal.detail);
        // Equality is allowed because input that ends too early fails just behind its last byte.
        EXPECT_LE(offset, refusal.text.size());
        EXPECT_EQ(StvOf(doc), before);  // the document is unchanged
        EXPECT_EQ(doc.FileType(), BeamFileType::Stv);
    }
}

TEST(JsonBeamFile, TheTypeIsKnownByContentNotByName)
{
    // For JSON the first key must be exactly "format", with white space allowed around the brace;
    // nothing after that key is looked at, so a broken rest still counts as JSON. A report begins
    // with the html doctype or tag in either letter case. Whatever matches neither is taken as
    // ".stv", even empty input. The binary case passes its length of 8, since the zero bytes would
    // otherwise end the string early.
    const struct {
        std::string bytes;
        BeamFileType type;
    } cases[] = {
        {"", BeamFileType::Stv},
        {"{", BeamFileType::Stv},
        {" \n\t{ \r\n \"format\": 3", BeamFileType::Json},
        {"{\"format\"", BeamFileType::Json},
        {"{\"formats\"", BeamFileType::Stv},
        {"{\"version\": 1, \"format\": \"stavon-beam\"}", BeamFileType::Stv},
        {std::string("\x7b\x00\x00\x00\x00\x00\x24\x40", 8), BeamFileType::Stv},  // a length whose first byte is '{'
        {"  <!DOCTYPE html><html>", BeamFileType::Report},
        {"<!doctype HTML>", BeamFileType::Report},
        {"<HTML lang=\"en\">", BeamFileType::Report},
        {"<head>", BeamFileType::Stv},
    };
    for (const auto& [bytes, type] : cases) {
        EXPECT_EQ(DetectBeamFileType(BytesOf(bytes)), type) << bytes;
    }
    // Only the part after the last dot counts, in either letter case. A bare "json" has no dot and
    // so no extension, which gives the ".stv" type.
    EXPECT_EQ(BeamFileTypeForName("beam.json"), BeamFileType::Json);
    EXPECT_EQ(BeamFileTypeForName("beam.stavon.JSON"), BeamFileType::Json);
    EXPECT_EQ(BeamFileTypeForName("beam.stv"), BeamFileType::Stv);
    EXPECT_EQ(BeamFileTypeForName("json"), BeamFileType::Stv);
}

TEST(JsonBeamFile, AReportIsReadByTheBeamInItsScriptElement)
{
    // Made awkward on purpose: another script element comes first, the tag is in capitals, the id
    // stands in single quotes before the type, and a stray brace follows in the body. Only the
    // element with the right id may be read.
    const std::string report =
        "<!DOCTYPE html>\n<html><head><script src=\"x.js\"></script>\n"
        "<SCRIPT id='stavon-beam' type=\"application/json\">" +
        kExampleJson + "</script></head><body>{</body></html>\n";
    Document doc;
    std::string error;
    std::string detail;
    ASSERT_TRUE(doc.LoadFromBytes(BytesOf(report), &error, nullptr, &detail)) << detail;
    EXPECT_EQ(doc.FileType(), BeamFileType::Report);
    // Writing the beam again must give the embedded text exactly, so nothing of the surrounding
    // page has leaked in.
    EXPECT_EQ(JsonOf(doc), kExampleJson);

    // Lines and columns count in the whole report.
    std::string broken = report;
    broken.replace(broken.find("\"value\": 10"), 11, "\"value\": []");
    EXPECT_FALSE(doc.LoadFromBytes(BytesOf(broken), &error, nullptr, &detail));
    EXPECT_EQ(detail, "line 10, column 51 (objects[1]): \"value\" takes a number, not a list");

    // This is recognised as a report, so the refusal is about the missing element: a script of the
    // right type does not do when its id is another.
    const std::string plain = "<html><body><script type=\"application/json\" id=\"other\">{}</script></body></html>";
    EXPECT_FALSE(doc.LoadFromBytes(BytesOf(plain), &error, nullptr, &detail));
    EXPECT_EQ(error, "Unexpected file format.");
    EXPECT_EQ(detail, "the report carries no beam: it has no <script type=\"application/json\" id=\"stavon-beam\"> element");
}

TEST(JsonBeamFile, ABeamWithANumberThatIsNotFiniteCannotBeWrittenAsJson)
{
    Document doc;
    BeamBuilder(10).Fixed(0).Point(5, std::numeric_limits<double>::quiet_NaN()).LoadInto(doc);
    // Filled beforehand to show that a failed save leaves the caller's bytes alone instead of
    // clearing or half filling them.
    Bytes bytes = BytesOf("old");
    std::string error;
    std::string detail;
    // JSON has no way to spell NaN or infinity, so the save is refused before anything is handed
    // out, and the detail names the entry by its index in the list.
    EXPECT_FALSE(doc.SaveToBytes(&bytes, BeamFileType::Json, &error, &detail));
    EXPECT_EQ(error, "Failed to save document.");
    EXPECT_EQ(detail, "A JSON beam file cannot hold a number that is not finite: objects[1]: the value is not a finite number.");
    EXPECT_EQ(TextOf(bytes), "old");
    EXPECT_TRUE(doc.SaveToBytes(&bytes, BeamFileType::Stv, &error));  // a ".stv" holds it
}

// The ".stv" extension block of a beam with the given table, after the example's list.
Bytes ExampleWithBlock(const std::function<void(test::ByteWriter&)>& tail)
{
    Document doc;
    BeamBuilder(10).Fixed(0).Point(5, 10).Roller(10).LoadInto(doc);
    Bytes bytes = StvOf(doc);
    test::ByteWriter block;
    // The area of 0.002 differs from the default, so finding it in the document later proves that
    // the block was read.
    block.Raw("STVX").Word(1).Double(0.002);
    tail(block);
    bytes.insert(bytes.end(), block.bytes.begin(), block.bytes.end());
    return bytes;
}

TEST(StvExtension, LoadCasesAndCombinationsAreReadAndWhatBreaksTheirRulesIsRefused)
{
    using test::ByteWriter;
    // A tail is a count of cases, each with name, action and pattern; a count of combinations,
    // each with name, state and one factor per case; then a count of entries with a case index for
    // each. In "two cases" the indices 0, 1, 0 put the point load, the second of three entries,
    // into Q. The entry count may be 0 or that of the list, 3; a count of 2 is refused. The name
    // that is not UTF-8 fails because 0xC3 needs a continuation byte, and 0x28 is none.
    const struct {
        const char* name;
        std::function<void(ByteWriter&)> tail;
        bool reads;
        std::string detail;
    } cases[] = {
        {"the default table", [](ByteWriter& b) { b.Word(1).Name("Case 1").Word(0).Word(0).Word(0).DWord(0); }, true, ""},
        {"every entry in case 0", [](ByteWriter& b) { b.Word(1).Name("Case 1").Word(0).Word(0).Word(0).DWord(3).Word(0).Word(0).Word(0); }, true, ""},
        {"two cases",
         [](ByteWriter& b) { b.Word(2).Name("G").Word(0).Word(0).Name("Q").Word(1).Word(1).Word(0).DWord(3).Word(0).Word(1).Word(0); },
         true, ""},
        {"a combination",
         [](ByteWriter& b) { b.Word(1).Name("Case 1").Word(0).Word(0).Word(1).Name("ULS").Word(0).Double(1.35).DWord(0); },
         true, ""},
        {"two cases of one name",
         [](ByteWriter& b) { b.Word(2).Name("G").Word(0).Word(0).Name("G").Word(1).Word(0).Word(0).DWord(0); },
         false, ""},
        {"a case index beyond the cases", [](ByteWriter& b) { b.Word(1).Name("Case 1").Word(0).Word(0).Word(0).DWord(3).Word(0).Word(1).Word(0); }, false, ""},
        {"entries other than the list's", [](ByteWriter& b) { b.Word(1).Name("Case 1").Word(0).Word(0).Word(0).DWord(2).Word(0).Word(0); }, false, ""},
        {"no case", [](ByteWriter& b) { b.Word(0).Word(0).DWord(0); }, false, ""},
        {"an empty name", [](ByteWriter& b) { b.Word(1).Name("").Word(0).Word(0).Word(0).DWord(0); }, false, ""},
        {"a name that is not UTF-8", [](ByteWriter& b) { b.Word(1).Name("\xC3\x28").Word(0).Word(0).Word(0).DWord(0); }, false, ""},
        {"a permanent pattern", [](ByteWriter& b) { b.Word(1).Name("Case 1").Word(0).Word(1).Word(0).DWord(0); }, false, ""},
        {"a factor that is not finite",
         [](ByteWriter& b) { b.Word(1).Name("Case 1").Word(0).Word(0).Word(1).Name("U").Word(0).Double(INFINITY).DWord(0); }, false, ""},
        {"bytes after the block", [](ByteWriter& b) { b.Word(1).Name("Case 1").Word(0).Word(0).Word(0).DWord(0).Word(0); }, false, ""},
        {"cut short", [](ByteWriter& b) { b.Word(1).Name("Case 1").Word(0); }, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Document doc;
        std::string error;
        std::string detail;
        const bool read = doc.LoadFromBytes(ExampleWithBlock(c.tail), &error, nullptr, &detail);
        EXPECT_EQ(read, c.reads);
        // A refused block gives no detail, unlike refused JSON, so the expected text is empty in
        // both outcomes.
        EXPECT_EQ(detail, c.detail);
        if (read) {
            EXPECT_EQ(doc.Area(), 0.002);
        } else {
            EXPECT_EQ(error, "Unexpected file format.");
        }
    }

    // What does not begin with "STVX" after the list is ignored, as it always was.
    Document doc;
    BeamBuilder(10).Fixed(0).Point(5, 10).Roller(10).LoadInto(doc);
    Bytes bytes = StvOf(doc);
    // The tag differs from the real one in its last letter only, so the whole tag has to be
    // compared. Compare the case above where extra bytes after a proper block are refused.
    bytes.insert(bytes.end(), {'S', 'T', 'V', 'Y', 1, 2});
    Document reread;
    std::string error;
    EXPECT_TRUE(reread.LoadFromBytes(bytes, &error)) << error;
    EXPECT_EQ(reread.Area(), kDefaultArea);
}

TEST(JsonBeamFile, SaveKeepsTheTypeOfTheFileAndSaveAsTakesTheTypeGiven)
{
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("stavon-json-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string json = (folder / "beam.json").string();
    const std::string stv = (folder / "beam.stv").string();
    ASSERT_TRUE(ReplaceFileBytes(json, BytesOf(kExampleJson)));
    Document doc;
    std::string error;
    ASSERT_TRUE(doc.Load(json, &error)) << error;
    EXPECT_EQ(doc.FileType(), BeamFileType::Json);
    // Properties are given in other units than the file uses: the area of 20 is written as 0.002.
    doc.SetProperties({210000.0, 8360.0, 20.0});
    // No type is given, so the document keeps the one it was loaded with. The file is then read
    // back from disk, to judge what was really written.
    ASSERT_TRUE(doc.Save(json, &error)) << error;
    Bytes written;
    ASSERT_TRUE(ReadFileBytes(json, &written));
    EXPECT_EQ(DetectBeamFileType(written), BeamFileType::Json);
    // The comma in the search text makes sure that the number ends there and is not the start of a
    // longer one.
    EXPECT_NE(TextOf(written).find("\"area\": 0.002,"), std::string::npos);

    // Naming a type changes the document's own type as well, so the next save without one writes
    // ".stv" again.
    ASSERT_TRUE(doc.Save(stv, BeamFileType::Stv, &error)) << error;
    EXPECT_EQ(doc.FileType(), BeamFileType::Stv);
    ASSERT_TRUE(doc.Save(stv, &error)) << error;
    ASSERT_TRUE(ReadFileBytes(stv, &written));
    EXPECT_EQ(DetectBeamFileType(written), BeamFileType::Stv);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace stavon
