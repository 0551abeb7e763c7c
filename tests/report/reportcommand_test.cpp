// stavon-cli report as a process: the HTML carries the beam back exactly, the PDF's text holds
// every reaction and extreme that analyse --json gives, rounded and with its unit and place,
// and a beam that cannot stand is reported as such.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "document/caseanalysis.h"
#include "document/deflectioncheck.h"
#include "document/document.h"
#include "document/unitsystem.h"
#include "platform/valuetext.h"
#include "tests/cli/jsonreader.h"
#include "tests/report/reportfiles.h"

namespace stavon {
namespace {

using test::Json;
using test::Lines;
using test::Quoted;
using test::ReadWhole;
using test::ScratchFolder;
using test::Shell;

// The build has to define STAVON_CLI_PATH. The tests below run the program through a shell and
// judge it by its exit status, its output and the files it leaves, so what they check is what a
// user at a terminal would get.
const std::string kCli = STAVON_CLI_PATH;

std::string Cli(const std::string& arguments)
{
    // Only the program's path is quoted here. The arguments reach the shell as they stand, so
    // callers quote their own paths and names, and can append shell syntax such as "2>&1".
    return Quoted(kCli) + " " + arguments;
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    // The search resumes one character after each match, so overlapping matches count separately:
    // "aa" is found twice in "aaa". The tags and ids counted here cannot overlap themselves.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Takes each beam from JSON to HTML and back, then compares it twice: as converted JSON and as
// analysis output. The second comparison shows that the report can stand in for the beam file as
// input to analyse.
TEST(ReportCommand, HtmlCarriesTheBeamBackExactly)
{
    struct Case {
        const char* name;
        const char* beam;
        std::size_t pictures;  // the sign figure and one result picture per set
    };
    const Case cases[] = {
        {"three spans", test::kThreeSpans, 1 + 3 + 3 + 2},
        {"every kind", test::kEveryKind, 1 + 1},
        {"names that look like markup", test::kAwkwardNames, 1 + 2 + 1 + 1},
    };
    const ScratchFolder folder("stavon-report-html");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string beam = folder.Write("beam.json", c.beam);
        const std::string html = folder.Path("report.html");
        ASSERT_EQ(Shell(Cli("report " + Quoted(beam) + " " + Quoted(html))).status, 0);

        const std::string page = ReadWhole(html);
        // With a start position of 0, rfind can only match at the very beginning, so this is a
        // prefix test: a byte or blank line before the doctype fails it.
        EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
        EXPECT_EQ(Count(page, "<svg"), c.pictures);
        EXPECT_EQ(Count(page, "id=\"stavon-beam\""), 1u);
        // Self-contained: nothing is fetched from outside the page.
        for (const char* outside : {"src=", "href=", "url(", "<link", "@import"}) EXPECT_EQ(page.find(outside), std::string::npos) << outside;
        // A name is text, never markup.
        EXPECT_EQ(page.find("<b>Q</b>"), std::string::npos);

        // Both sides of the comparison are written by convert. The hand-written layout of the test
        // beam therefore plays no part, and the two files can be compared byte for byte.
        const std::string original = folder.Path("original.json");
        const std::string back = folder.Path("back.json");
        ASSERT_EQ(Shell(Cli("convert " + Quoted(beam) + " " + Quoted(original))).status, 0);
        ASSERT_EQ(Shell(Cli("convert " + Quoted(html) + " " + Quoted(back))).status, 0);
        EXPECT_EQ(ReadWhole(back), ReadWhole(original));

        // The analysis is compared as text, without a tolerance: a value changed on its way
        // through the page shows as soon as it alters one printed digit of a result.
        const test::ShellRun fromBeam = Shell(Cli("analyse --json " + Quoted(beam)));
        const test::ShellRun fromReport = Shell(Cli("analyse --json " + Quoted(html)));
        EXPECT_EQ(fromReport.status, 0);
        EXPECT_EQ(fromReport.out, fromBeam.out);
    }
}

// The text a value of the model stands in the report as: rounded to 4 significant digits in
// the unit of its quantity, noise against scale read as 0, followed by the unit.
std::string Shown(double value, Quantity quantity, double scale, const UnitSystem& units)
{
    // The value and its scale are both in the model's units, so noise is removed before the
    // conversion. With a scale of 200, anything up to 2e-7 in size reads 0. With a scale of 0 only
    // zero itself passes the test, and -0.0 then becomes plain 0.
    const double cleaned = std::abs(value) <= 1e-9 * scale ? 0.0 : value;
    return SignificantDigits(FromModel(cleaned, units.Of(quantity))) + " " + units.Of(quantity).symbol;
}

// The lines of the section headed "n title" up to the next section.
std::vector<std::string> SectionLines(const std::vector<std::string>& lines, const std::string& title)
{
    // The state changes only at headings: a heading with the wanted title opens the section, the
    // next one closes it, and the heading lines themselves are not collected. A title that never
    // occurs gives an empty result.
    std::vector<std::string> section;
    bool inside = false;
    for (const std::string& line : lines) {
        const std::size_t space = line.find(' ');
        // A heading is a run of digits followed by a space, as in "3 Model". The check for space >
        // 0 matters because all_of is true for an empty range, so a line starting with a space
        // would otherwise count as a heading.
        const bool heading = space != std::string::npos && space > 0 &&
                             std::all_of(line.begin(), line.begin() + static_cast<long>(space), [](char ch) { return ch >= '0' && ch <= '9'; });
        // The remainder after the number must equal the title exactly, so "Envelope ULS" does not
        // open on a longer title that merely begins that way.
        if (heading) inside = line.substr(space + 1) == title;
        else if (inside) section.push_back(line);
    }
    return section;
}

// Whether one line holds all of the parts (a table row read back).
bool OnOneLine(const std::vector<std::string>& lines, const std::vector<std::string>& parts)
{
    // Each part is looked for as a substring by itself, so neither the order of the parts nor the
    // text between them is checked. Where order matters, the caller passes the whole row as one
    // part.
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return std::all_of(parts.begin(), parts.end(), [&](const std::string& p) { return line.find(p) != std::string::npos; });
    });
}

// Brackets mark where each part begins and ends, so a failure message shows which texts were
// expected together on one line.
std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& p : parts) text += "[" + p + "] ";
    return text;
}

// Runs report and analyse on the same beam and the same result set, then builds the expected rows
// from the JSON numbers. The JSON stays in the model's units and is converted here, so the
// report's own conversion is checked against the unit system asked for.
TEST(ReportCommand, PdfTextHoldsEveryReactionAndExtremeWithItsPlaceAndUnit)
{
    struct Case {
        const char* beam;
        const char* option;   // the set, as analyse and report both take it
        const char* section;  // its section's title in the report
        const char* units;    // --units
    };
    const Case cases[] = {
        {test::kEveryKind, "", "Results", "default"},
        {test::kEveryKind, "", "Results", "kip-ft"},
        {test::kEveryKind, "", "Results", "N-mm"},
        {test::kThreeSpans, "--case W", "Load case W", "default"},
        {test::kThreeSpans, "--combination 'ULS 2'", "Combination ULS 2", "kip-in"},
        {test::kThreeSpans, "--combination 'ULS 1'", "Combination ULS 1", "default"},
        {test::kThreeSpans, "--envelope ULS", "Envelope ULS", "default"},
        {test::kThreeSpans, "--envelope SLS", "Envelope SLS", "kN-m"},
    };
    const ScratchFolder folder("stavon-report-pdf");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " in " + c.units);
        // The name "default" is mapped to its preset here, while the other names are looked up as
        // the command line spells them. The lookup result is dereferenced at once, so a new case
        // must use a name that OfCommandLineName knows.
        const UnitSystem units = std::string(c.units) == "default" ? UnitSystem::OfPreset(UnitPreset::Default)
                                                                   : *UnitSystem::OfCommandLineName(c.units);
        const std::string beam = folder.Write("beam.json", c.beam);
        const std::string pdf = folder.Path("report.pdf");
        ASSERT_EQ(Shell(Cli("report " + Quoted(beam) + " " + Quoted(pdf) + " --units " + c.units + " " + c.option)).status, 0);
        // In raw mode pdftotext keeps the order in which the text was drawn, which lets a table
        // row come back as one line for OnOneLine to search. The final "-" sends the text to
        // standard output.
        const test::ShellRun text = Shell("pdftotext -raw " + Quoted(pdf) + " -");
        ASSERT_EQ(text.status, 0);
        const std::vector<std::string> section = SectionLines(Lines(text.out), c.section);
        // Stops here when the title matched no section. Otherwise each row below would fail
        // separately and hide the one cause.
        ASSERT_FALSE(section.empty());

        const test::ShellRun analysed = Shell(Cli("analyse --json " + Quoted(beam) + " " + c.option));
        ASSERT_EQ(analysed.status, 0);
        const Json json = Json::Parse(analysed.out);
        const double length = json["length"].number;
        // Reactions that carry force_min belong to an envelope, which has bounds instead of single
        // values. The test for an empty list has to come before the first reaction is indexed.
        const bool range = json.Has("result") && !json["reactions"].items.empty() && json["reactions"][0].Has("force_min");
        auto place = [&](double x) { return SignificantDigits(FromModel(x, units.Of(Quantity::Position))) + " " + units.Of(Quantity::Position).symbol; };

        // The scales decide what counts as noise and are gathered over all reactions first, since
        // a reaction can only be judged as near zero against the largest one. Single results bring
        // the plain key, envelopes the two bounds; keys that are absent are skipped.
        double forceScale = 0.0;
        double momentScale = 0.0;
        for (const Json& r : json["reactions"].items) {
            for (const char* key : {"force", "force_min", "force_max"}) {
                if (r.Has(key)) forceScale = std::max(forceScale, std::abs(r[key].number));
            }
            for (const char* key : {"moment", "moment_min", "moment_max"}) {
                if (r.Has(key)) momentScale = std::max(momentScale, std::abs(r[key].number));
            }
        }
        // Moments are also measured against force times beam length, so that a set whose moments
        // are all rounding noise does not take that noise as its scale. With forces up to 20 and a
        // length of 10, the scale is at least 200 and moments up to 2e-7 read 0.
        momentScale = std::max(momentScale, forceScale * length);
        for (const Json& r : json["reactions"].items) {
            const std::string at = place(r["position"].number);
            // A moment is expected in the row only for these two kinds. For other supports the row
            // is looked up by position and force alone.
            const bool carriesMoment = r["kind"].text == "FixedSupport" || r["kind"].text == "SpringSupport";
            if (!range) {
                std::vector<std::string> row{at, Shown(r["force"].number, Quantity::Force, forceScale, units)};
                if (carriesMoment) row.push_back(Shown(r["moment"].number, Quantity::Moment, momentScale, units));
                EXPECT_TRUE(OnOneLine(section, row)) << Joined(row);
                continue;
            }
            // An envelope has one row per bound, and the name of what governs that bound follows
            // the force in parentheses. Joining force and name into one part makes them stand next
            // to each other in the report.
            for (const char* bound : {"min", "max"}) {
                const std::string b = bound;
                std::vector<std::string> row{at, Shown(r["force_" + b].number, Quantity::Force, forceScale, units) + " (" +
                                                     r["force_" + b + "_by"].text + ")"};
                EXPECT_TRUE(OnOneLine(section, row)) << Joined(row);
            }
        }
        const struct {
            const char* key;
            Quantity quantity;
        } curves[] = {{"shear", Quantity::Force}, {"moment", Quantity::Moment}, {"displacement", Quantity::Displacement}};
        for (const auto& curve : curves) {
            const Json& e = json["extrema"][curve.key];
            // Each curve is its own scale: an extreme is noise only when it is tiny beside the
            // curve's other extreme.
            const double scale = std::max(std::abs(e["min"].number), std::abs(e["max"].number));
            std::vector<std::string> row;
            for (const char* bound : {"max", "min"}) {
                // The bound is turned into a std::string because the keys are formed by joining,
                // as in "max_at", and two character pointers cannot be added.
                const std::string b = bound;
                row.push_back(Shown(e[b].number, curve.quantity, scale, units));
                row.push_back(place(e[b + "_at"].number));
                if (range) row.push_back(e[b + "_by"].text);
            }
            // Maximum, minimum and both places must share one line. For an envelope the two
            // governing names join them, making six parts instead of four.
            EXPECT_TRUE(OnOneLine(section, row)) << curve.key << ": " << Joined(row);
        }
    }
}

// The expected rows come from CheckDeflection called in this process on the same beam file, while
// the report is made by the program. The two agree only if the command line passes the limits on
// as given.
TEST(ReportCommand, EverySpanIsCheckedForDeflectionAgainstTheLimitsAsked)
{
    const ScratchFolder folder("stavon-report-deflection");
    const std::string beam = folder.Write("beam.json", test::kThreeSpans);
    Document document;
    std::string error;
    ASSERT_TRUE(document.Load(beam, &error)) << error;
    const UnitSystem units = UnitSystem::OfPreset(UnitPreset::Default);
    auto place = [&](double x) { return SignificantDigits(FromModel(x, units.Of(Quantity::Position))) + " m"; };

    struct Case {
        const char* limits;
        DeflectionLimits asked;
        bool met;  // every span
    };
    // The largest SLS deflection is about L/1500: met at L/300, exceeded at L/2000.
    const Case cases[] = {{"", {300.0, 150.0}, true}, {"--span-limit 2000 --overhang-limit 100", {2000.0, 100.0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limits);
        const std::string pdf = folder.Path("report.pdf");
        ASSERT_EQ(Shell(Cli("report " + Quoted(beam) + " " + Quoted(pdf) + " --envelope SLS " + c.limits)).status, 0);
        const std::vector<std::string> lines = Lines(Shell("pdftotext -raw " + Quoted(pdf) + " -").out);
        const std::vector<std::string> section = SectionLines(lines, "Envelope SLS");

        const DeflectionCheck check =
            CheckDeflection(document.CaseResults(), {ResultChoice::Kind::Envelope, 0, LimitState::SLS}, c.asked);
        // The rows below are named "Span 1" to "Span 3" by index, so the count is asserted before
        // they are built. This also shows that no span was left out of the check.
        ASSERT_EQ(check.stretches.size(), 3u);
        EXPECT_EQ(check.AllMet(), c.met);
        double scale = 0.0;
        // One scale serves all three spans, so a span that hardly moves beside the others is
        // expected to read 0.
        for (const StretchDeflection& s : check.stretches) scale = std::max(scale, std::abs(s.deflection));
        for (std::size_t i = 0; i < check.stretches.size(); ++i) {
            const StretchDeflection& s = check.stretches[i];
            // The ratio is rounded down, so a ratio of 1500.9 is expected as "L/1500" and the row
            // never claims a stiffer span than was found. The last part names the governing
            // combination, with governedBy used as an index into the document's combinations.
            const std::vector<std::string> row{"Span " + std::to_string(i + 1), place(s.start), place(s.end),
                                               Shown(s.deflection, Quantity::Displacement, scale, units), place(s.at),
                                               "L/" + std::to_string(static_cast<long long>(std::floor(s.ratio))),
                                               "L/" + std::to_string(static_cast<int>(c.asked.span)),
                                               s.met ? "met" : "exceeded", document.Combinations()[static_cast<std::size_t>(s.governedBy)].name};
            EXPECT_TRUE(OnOneLine(section, row)) << Joined(row);
        }
        const std::vector<std::string> summary = SectionLines(lines, "Summary");
        // The summary must carry exactly the notice that fits: the exceeded one when the limits
        // are not met and the other when they are. The fixed text with L/300 and L/150 works
        // because only the case with those limits is met.
        const bool exceededNoticed = OnOneLine(summary, {"Exceeded", "Span 1 in Envelope SLS"});
        EXPECT_EQ(exceededNoticed, !c.met);
        EXPECT_EQ(OnOneLine(summary, {"Met: every span and overhang keeps within L/300 for spans and L/150 for overhangs"}), c.met);
    }
}

TEST(ReportCommand, ABeamThatCannotStandIsReportedAsSuchWithoutCurves)
{
    const ScratchFolder folder("stavon-report-stand");
    const std::string beam = folder.Write("beam.json", test::kOnOneRoller);
    const std::string pdf = folder.Path("report.pdf");
    const std::string html = folder.Path("report.html");
    // Status 3 sets this outcome apart from refused arguments (1) and file errors (2). Both
    // reports are still written and are read below. The message on standard error is discarded to
    // keep the test log quiet.
    EXPECT_EQ(Shell(Cli("report " + Quoted(beam) + " " + Quoted(pdf) + " 2>/dev/null")).status, 3);
    EXPECT_EQ(Shell(Cli("report " + Quoted(beam) + " " + Quoted(html) + " 2>/dev/null")).status, 3);

    const std::string text = Shell("pdftotext -raw " + Quoted(pdf) + " -").out;
    EXPECT_NE(text.find("The beam cannot stand: it needs more supports."), std::string::npos);
    EXPECT_NE(text.find("The supports score 1, and at least 3 are needed"), std::string::npos);
    // These texts belong to results. Finding one of them would mean the report printed values for
    // a beam that has no equilibrium.
    for (const char* curves : {"Extremes", "Reactions (force positive upward)", "Shear force max", "FZ"}) {
        EXPECT_EQ(text.find(curves), std::string::npos) << curves;
    }
    const std::string page = ReadWhole(html);
    EXPECT_NE(page.find("The beam cannot stand"), std::string::npos);
    EXPECT_EQ(Count(page, "<svg"), 1u);  // the sign figure alone
    // The beam is still carried, so the file can be opened and mended.
    EXPECT_EQ(Shell(Cli("convert " + Quoted(html) + " " + Quoted(folder.Path("back.json")))).status, 0);
}

TEST(ReportCommand, PagesAreHeadedAndNumberedOnThePaperAsked)
{
    const ScratchFolder folder("stavon-report-pages");
    const std::string beam = folder.Write("beam.json", test::kThreeSpans);
    const std::string pdf = folder.Path("report.pdf");
    struct Case {
        const char* environment;
        const char* option;
        const char* size;
    };
    // Without --paper the locale decides the size, and with it the option wins over the locale.
    // Sizes are in points of 1/72 inch: A4 is 595 x 842 and Letter is 612 x 792.
    const Case cases[] = {
        {"LC_ALL=de_DE.UTF-8", "", "595 x 842"},
        {"LC_ALL=en_US.UTF-8", "", "612 x 792"},
        {"LC_ALL=en_US.UTF-8", "--paper A4", "595 x 842"},
        {"LC_ALL=en_GB.UTF-8", "--paper Letter", "612 x 792"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.environment) + " " + c.option);
        // An assignment written before a command sets the variable for that command alone, so the
        // locale of one case does not leak into the next or into the test process.
        ASSERT_EQ(Shell(std::string(c.environment) + " " + Cli("report " + Quoted(beam) + " " + Quoted(pdf) +
                                                                " --title 'Hall 3, beam B7' " + c.option))
                      .status,
                  0);
        const std::string info = Shell("pdfinfo " + Quoted(pdf)).out;
        EXPECT_NE(info.find(std::string("Page size:       ") + c.size), std::string::npos) << info;
    }
    // The loop overwrote the same file each time, so the pages examined from here on are those of
    // the last case, on Letter paper.
    const std::string info = Shell("pdfinfo " + Quoted(pdf)).out;
    const std::size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos);
    // The offset 6 is the length of "Pages:". std::stoi skips the blanks after it and stops at the
    // end of the number. The position is asserted first because the offset means nothing if the
    // label was not found.
    const int pages = std::stoi(info.substr(at + 6));
    EXPECT_GE(pages, 5);
    for (int page = 1; page <= pages; ++page) {
        // Each page is extracted alone by giving it as both first and last page. A search of the
        // whole text would pass with the title on a single page.
        const std::string text =
            Shell("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " " + Quoted(pdf) + " -").out;
        EXPECT_NE(text.find("Hall 3, beam B7"), std::string::npos) << "page " << page;
        EXPECT_NE(text.find("page " + std::to_string(page) + " of " + std::to_string(pages)), std::string::npos) << "page " << page;
    }
}

// A section's heading never ends a page: it goes to the next page with what it heads. The
// propped cantilever of one point load filled the second page up to its results' heading.
TEST(ReportCommand, NoPageEndsWithASectionHeading)
{
    const ScratchFolder folder("stavon-report-headings");
    const std::string propped = folder.Write("propped.json", R"({
  "format": "stavon-beam", "version": 1,
  "length": 10, "elasticity": 2.1e+08, "inertia": 8.36e-05, "area": 0.00538,
  "objects": [
    {"kind": "FixedSupport", "position": 0},
    {"kind": "RollerSupport", "position": 10},
    {"kind": "PointLoad", "position": 5, "value": 10}
  ]
}
)");
    const std::string pdf = folder.Path("report.pdf");
    // The three beams fill their pages differently, so page breaks fall at different places in the
    // tables. The same PDF path is reused for each.
    for (const std::string& beam : {propped, folder.Write("three.json", test::kThreeSpans),
                                    folder.Write("every.json", test::kEveryKind)}) {
        SCOPED_TRACE(beam);
        ASSERT_EQ(Shell(Cli("report " + Quoted(beam) + " " + Quoted(pdf))).status, 0);
        const std::string info = Shell("pdfinfo " + Quoted(pdf)).out;
        const int pages = std::stoi(info.substr(info.find("Pages:") + 6));
        // The last page is left out, because no page follows it to which a heading could be moved.
        for (int page = 1; page < pages; ++page) {
            // In the order drawn: the header and footer first, the page's last block last.
            const std::vector<std::string> lines = Lines(
                Shell("pdftotext -raw -f " + std::to_string(page) + " -l " + std::to_string(page) + " " + Quoted(pdf) + " -")
                    .out);
            // Keeps the last line that has text. pdftotext closes each page with a form feed,
            // which may stand as a line of its own and must not be taken for the page's last
            // block.
            std::string last;
            for (const std::string& line : lines) {
                if (!line.empty() && line != "\f") last = line;
            }
            // A heading is digits, one space and a capital letter, so "3 Model" counts while "11
            // m" and "9.896 kNm" do not. The conditions are ordered: the character after the space
            // is read only once a space is known to exist. The casts are needed because the
            // character functions are undefined for negative values.
            const bool heading = !last.empty() && std::isdigit(static_cast<unsigned char>(last[0])) != 0 &&
                                 last.find(' ') != std::string::npos &&
                                 last.find_first_not_of("0123456789") == last.find(' ') &&
                                 std::isupper(static_cast<unsigned char>(last[last.find(' ') + 1])) != 0;
            EXPECT_FALSE(heading) << "page " << page << " ends with " << last;
        }
    }
}

TEST(ReportCommand, ShowsTheResultSetsAskedAndRefusesUnknownOnes)
{
    const ScratchFolder folder("stavon-report-sets");
    const std::string beam = folder.Write("beam.json", test::kThreeSpans);
    const std::string pdf = folder.Path("report.pdf");
    // The sets are given in mixed order, a case, an envelope and a case again, so the list below
    // shows that sections follow the command line and are not grouped by kind.
    ASSERT_EQ(Shell(Cli("report " + Quoted(beam) + " " + Quoted(pdf) + " --case G --envelope ULS --case W")).status, 0);
    const std::vector<std::string> lines = Lines(Shell("pdftotext -raw " + Quoted(pdf) + " -").out);
    std::vector<std::string> sections;
    for (const std::string& line : lines) {
        // Collects the rest of each line that starts with a whole number not beginning with 0.
        // Since the list is compared as a whole, a missing, repeated or misplaced section fails
        // the test.
        if (line.size() > 2 && line[0] >= '1' && line[0] <= '9' && line.find(' ') != std::string::npos &&
            std::all_of(line.begin(), line.begin() + static_cast<long>(line.find(' ')), [](char ch) { return ch >= '0' && ch <= '9'; })) {
            sections.push_back(line.substr(line.find(' ') + 1));
        }
    }
    const std::vector<std::string> expected{"Summary", "Units and signs", "Model", "Combinations",
                                            "Load case G", "Envelope ULS", "Load case W", "Notices"};
    EXPECT_EQ(sections, expected);

    struct Refusal {
        std::string arguments;
        int status;
        std::string message;
    };
    // Status 1 is expected for a request that cannot be met as written, such as an unknown name,
    // unit or file ending, and 2 for a file that cannot be read or written.
    const Refusal refusals[] = {
        {Quoted(beam) + " " + Quoted(pdf) + " --case Z", 1, "the beam has no load case named \"Z\""},
        {Quoted(beam) + " " + Quoted(pdf) + " --combination 'ULS 9'", 1, "the beam has no combination named \"ULS 9\""},
        {Quoted(folder.Write("one-case.json", test::kEveryKind)) + " " + Quoted(pdf) + " --envelope ULS", 1,
         "no ULS combination"},
        {Quoted(beam) + " " + Quoted(folder.Path("report.txt")), 1, "must end in .pdf or .html"},
        {Quoted(beam) + " " + Quoted(pdf) + " --units furlong", 1, "--units takes"},
        {Quoted(folder.Path("missing.json")) + " " + Quoted(pdf), 2, "missing.json"},
        {Quoted(beam) + " " + Quoted(folder.Path("no/such/folder/report.pdf")), 2, "report.pdf"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.arguments);
        // Standard error is joined to standard output so that the message is found whichever
        // stream it was written to.
        const test::ShellRun run = Shell(Cli("report " + r.arguments + " 2>&1"));
        EXPECT_EQ(run.status, r.status);
        EXPECT_NE(run.out.find(r.message), std::string::npos) << run.out;
    }
}

TEST(ReportCommand, AnExtremeAtAJumpNamesTheSideThatHoldsIt)
{
    // The shear force jumps at the roller at 11 m from -15.69 to +9.50 kN: its minimum is the
    // left side's. At the clamp at 0 m the outside is no side of a jump.
    const ScratchFolder folder("stavon-report-side");
    const std::string beam = folder.Write("beam.json", test::kEveryKind);
    const std::string pdf = folder.Path("report.pdf");
    ASSERT_EQ(Shell(Cli("report " + Quoted(beam) + " " + Quoted(pdf))).status, 0);
    const std::vector<std::string> lines = Lines(Shell("pdftotext -raw " + Quoted(pdf) + " -").out);
    const std::vector<std::string> results = SectionLines(lines, "Results");
    // The row is passed as one string, so here order and spacing count as well: maximum and its
    // place, then minimum, side and place. The maximum at 0 m carries no side.
    EXPECT_TRUE(OnOneLine(results, {"Shear force 19.74 kN 0 m -15.69 kN (left) 11.00 m"}));
    EXPECT_TRUE(OnOneLine(SectionLines(lines, "Summary"), {"Shear force min -15.69 kN (left) 11.00 m"}));
    EXPECT_TRUE(OnOneLine(results, {"Bending moment 9.896 kNm 9.043 m -26.23 kNm 0 m"}));
}

TEST(ReportCommand, TitleBlockNamesTheFileAndTheHashOfItsBytes)
{
    const ScratchFolder folder("stavon-report-title");
    const std::string beam = folder.Write("hall-3.json", test::kEveryKind);
    const std::string pdf = folder.Path("report.pdf");
    ASSERT_EQ(Shell(Cli("report " + Quoted(beam) + " " + Quoted(pdf) + " --project 'Hall 3' --engineer 'R. Roe'")).status, 0);
    const std::string text = Shell("pdftotext -raw " + Quoted(pdf) + " -").out;
    const std::string hash = Shell("sha256sum " + Quoted(beam) + " | cut -d' ' -f1").out;
    // A SHA-256 hash is 64 hexadecimal digits, and the line break after it makes 65. If sha256sum
    // is not installed the output is empty and the test stops here instead of searching for a
    // label without a hash.
    ASSERT_EQ(hash.size(), 65u);
    // Label and value are searched as one text. "Beam file hall-3.json" therefore matches only if
    // the bare file name follows the label, without the folder in front of it.
    for (const std::string& row : {std::string("Project Hall 3"), std::string("Engineer R. Roe"),
                                   std::string("Beam file hall-3.json"), "SHA-256 of the file " + hash.substr(0, 64)}) {
        EXPECT_NE(text.find(row), std::string::npos) << row;
    }
}

}  // namespace
}  // namespace stavon
