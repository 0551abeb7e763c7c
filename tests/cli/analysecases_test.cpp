/*
 * Runs the analyse command in-process on a three-span beam and checks what it writes for load
 * cases, combinations and envelopes. A fixture writes the beam to a temporary file before each
 * test and removes it afterwards. The tests pass options through its helpers, which capture exit
 * status, output and errors, and parse the output where JSON is wanted. Expected values come from
 * beam coefficients, from equilibrium, or from a second run, so table and CSV figures are compared
 * with the JSON of the same beam.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli/analysecommand.h"
#include "tests/cli/jsonreader.h"
#include "tests/support/threespancases.h"

namespace stavon {
namespace {

namespace fs = std::filesystem;
using test::Json;
using test::kThreeSpans;

class AnalyseCases : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time from overwriting each
        // other's beam file.
        m_path = fs::temp_directory_path() / ("stavon-cases-" + std::to_string(::getpid()) + ".json");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a command reads it.
        std::ofstream(m_path) << kThreeSpans;
    }
    void TearDown() override { fs::remove(m_path); }

    struct Outcome {
        int status;
        std::string out;
        std::string err;
    };
    // Takes the arguments by value because argv points into these strings. They must all be in
    // place before the pointers are collected, since a later insertion could move them.
    Outcome Analyse(std::vector<std::string> args) const
    {
        args.insert(args.begin(), {"analyse", m_path.string()});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunAnalyseCommand(static_cast<int>(argv.size()), argv.data(), out, err);
        return {status, out.str(), err.str()};
    }
    // Expects success but does not stop on failure: the error text is reported and whatever was
    // written is still parsed.
    Json AnalyseJson(std::vector<std::string> args) const
    {
        args.push_back("--json");
        const Outcome run = Analyse(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return Json::Parse(run.out);
    }

    fs::path m_path;
};

// q L^2 for 10 kN/m on spans of 6 m, 360 kNm. Dividing a moment by it leaves the coefficient:
// -0.100 stands for -36 kNm.
constexpr double kQL2 = 10.0 * 36.0;

TEST_F(AnalyseCases, ACaseOrACombinationWithoutPatternKeepsTheSingleCurveKeysAndNamesTheResult)
{
    // With no option the result is that of case G, yet the objects of other cases are still
    // listed, as the one from Q shows.
    const Json first = AnalyseJson({});
    EXPECT_EQ(first["result"]["case"].text, "G");
    EXPECT_NEAR(first["extrema"]["moment"]["min"].number / kQL2, -0.100, 1e-9);
    EXPECT_EQ(first["objects"][5]["case"].text, "Q");
    const Json w = AnalyseJson({"--case", "W"});
    EXPECT_EQ(w["result"]["case"].text, "W");
    // Vertical equilibrium: the four support forces together carry W's 20 kN.
    EXPECT_NEAR(w["reactions"][0]["force"].number + w["reactions"][1]["force"].number + w["reactions"][2]["force"].number +
                    w["reactions"][3]["force"].number,
                20.0, 1e-9);
    // At 9 m, under W's point load, W's moment is at its maximum, so the combination there must
    // equal G plus 1.5 times that extreme. This holds only because ULS 2 gives a single curve.
    const Json sum = AnalyseJson({"--combination", "ULS 2", "--at", "9"});
    EXPECT_EQ(sum["result"]["combination"].text, "ULS 2");
    const Json g = AnalyseJson({"--case", "G", "--at", "9"});
    EXPECT_NEAR(sum["samples"][0]["moment"].number,
                g["samples"][0]["moment"].number + 1.5 * w["extrema"]["moment"]["max"].number, 1e-9);
    EXPECT_FALSE(sum["extrema"]["moment"].Has("max_by"));
}

TEST_F(AnalyseCases, APatternedCombinationAndAStateEnvelopeGiveBothBoundsWithTheirCombination)
{
    // The positions are deliberately not ascending: samples follow the order asked for, so index 0
    // is 6 m and index 1 is 3 m.
    const Json uls1 = AnalyseJson({"--combination", "ULS 1", "--at", "6,3"});
    EXPECT_EQ(uls1["result"]["combination"].text, "ULS 1");
    // 1.35 G at -0.100 and 1.5 Q at -7/60 qL^2 over the first inner support.
    EXPECT_NEAR(uls1["samples"][0]["moment"]["min"].number / kQL2, 1.35 * -0.1 + 1.5 * -7.0 / 60.0, 1e-9);
    EXPECT_EQ(uls1["samples"][0]["moment"]["min_by"].text, "ULS 1");
    EXPECT_EQ(uls1["extrema"]["moment"]["max_by"].text, "ULS 1");
    for (const char* key : {"shear", "moment", "slope", "displacement"}) EXPECT_TRUE(uls1["samples"][1][key].Has("max")) << key;

    // Reaction 1 is the first inner support, at 6 m. ULS 1 gives the lowest moment there, and the
    // envelope's minimum can't lie above that of a combination it contains.
    const Json uls = AnalyseJson({"--envelope", "ULS", "--at", "6,9"});
    EXPECT_EQ(uls["result"]["envelope"].text, "ULS");
    const Json& r = uls["reactions"][1];
    for (const char* key : {"position", "kind", "force_min", "force_max", "force_min_by", "force_max_by", "moment_min",
                            "moment_max", "moment_min_by", "moment_max_by"}) {
        EXPECT_TRUE(r.Has(key)) << key;
    }
    EXPECT_GE(r["force_max"].number, r["force_min"].number);
    EXPECT_EQ(uls["samples"][0]["moment"]["min_by"].text, "ULS 1");
    for (const char* key : {"min", "min_at", "min_by", "max", "max_at", "max_by"}) EXPECT_TRUE(uls["extrema"]["moment"].Has(key)) << key;
    EXPECT_LE(uls["extrema"]["moment"]["min"].number, uls1["extrema"]["moment"]["min"].number);

    const Outcome table = Analyse({"--envelope", "SLS", "--at", "9"});
    EXPECT_EQ(table.status, 0) << table.err;
    EXPECT_NE(table.out.find("Result: envelope SLS"), std::string::npos);
    EXPECT_NE(table.out.find("G+W"), std::string::npos);
    const Outcome csv = Analyse({"--envelope", "ULS", "--csv", "1"});
    EXPECT_EQ(csv.status, 0);
    // Only the header line is compared; each quantity has a min column followed by its max column.
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              "x [m],shear force min [kN],shear force max [kN],bending moment min [kNm],bending moment max [kNm],"
              "slope min [m/m],slope max [m/m],displacement min [m],displacement max [m]");
}

// The numbers of a table row after its title: "bending moment [kip-ft]  -82.31  39.37 ..."
// gives -82.31, 39.37, ... (the combinations' names "ULS 1" skipped).
std::vector<double> RowNumbers(const std::string& table, const std::string& title)
{
    std::vector<double> numbers;
    // The leading newline and two spaces tie the match to the start of a row, so the same words
    // elsewhere in a line don't count.
    const std::size_t at = table.find("\n  " + title + " ");
    // A missing row gives an empty vector, which the callers' size checks turn into a failure.
    if (at == std::string::npos) return numbers;
    // Skips the newline, the indent and the title: 3 + 23 characters for "bending moment
    // [kip-ft]". If the row is the last and has no newline, substr simply stops at the end of the
    // text.
    std::istringstream row(table.substr(at + 3 + title.size(), table.find('\n', at + 1) - at - 3 - title.size()));
    for (std::string word; row >> word;) {
        // Without this the "1" of "ULS 1" would be taken for a value and shift the indexes the
        // callers use.
        if (word == "ULS") {  // a combination's name: "ULS 1"
            row >> word;
            continue;
        }
        double value = 0.0;
        const auto parsed = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be a number, so a word that merely starts with digits is dropped.
        if (parsed.ec == std::errc() && parsed.ptr == word.data() + word.size()) numbers.push_back(value);
    }
    return numbers;
}

// An envelope's table, values and CSV in kip and ft are the JSON's numbers (which stay in kN
// and m) converted: 1 kip = 4.4482216152605 kN, 1 kip-ft = 1.3558179483314004 kNm,
// 1 ft = 0.3048 m, 1 in = 0.0254 m.
TEST_F(AnalyseCases, CasesCombinationsAndEnvelopesAreWrittenInTheChosenUnits)
{
    const Json uls = AnalyseJson({"--envelope", "ULS"});
    // The unit option must leave the JSON identical to the last character, which is what lets it
    // serve as the reference below.
    EXPECT_EQ(Analyse({"--envelope", "ULS", "--json", "--units", "kip-ft"}).out, Analyse({"--envelope", "ULS", "--json"}).out);
    const double kip = 4.4482216152605, kipFoot = 1.3558179483314004, foot = 0.3048, inch = 0.0254;

    // 9 m is 29.527559055118111 ft.
    const Outcome table = Analyse({"--envelope", "ULS", "--units", "kip-ft", "--at", "29.527559055118111"});
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_EQ(table.out.find("kN"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("position [ft]  kind           force min [kip]"), std::string::npos) << table.out;
    // Rounding to four significant digits changes a value by at most 5e-4 of itself, the worst
    // case being 1.0005 shown as 1.000.
    auto near4 = [](double shown, double expected) { EXPECT_NEAR(shown, expected, 5e-4 * std::abs(expected)); };
    // The four numbers are the minimum, its position, the maximum and its position.
    const std::vector<double> moment = RowNumbers(table.out, "bending moment [kip-ft]");
    ASSERT_EQ(moment.size(), 4u) << table.out;
    near4(moment[0], uls["extrema"]["moment"]["min"].number / kipFoot);
    near4(moment[1], uls["extrema"]["moment"]["min_at"].number / foot);
    near4(moment[2], uls["extrema"]["moment"]["max"].number / kipFoot);
    const std::vector<double> displacement = RowNumbers(table.out, "displacement [in]");
    ASSERT_EQ(displacement.size(), 4u) << table.out;
    near4(displacement[2], uls["extrema"]["displacement"]["max"].number / inch);
    // A support's row starts with its position, 6 m / 0.3048 = 19.69 ft, so position and kind,
    // with the exact spacing, act as the title. The numbers left begin with force min and force
    // max.
    const std::vector<double> support = RowNumbers(table.out, "19.69          RollerSupport");
    ASSERT_GE(support.size(), 2u) << table.out;
    near4(support[1], uls["reactions"][1]["force_max"].number / kip);
    const Json at9 = AnalyseJson({"--envelope", "ULS", "--at", "9"});
    // Narrowing the text first to the values section and then to the row at 29.52... ft keeps a
    // match in another section from passing the check. substr throws if either is absent.
    const std::string values = table.out.substr(table.out.find("Values"));
    const std::string sample = values.substr(values.find("\n  29.52"));
    std::ostringstream expected;
    // Formatted with four significant digits like the table, so that it can be searched for as
    // text together with the governing combination.
    expected << std::setprecision(4) << at9["samples"][0]["moment"]["max"].number / kipFoot;
    EXPECT_NE(sample.substr(0, sample.find('\n', 1)).find(expected.str() + " (ULS 1)"), std::string::npos) << sample;

    // The CSV: the step in feet, each column in its unit; at the inner support (39.37 ft)
    // the smallest moment is the envelope's, to the last digits.
    const Outcome csv = Analyse({"--envelope", "ULS", "--csv", "3", "--units", "kip-ft"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    std::istringstream lines(csv.out);
    std::string header;
    std::getline(lines, header);
    EXPECT_EQ(header, "x [ft],shear force min [kip],shear force max [kip],bending moment min [kip-ft],"
                      "bending moment max [kip-ft],slope min [rad],slope max [rad],displacement min [in],"
                      "displacement max [in]");
    // Starting from zero works because the smallest moment is negative, about -82.31 kip-ft.
    double smallest = 0.0;
    std::vector<double> xs;
    for (std::string line; std::getline(lines, line);) {
        xs.push_back(std::stod(line.substr(0, line.find(','))));
        std::istringstream fields(line);
        std::string field;
        // The fourth read leaves the bending moment minimum in field, after x and the two shear
        // columns.
        for (int i = 0; i < 4; ++i) std::getline(fields, field, ',');
        smallest = std::min(smallest, std::stod(field));
    }
    // So tight a tolerance passes only if the CSV carries nearly all digits of a double, unlike
    // the table.
    EXPECT_NEAR(smallest, uls["extrema"]["moment"]["min"].number / kipFoot, 1e-12 * std::abs(smallest));
    // Rows at every multiple of 3 ft (and both sides of each jump), to the end at 18 m.
    for (double x = 3.0; x < 59.0; x += 3.0) EXPECT_EQ(std::count(xs.begin(), xs.end(), x), 1) << x;
    EXPECT_EQ(std::count(xs.begin(), xs.end(), 19.68503937007874), 2);  // the support at 6 m
    // The end is no multiple of the step, yet it must still have a row.
    EXPECT_NEAR(xs.back(), 18.0 / foot, 1e-12);

    // A case and a patterned combination take the units too: W's 20 kN at 9 m is 4.496 kip at
    // 29.53 ft, and ULS 1's bounds are in kip-ft.
    const Outcome w = Analyse({"--case", "W", "--units", "kip-ft"});
    ASSERT_EQ(w.status, 0) << w.err;
    // The list of objects shows positions and loads in full digits, not rounded to four like the
    // results.
    EXPECT_NE(w.out.find("PointLoad              29.52755905511811                     4.49617886199421 kip"),
              std::string::npos) << w.out;
    const Outcome uls1 = Analyse({"--combination", "ULS 1", "--units", "kip-ft"});
    ASSERT_EQ(uls1.status, 0) << uls1.err;
    EXPECT_EQ(RowNumbers(uls1.out, "bending moment [kip-ft]").size(), 4u) << uls1.out;
    EXPECT_EQ(uls1.out.find("[kNm]"), std::string::npos) << uls1.out;
}

TEST_F(AnalyseCases, UnknownNamesAndStatesWithoutCombinationsAreWrongUsage)
{
    // In the row with two options both names are valid by themselves, so only their use together
    // can cause the error. "--case" comes last on the command line, leaving nothing to take as its
    // name.
    const struct {
        std::vector<std::string> args;
        const char* words;
    } cases[] = {
        {{"--case", "X"}, "no load case named \"X\""},
        {{"--combination", "ULS 9"}, "no combination named \"ULS 9\""},
        {{"--envelope", "XLS"}, "takes ULS or SLS"},
        {{"--case", "G", "--envelope", "ULS"}, "one of --case, --combination and --envelope"},
        {{"--case"}, "needs a name"},
    };
    for (const auto& c : cases) {
        const Outcome run = Analyse(c.args);
        EXPECT_EQ(run.status, 1) << c.words;
        EXPECT_NE(run.err.find(c.words), std::string::npos) << run.err;
    }
    // A beam without SLS combinations.
    std::ofstream(m_path) << std::string(kThreeSpans).replace(std::string(kThreeSpans).find("\"SLS\""), 5, "\"ULS\"");
    const Outcome run = Analyse({"--envelope", "SLS"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no SLS combination"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace stavon
