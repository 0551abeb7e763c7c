#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli/analysecommand.h"
#include "tests/cli/jsonreader.h"

namespace stavon {
namespace {

namespace fs = std::filesystem;
using test::Json;

// Three spans of 6 m: G 10 kN/m over the whole beam, Q 10 kN/m patterned, W a point load.
constexpr const char* kThreeSpans = R"({
  "format": "stavon-beam", "version": 1,
  "length": 18, "elasticity": 2.1e+08, "inertia": 8.36e-05,
  "cases": [{"name": "G", "action": "permanent"}, {"name": "Q", "action": "variable", "pattern": true}, {"name": "W", "action": "variable", "pattern": false}],
  "combinations": [{"name": "ULS 1", "state": "ULS", "factors": {"G": 1.35, "Q": 1.5}}, {"name": "ULS 2", "state": "ULS", "factors": {"G": 1, "W": 1.5}}, {"name": "G+W", "state": "SLS", "factors": {"G": 1, "W": 1}}],
  "objects": [
    {"kind": "HingedSupport", "position": 0},
    {"kind": "RollerSupport", "position": 6},
    {"kind": "RollerSupport", "position": 12},
    {"kind": "RollerSupport", "position": 18},
    {"kind": "LinearDistributedLoad", "position": 0, "value": 10, "length": 18, "case": "G"},
    {"kind": "LinearDistributedLoad", "position": 0, "value": 10, "length": 18, "case": "Q"},
    {"kind": "PointLoad", "position": 9, "value": 20, "case": "W"}
  ]
}
)";

class AnalyseCases : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = fs::temp_directory_path() / ("stavon-cases-" + std::to_string(::getpid()) + ".json");
        std::ofstream(m_path) << kThreeSpans;
    }
    void TearDown() override { fs::remove(m_path); }

    struct Outcome {
        int status;
        std::string out;
        std::string err;
    };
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
    Json AnalyseJson(std::vector<std::string> args) const
    {
        args.push_back("--json");
        const Outcome run = Analyse(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return Json::Parse(run.out);
    }

    fs::path m_path;
};

constexpr double kQL2 = 10.0 * 36.0;

TEST_F(AnalyseCases, ACaseOrACombinationWithoutPatternKeepsTheSingleCurveKeysAndNamesTheResult)
{
    const Json first = AnalyseJson({});
    EXPECT_EQ(first["result"]["case"].text, "G");
    EXPECT_NEAR(first["extrema"]["moment"]["min"].number / kQL2, -0.100, 1e-9);
    EXPECT_EQ(first["objects"][5]["case"].text, "Q");
    const Json w = AnalyseJson({"--case", "W"});
    EXPECT_EQ(w["result"]["case"].text, "W");
    EXPECT_NEAR(w["reactions"][0]["force"].number + w["reactions"][1]["force"].number + w["reactions"][2]["force"].number +
                    w["reactions"][3]["force"].number,
                20.0, 1e-9);
    const Json sum = AnalyseJson({"--combination", "ULS 2", "--at", "9"});
    EXPECT_EQ(sum["result"]["combination"].text, "ULS 2");
    const Json g = AnalyseJson({"--case", "G", "--at", "9"});
    EXPECT_NEAR(sum["samples"][0]["moment"].number,
                g["samples"][0]["moment"].number + 1.5 * w["extrema"]["moment"]["max"].number, 1e-9);
    EXPECT_FALSE(sum["extrema"]["moment"].Has("max_by"));
}

TEST_F(AnalyseCases, APatternedCombinationAndAStateEnvelopeGiveBothBoundsWithTheirCombination)
{
    const Json uls1 = AnalyseJson({"--combination", "ULS 1", "--at", "6,3"});
    EXPECT_EQ(uls1["result"]["combination"].text, "ULS 1");
    // 1.35 G at -0.100 and 1.5 Q at -7/60 qL^2 over the first inner support.
    EXPECT_NEAR(uls1["samples"][0]["moment"]["min"].number / kQL2, 1.35 * -0.1 + 1.5 * -7.0 / 60.0, 1e-9);
    EXPECT_EQ(uls1["samples"][0]["moment"]["min_by"].text, "ULS 1");
    EXPECT_EQ(uls1["extrema"]["moment"]["max_by"].text, "ULS 1");
    for (const char* key : {"shear", "moment", "slope", "displacement"}) EXPECT_TRUE(uls1["samples"][1][key].Has("max")) << key;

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
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              "x [m],shear force min [kN],shear force max [kN],bending moment min [kNm],bending moment max [kNm],"
              "slope min [m/m],slope max [m/m],displacement min [m],displacement max [m]");
}

TEST_F(AnalyseCases, UnknownNamesAndStatesWithoutCombinationsAreWrongUsage)
{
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
