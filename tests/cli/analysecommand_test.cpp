/*
 * Checks the analyse command from the beam file down to its exit status and printed text, with
 * expected figures taken from closed formulas, from hand calculation or from the document classes.
 * A typical test fills a builder, saves its bytes in a directory of its own, runs the command in
 * process on string streams, then parses the JSON or searches the text. Two tests start the built
 * program through a shell instead, since only there is a real process exit status to read. The
 * fixture's directory and file counter are made anew for each test, so the tests do not depend on
 * their order. Process ids, pipes and wait statuses tie the suite to a POSIX system.
 */
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/filebytes.h"
#include "tests/support/beambuilder.h"
#include <sys/wait.h>
#include <unistd.h>

#include "cli/analysecommand.h"
#include "document/curvescsv.h"
#include "document/document.h"
#include "document/fixedsupport.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/rollersupport.h"
#include "platform/filebytes.h"
#include "platform/numbertext.h"
#include "tests/cli/jsonreader.h"

namespace stavon {
namespace {

namespace fs = std::filesystem;
using test::Json;

// Beams of 10 m with E I = 21000 kNm^2.
constexpr double kL = 10.0;
// The product of the section that BeamFile sets, 2.1e8 * 1e-4. The expected displacements divide
// by it, so the two have to change together.
constexpr double kEI = 21000.0;

// What one run leaves behind: its exit status and the full text of both streams. They are kept
// apart so that a test can demand that a failed run printed nothing on the normal output.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Gives each test an empty directory and the helpers that save a beam there and run the command on
// it.
class AnalyseCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name together keep tests apart that run at the same time
        // in separate processes.
        m_dir = fs::temp_directory_path() / ("stavon-cli-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown may have left a directory of the same name, as process
        // ids are used again. Its files must not be mistaken for this test's.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Only joins the names and creates nothing, so it can also give the path of a file that is
    // meant to be missing.
    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    // Saves a beam built by fill and returns its path.
    std::string BeamFile(const std::function<void(test::BeamBuilder&)>& fill, double length = kL)
    {
        test::BeamBuilder beam(length);
        // Set before fill runs, so that a test can call Section again for another stiffness while
        // the others keep kEI.
        beam.Section(2.1e8, 1e-4);
        fill(beam);
        // The counter gives beam0.stv, beam1.stv and so on, so a test that builds several beams
        // does not overwrite one that it still uses.
        const std::string path = PathOf("beam" + std::to_string(m_files++) + ".stv");
        // EXPECT and not ASSERT, because the fatal form returns without a value and cannot stand
        // in a function that returns a string.
        EXPECT_TRUE(ReplaceFileBytes(path, beam.Bytes()));
        return path;
    }

    static Outcome Analyse(std::vector<std::string> args)
    {
        // The command's name takes the place of argv[0], so the tests list only what follows it.
        // It has to be inserted before the pointers below are collected, as the insertion may move
        // the strings.
        args.insert(args.begin(), "analyse");
        std::vector<char*> argv;
        // The pointers refer to the strings' own buffers in args, which stays unchanged and alive
        // until the command returns. No null pointer closes the array, so the count alone bounds
        // it.
        for (std::string& a : args) argv.push_back(a.data());
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunAnalyseCommand(static_cast<int>(argv.size()), argv.data(), out, err);
        return {status, out.str(), err.str()};
    }

    static Json AnalyseJson(const std::string& path, std::vector<std::string> more = {})
    {
        // The path and --json go in front and the caller's options follow in their own order, so
        // an option such as --at stays next to its value.
        more.insert(more.begin(), {path, "--json"});
        const Outcome run = Analyse(more);
        // On an unexpected status the message shows the command's own error text. The test goes on
        // to parse whatever was printed.
        EXPECT_EQ(run.status, 0) << run.err;
        return Json::Parse(run.out);
    }

    fs::path m_dir;
    // Counts the beams saved by this test and serves only to number their files.
    int m_files = 0;
};

// Works for the supports that are placed by their position alone. Springs need stiffnesses as well
// and go through the builder directly.
template <class T>
void AddSupport(test::BeamBuilder& beam, double x)
{
    beam.Add(std::make_unique<T>(x));
}

void AddPoint(test::BeamBuilder& beam, double x, double p)
{
    beam.Point(x, p);
}

// The value comes before the length: (0.7, 1.0 / 7.0, 2.9) is a load of 1/7 kN/m that starts at
// 0.7 m and covers 2.9 m.
void AddBand(test::BeamBuilder& beam, double x, double q, double length)
{
    beam.Distributed(x, q, length);
}

// The moment is the bending moment at the support and not a couple with a sense of rotation. A
// clamp therefore has the same negative sign at either end of the beam, -P L for both cantilevers.
struct ExpectedReaction {
    double position;
    double force;
    double moment;
};

// One beam with its known results. The reactions are listed in the order in which the JSON must
// give them, here from left to right.
struct ClosedForm {
    const char* name;
    std::function<void(test::BeamBuilder&)> fill;
    std::vector<ExpectedReaction> reactions;
    // A negative position leaves out only the check of the place, as for the two equal spans,
    // where the maximum occurs twice. The value is still compared.
    double maxMoment, maxMomentAt;  // position checked when not negative
    double minMoment;
    // A negative position here leaves out the value as well as the place, so the overhang case can
    // put -1 in both.
    double maxDisplacement, maxDisplacementAt;  // checked when the position is not negative
};

// Agreement to 1e-9 of the largest magnitude involved.
void ExpectClose(double got, double expected, double scale, const char* what)
{
    // The floor keeps the tolerance above zero when the scale is 0. That still amounts to
    // demanding equality: with a least moment of 0, the support moments of a simply supported beam
    // may differ from 0 by no more than about 1e-309.
    EXPECT_NEAR(got, expected, 1e-9 * std::max(scale, 1e-300)) << what;
}

TEST_F(AnalyseCommand, AgreesWithClosedFormsOfTextbookBeams)
{
    const double q = 2.0;   // kN/m over the whole beam
    const double P = 10.0;  // kN
    // Needed for the propped cantilever. Its slope is zero where 8x^2 - 15Lx + 6L^2 = 0, and the
    // root inside the beam is x = L (15 - sqrt(33)) / 16, about 5.785 m from the clamp.
    const double s33 = std::sqrt(33.0);
    // The formulas stay in symbols so that they can be compared with a textbook. For the propped
    // cantilever they give a shear of zero at 5L/8 = 6.25 m and a moment there of 9 * 2 * 100 /
    // 128 = 14.0625 kNm, against -25 kNm at the clamp.
    const ClosedForm cases[] = {
        {"simply supported, uniform load",
         [&](test::BeamBuilder& d) { AddSupport<HingedSupport>(d, 0); AddSupport<RollerSupport>(d, kL); AddBand(d, 0, q, kL); },
         {{0, q * kL / 2, 0}, {kL, q * kL / 2, 0}},
         q * kL * kL / 8, kL / 2, 0.0,
         5 * q * std::pow(kL, 4) / (384 * kEI), kL / 2},
        {"cantilever clamped left, load at the free end",
         [&](test::BeamBuilder& d) { AddSupport<FixedSupport>(d, 0); AddPoint(d, kL, P); },
         {{0, P, -P * kL}},
         0.0, kL, -P * kL,
         P * std::pow(kL, 3) / (3 * kEI), kL},
        {"cantilever clamped right, load at the free end",
         [&](test::BeamBuilder& d) { AddSupport<FixedSupport>(d, kL); AddPoint(d, 0, P); },
         {{kL, P, -P * kL}},
         0.0, 0.0, -P * kL,
         P * std::pow(kL, 3) / (3 * kEI), 0.0},
        {"propped cantilever, uniform load",
         [&](test::BeamBuilder& d) { AddSupport<FixedSupport>(d, 0); AddSupport<RollerSupport>(d, kL); AddBand(d, 0, q, kL); },
         {{0, 5 * q * kL / 8, -q * kL * kL / 8}, {kL, 3 * q * kL / 8, 0}},
         9 * q * kL * kL / 128, 5 * kL / 8, -q * kL * kL / 8,
         q * std::pow(kL, 4) * (39 + 55 * s33) / (65536 * kEI), kL * (15 - s33) / 16},
        {"fixed at both ends, uniform load",
         [&](test::BeamBuilder& d) { AddSupport<FixedSupport>(d, 0); AddSupport<FixedSupport>(d, kL); AddBand(d, 0, q, kL); },
         {{0, q * kL / 2, -q * kL * kL / 12}, {kL, q * kL / 2, -q * kL * kL / 12}},
         q * kL * kL / 24, kL / 2, -q * kL * kL / 12,
         q * std::pow(kL, 4) / (384 * kEI), kL / 2},
        {"fixed at both ends, load in the middle",
         [&](test::BeamBuilder& d) { AddSupport<FixedSupport>(d, 0); AddSupport<FixedSupport>(d, kL); AddPoint(d, kL / 2, P); },
         {{0, P / 2, -P * kL / 8}, {kL, P / 2, -P * kL / 8}},
         P * kL / 8, kL / 2, -P * kL / 8,
         P * std::pow(kL, 3) / (192 * kEI), kL / 2},
        {"two equal spans, uniform load",
         [&](test::BeamBuilder& d) {
             // The end supports carry 3.75 kN each and the middle one 12.5 kN, together the 20 kN
             // of the load. The shear is zero at 1.875 m and, by symmetry, at 8.125 m, so either
             // place would be a right answer for the maximum.
             AddSupport<HingedSupport>(d, 0); AddSupport<HingedSupport>(d, kL / 2); AddSupport<RollerSupport>(d, kL);
             AddBand(d, 0, q, kL);
         },
         {{0, 3 * q * kL / 16, 0}, {kL / 2, 5 * q * kL / 8, 0}, {kL, 3 * q * kL / 16, 0}},
         9 * q * kL * kL / 512, -1.0, -q * kL * kL / 32,  // equal maxima at 3L/16 and 13L/16
         q * std::pow(kL / 2, 4) / (185.0 * kEI), -1.0},
        {"overhang with a load at its end and loads on both bearings",
         [&](test::BeamBuilder& d) {
             // The loads of 1 and 3 kN stand right on the supports: they must go into the
             // reactions without bending the beam. The left reaction is -10 * 2 / 8 + 1 = -1.5 kN,
             // so the beam pulls upwards there, and the right one is 12.5 + 3 = 15.5 kN.
             AddSupport<HingedSupport>(d, 0); AddSupport<RollerSupport>(d, 8); AddPoint(d, kL, P);
             AddPoint(d, 0, 1.0); AddPoint(d, 8, 3.0);
         },
         {{0, -P * 2 / 8 + 1.0, 0}, {8, P * kL / 8 + 3.0, 0}},
         0.0, 0.0, -2 * P,
         -1.0, -1.0},
    };
    for (const ClosedForm& c : cases) {
        SCOPED_TRACE(c.name);
        const Json result = AnalyseJson(BeamFile(c.fill));
        EXPECT_EQ(result["length"].number, kL);
        // Compared exactly, hence the product itself and not kEI: a product of rounded factors may
        // differ from 21000 in its last bit.
        EXPECT_EQ(result["EI"].number, 2.1e8 * 1e-4);

        const Json& reactions = result["reactions"];
        // Fatal, because the loop below indexes the parsed array by the expected count.
        ASSERT_EQ(reactions.items.size(), c.reactions.size());
        double forceScale = 0;
        // One scale for all reactions of the beam: the error of a small reaction is measured
        // against the largest, since they come from the same balance of forces.
        for (const auto& r : c.reactions) forceScale = std::max(forceScale, std::fabs(r.force));
        for (std::size_t i = 0; i < c.reactions.size(); ++i) {
            EXPECT_EQ(reactions[i]["position"].number, c.reactions[i].position);
            ExpectClose(reactions[i]["force"].number, c.reactions[i].force, forceScale, "force");
            // In these cases the support moments are either 0 or no larger than the beam's least
            // moment, so its magnitude serves as the scale.
            ExpectClose(reactions[i]["moment"].number, c.reactions[i].moment, std::fabs(c.minMoment), "moment");
        }

        const Json& moment = result["extrema"]["moment"];
        const double momentScale = std::max(std::fabs(c.maxMoment), std::fabs(c.minMoment));
        ExpectClose(moment["max"].number, c.maxMoment, momentScale, "max moment");
        ExpectClose(moment["min"].number, c.minMoment, momentScale, "min moment");
        // With a maximum of 0 the place is not unique: on the overhang the moment is zero at both
        // ends of the beam. Only a positive maximum has a place worth comparing.
        if (c.maxMoment != 0.0 && c.maxMomentAt >= 0.0) {
            EXPECT_NEAR(moment["max_at"].number, c.maxMomentAt, 1e-6);
        }

        if (c.maxDisplacementAt >= 0) {
            const Json& w = result["extrema"]["displacement"];
            ExpectClose(w["max"].number, c.maxDisplacement, c.maxDisplacement, "max displacement");
            EXPECT_NEAR(w["max_at"].number, c.maxDisplacementAt, 1e-6);
        }

        // Equilibrium: the reactions carry every load.
        double load = 0;
        // The loads are summed from the command's own list of objects, so this also checks that
        // the list is complete. A distributed load counts with value times length, 2 kN/m * 10 m =
        // 20 kN.
        for (const Json& o : result["objects"].items) {
            if (o["kind"].text == "PointLoad") load += o["value"].number;
            if (o["kind"].text == "LinearDistributedLoad") load += o["value"].number * o["length"].number;
        }
        double carried = 0;
        for (const Json& r : reactions.items) carried += r["force"].number;
        ExpectClose(carried, load, load, "equilibrium");
    }
}

// At a load the shear has two values, so a sample needs a rule: it belongs to the piece on the
// right. A position beyond the beam keeps its entry, with null for the results.
TEST_F(AnalyseCommand, SamplesTakeThePieceThatStartsAtTheirPosition)
{
    // The unit load in the middle gives figures that are easy to follow: a shear of 0.5 and -0.5,
    // a moment of 0.5 * 2.5 = 1.25 at 2.5 m and of P L / 4 = 2.5 under the load.
    const std::string path = BeamFile([](test::BeamBuilder& d) {
        AddSupport<HingedSupport>(d, 0);
        AddSupport<RollerSupport>(d, kL);
        AddPoint(d, 5, 1.0);
    });
    const Json result = AnalyseJson(path, {"--at", "0,2.5,5,10,12", "--pieces"});
    const Json& samples = result["samples"];
    // Five positions give five samples, the one outside the beam included. That keeps the samples
    // in step with the positions asked for.
    ASSERT_EQ(samples.items.size(), 5u);
    EXPECT_EQ(samples[0]["shear"].number, 0.5);
    EXPECT_EQ(samples[1]["moment"].number, 1.25);
    EXPECT_EQ(samples[2]["shear"].number, -0.5);  // the piece right of the load
    EXPECT_NEAR(samples[2]["moment"].number, 2.5, 1e-12);
    EXPECT_NEAR(samples[2]["displacement"].number, 1000.0 / (48 * kEI), 1e-15);
    EXPECT_EQ(samples[3]["shear"].number, -0.5);
    EXPECT_EQ(samples[4]["x"].number, 12.0);
    EXPECT_EQ(samples[4]["shear"].type, Json::Null);

    const Json& shear = result["pieces"]["shear"];
    ASSERT_EQ(shear.items.size(), 2u);
    EXPECT_EQ(shear[1]["start"].number, 5.0);
    // A piece has all five coefficients even though the shear is constant here, so a reader of the
    // JSON need not deal with shorter lists.
    EXPECT_EQ(shear[1]["k"].items.size(), 5u);
    EXPECT_EQ(result["pieces"]["displacement"].items.size(), 2u);
    // Both lists must be absent, not empty, when their option is not given.
    EXPECT_FALSE(AnalyseJson(path).Has("samples"));
    EXPECT_FALSE(AnalyseJson(path).Has("pieces"));
}

// The JSON carries the slope of every sample and the equilibrium sums; --csv writes the
// curves as the desktop program's export does.
TEST_F(AnalyseCommand, SlopeEquilibriumAndCsv)
{
    const std::string path = BeamFile([](test::BeamBuilder& d) {
        AddSupport<HingedSupport>(d, 0);
        AddSupport<RollerSupport>(d, kL);
        AddPoint(d, 5, 1.0);
    });
    const Json result = AnalyseJson(path, {"--at", "0,5,12"});
    // Slope of a simply supported beam under a middle load: P L^2 / (16 EI) at the ends, 0
    // under the load.
    EXPECT_NEAR(result["samples"][0]["slope"].number, kL * kL / (16 * kEI), 1e-15);
    EXPECT_NEAR(result["samples"][1]["slope"].number, 0.0, 1e-15);
    EXPECT_EQ(result["samples"][2]["slope"].type, Json::Null);
    EXPECT_NEAR(result["equilibrium"]["force"].number, 0.0, 1e-9);
    // The tolerance is that of the forces times the beam's length, as a force error acts with a
    // lever arm of up to kL.
    EXPECT_NEAR(result["equilibrium"]["moment"].number, 0.0, 1e-9 * kL);

    const Outcome csv = Analyse({path, "--csv", "2.5"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    Document doc;
    ASSERT_TRUE(doc.Load(path, nullptr));
    // Compared as whole text: the command must write the same bytes as CurvesCsv does for the same
    // file and step.
    EXPECT_EQ(csv.out, CurvesCsv(doc.Analysis(), 2.5));
    // A search backwards from position 0 can match only at the very start, so this means that the
    // output begins with the header.
    EXPECT_EQ(csv.out.rfind("x [m],shear force [kN],bending moment [kNm],slope [m/m],displacement [m]\n", 0), 0u);
    EXPECT_NE(csv.out.find("\n5,0.5,"), std::string::npos);   // left of the load
    EXPECT_NE(csv.out.find("\n5,-0.5,"), std::string::npos);  // right of it
}

TEST_F(AnalyseCommand, NumbersReadBackToTheSameDoubles)
{
    // 10/3, 0.1 and 1/7 have no finite binary form, so a number printed with too few digits reads
    // back as another double. The length puts the point load a mere 1e-9 m inside the end of the
    // beam, which tests close positions too.
    const std::string path = BeamFile([](test::BeamBuilder& d) {
        AddSupport<FixedSupport>(d, 0);
        AddPoint(d, 10.0 / 3.0, 0.1);
        AddBand(d, 0.7, 1.0 / 7.0, 2.9);
    }, 10.0 / 3.0 + 1e-9);
    Document doc;
    ASSERT_TRUE(doc.Load(path, nullptr));
    doc.RunAnalysis();
    const Json result = AnalyseJson(path, {"--pieces"});
    EXPECT_EQ(result["length"].number, doc.BeamLength());
    // Index 1 is the point load and index 2 the distributed one: the objects keep the order in
    // which the beam was built.
    EXPECT_EQ(result["objects"][1]["position"].number, 10.0 / 3.0);
    EXPECT_EQ(result["objects"][2]["value"].number, 1.0 / 7.0);
    const Json& pieces = result["pieces"]["displacement"];
    const auto& displacement = doc.Analysis().Displacement();
    // Fatal, as both lists are indexed together below. The comparison is then exact, bit for bit,
    // between the parsed text and an analysis run here on the same file.
    ASSERT_EQ(pieces.items.size(), displacement.size());
    for (std::size_t i = 0; i < displacement.size(); ++i) {
        EXPECT_EQ(pieces[i]["start"].number, displacement[i].Anfang);
        EXPECT_EQ(pieces[i]["k"][3].number, displacement[i].K3);
        EXPECT_EQ(pieces[i]["k"][4].number, displacement[i].K4);
    }
}

TEST_F(AnalyseCommand, TheTableShowsTheSameFigures)
{
    const Outcome run = Analyse({STAVON_SOURCE_DIR "/examples/example.stv", "--at", "5"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Reactions"), std::string::npos);
    EXPECT_NE(run.out.find("FixedSupport"), std::string::npos);
    EXPECT_NE(run.out.find("Extrema"), std::string::npos);
    EXPECT_NE(run.out.find("3.125"), std::string::npos);  // the roller's share of 10 kN, rounded
    // The unrounded reaction must not show: the table cuts it to 3.125.
    EXPECT_EQ(run.out.find("3.125000000000001"), std::string::npos);
    // The list of pieces belongs to --pieces, which was not given.
    EXPECT_EQ(run.out.find("Pieces"), std::string::npos);
    EXPECT_TRUE(run.err.empty());
}

// The table rounds the results as the results pane does, and rounding noise reads 0; the
// JSON keeps every digit.
TEST_F(AnalyseCommand, TheTableRoundsAndTheJsonKeepsFullPrecision)
{
    // Hinged at 0, roller at 8: 10 kN at 3 m and 5 kN/m from 2 to 6 m.
    const std::string path = BeamFile([](test::BeamBuilder& d) {
        // By hand: the loads are 10 + 5 * 4 = 30 kN, the roller carries (10 * 3 + 20 * 4) / 8 =
        // 13.75 kN and the hinged support the other 16.25 kN. The shear is zero at 3.25 m, where
        // the moment is 16.25 * 3.25 - 10 * 0.25 - 5 * 1.25^2 / 2 = 46.40625 kNm.
        AddSupport<HingedSupport>(d, 0.0);
        AddSupport<RollerSupport>(d, 8.0);
        AddPoint(d, 3.0, 10.0);
        AddBand(d, 2.0, 5.0, 4.0);
    }, 8.0);
    const Outcome table = Analyse({path, "--at", "0,8"});
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_NE(table.out.find("HingedSupport  16.25"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("RollerSupport  13.75"), std::string::npos) << table.out;
    // 46.40625 rounded to four significant digits.
    EXPECT_NE(table.out.find("46.41"), std::string::npos) << table.out;
    // No number with more than 4 significant digits among the results, no exponent.
    const std::string results = table.out.substr(table.out.find("Reactions"));
    // The text was cut at the first heading of the results, since the beam's own data above it are
    // not rounded. A run of nines or zeros would betray a rounding error printed in full.
    EXPECT_EQ(results.find("e-"), std::string::npos) << results;
    EXPECT_EQ(results.find("99999"), std::string::npos) << results;
    EXPECT_EQ(results.find("00000"), std::string::npos) << results;
    // The displacement at the supports is rounding noise: 0.
    const std::string values = table.out.substr(table.out.find("Values"));
    // The row for 8 m takes the shear of the last piece, which is the roller's reaction with a
    // negative sign.
    EXPECT_NE(values.find("\n  8      -13.75 "), std::string::npos) << values;
    EXPECT_NE(values.find(" 0\n"), std::string::npos) << values;

    const Json json = AnalyseJson(path);
    EXPECT_EQ(json["extrema"]["moment"]["max"].number, 46.40625);
    // "16.25" has five characters. The force must therefore either be that number exactly or show
    // further digits, which a rounded output would have lost.
    EXPECT_EQ(JsonNumber(json["reactions"][0]["force"].number).size() > 5 ||
                  json["reactions"][0]["force"].number == 16.25,
              true);
}

// --units writes the table in another set of units, positions of --at included; kN-m is the
// table as it always was and --json ignores the option.
TEST_F(AnalyseCommand, TheTableInTheChosenUnits)
{
    // Hinged at 0, roller at 8: 10 kN at 3 m and 5 kN/m from 2 to 6 m.
    const std::string path = BeamFile([](test::BeamBuilder& d) {
        AddSupport<HingedSupport>(d, 0.0);
        AddSupport<RollerSupport>(d, 8.0);
        AddPoint(d, 3.0, 10.0);
        AddBand(d, 2.0, 5.0, 4.0);
    }, 8.0);
    // The positions and the pieces are asked for as well, so that the comparison of the two
    // outputs covers these parts of the table too.
    const Outcome plain = Analyse({path, "--at", "0,8", "--pieces"});
    const Outcome model = Analyse({path, "--at", "0,8", "--pieces", "--units", "kN-m"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(model.out, plain.out);

    // 8 m is 26.246719160104987 ft; 16.25 kN is 3.653 kip, 13.75 kN 3.091 kip, 46.41 kNm
    // 34.23 kip-ft.
    const Outcome imperial = Analyse({path, "--at", "0,26.246719160104987", "--units", "kip-ft"});
    ASSERT_EQ(imperial.status, 0) << imperial.err;
    const std::string& t = imperial.out;
    // The beam's own data are converted with all their digits, while the results further down are
    // rounded to four. Inertia has a unit of its own, in^4, next to lengths in feet.
    EXPECT_NE(t.find("Beam: length 26.246719160104988 ft, E 30457.924923343937 ksi, I 240.250961002883 in^4"), std::string::npos) << t;
    EXPECT_NE(t.find("position [ft]  kind           force [kip]  moment [kip-ft]"), std::string::npos) << t;
    EXPECT_NE(t.find("HingedSupport  3.653"), std::string::npos) << t;
    EXPECT_NE(t.find("RollerSupport  3.091"), std::string::npos) << t;
    EXPECT_NE(t.find("bending moment [kip-ft]"), std::string::npos) << t;
    EXPECT_NE(t.find("34.23"), std::string::npos) << t;
    EXPECT_NE(t.find("displacement [in]"), std::string::npos) << t;
    // The point load's place, its value and the distributed load's value: 3 m, 10 kN and 5 kN/m
    // after conversion, again with full digits as they are input and not results.
    EXPECT_NE(t.find(" 9.84251968503937 "), std::string::npos) << t;
    EXPECT_NE(t.find(" 2.248089430997105 kip\n"), std::string::npos) << t;
    EXPECT_NE(t.find(" 0.34260882928395875 kip/ft\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\n  26.246719160104988  -3.091 "), std::string::npos) << t;
    // No part of the table may stay in the old units, which a single overlooked label would show.
    EXPECT_EQ(t.find("kN"), std::string::npos) << t;

    const Outcome millimetres = Analyse({path, "--units", "N-mm"});
    ASSERT_EQ(millimetres.status, 0) << millimetres.err;
    EXPECT_NE(millimetres.out.find("HingedSupport  16250"), std::string::npos) << millimetres.out;
    // 46.40625 kNm are 46406250 N mm, and four significant digits make that 46410000. Large
    // figures are filled up with zeros and not written with an exponent.
    EXPECT_NE(millimetres.out.find("46410000"), std::string::npos) << millimetres.out;

    const Outcome json = Analyse({path, "--json"});
    const Outcome jsonImperial = Analyse({path, "--json", "--units", "kip-ft"});
    // The whole output is compared, so the option may change neither a number nor a unit name in
    // the JSON.
    EXPECT_EQ(jsonImperial.out, json.out);

    // The CSV in those units, its step in their length unit: every 2 ft, the load's place
    // (9.84251968503937 ft) twice; kN-m is the CSV as it always was.
    EXPECT_EQ(Analyse({path, "--csv", "0.5", "--units", "kN-m"}).out, Analyse({path, "--csv", "0.5"}).out);
    // The loads begin or end at 2, 3 and 6 m, which are 6.56, 9.84 and 19.69 ft. None of them
    // falls on a multiple of 2 ft, so each adds two rows of its own to the steps from 2 to 26 ft,
    // and the end at 26.25 ft adds one more.
    const Outcome csv = Analyse({path, "--csv", "2", "--units", "kip-ft"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out.rfind("x [ft],shear force [kip],bending moment [kip-ft],slope [rad],displacement [in]\n0,", 0), 0u)
        << csv.out;
    EXPECT_NE(csv.out.find("\n2,3.653"), std::string::npos) << csv.out;  // 16.25 kN
    EXPECT_NE(csv.out.find("\n26.246719160104988,"), std::string::npos) << csv.out;
    // The header, 0, the 13 steps, three boundaries twice, the end.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 1 + 1 + 13 + 6 + 1) << csv.out;
    // 8 m are 8000 mm, which this step would cut into 8e10 rows. That counts as wrong usage, and
    // the message names the step in the chosen unit.
    const Outcome tooFine = Analyse({path, "--csv", "1e-7", "--units", "N-mm"});
    EXPECT_EQ(tooFine.status, 1);
    EXPECT_NE(tooFine.err.find("the step 1e-07 mm gives too many rows"), std::string::npos) << tooFine.err;

    const Outcome wrong = Analyse({path, "--units", "kN"});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.err.find("--units takes kN-m, N-mm, kip-ft or kip-in, not \"kN\""), std::string::npos) << wrong.err;
    // The option is last here and has no value to take.
    EXPECT_EQ(Analyse({path, "--units"}).status, 1);
}

// A displacement beyond a tenth of the length is a result the linear theory does not
// stand behind: the JSON's warnings and the table say so; a stiff beam has none.
TEST_F(AnalyseCommand, ALargeDisplacementCarriesAWarning)
{
    // Section is called for the second time here, after BeamFile's own call, and the later inertia
    // must win, or the soft beam would be as stiff as the others.
    auto beam = [&](double inertia) {
        return BeamFile([inertia](test::BeamBuilder& d) {
            d.Section(2.1e8, inertia);
            AddSupport<HingedSupport>(d, 0.0);
            AddSupport<RollerSupport>(d, kL);
            AddBand(d, 0.0, 10.0, kL);
        });
    };
    // 5 q L^4 / (384 E I): 0.062 m for I = 1e-4 m^4, 1.24 m for 5e-6 m^4.
    const Json stiff = AnalyseJson(beam(1e-4));
    EXPECT_TRUE(stiff["warnings"].items.empty());
    const Json soft = AnalyseJson(beam(5e-6));
    ASSERT_EQ(soft["warnings"].items.size(), 1u);
    EXPECT_EQ(soft["warnings"][0].text, kLargeDisplacementWarning);
    const Outcome table = Analyse({beam(5e-6)});
    // A warning is not a failure: the results are printed and the status stays 0.
    EXPECT_EQ(table.status, 0);
    EXPECT_NE(table.out.find(std::string("Warning: ") + kLargeDisplacementWarning), std::string::npos) << table.out;
    EXPECT_EQ(Analyse({beam(1e-4)}).out.find("Warning"), std::string::npos);
}

TEST_F(AnalyseCommand, HelpExplainsTheOptionsAndTheExitStatuses)
{
    // Help that was asked for is a result, so it goes to the normal output with status 0, unlike
    // the usage text that follows a mistake.
    for (const char* flag : {"--help", "-h"}) {
        const Outcome run = Analyse({flag});
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.err.empty());
        for (const char* word : {"--json", "--pieces", "--at", "--csv", "Exit status", "0 done", "1 wrong usage",
                                 "2 the file", "3 the beam cannot be analysed"}) {
            EXPECT_NE(run.out.find(word), std::string::npos) << word;
        }
    }
}

// The program's own words: --version, and a --help that says what each option does and
// what each exit status means; anything else it does not know is wrong usage.
TEST(StavonCliProgram, VersionAndHelp)
{
    // Starts the built program through the shell and returns its exit status with its normal
    // output.
    auto run = [](const std::string& args) {
        // The error output is dropped, so the text compared below is what the program wrote to its
        // normal output alone.
        const std::string command = std::string(STAVON_CLI_PATH) + " " + args + " 2>/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string output;
        char buffer[256];
        while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
        // pclose waits for the program and returns a wait status, from which the macros below take
        // the exit status. If the pipe could not be opened or the program was ended by a signal,
        // the result is -1, which matches no expected status.
        const int status = pipe != nullptr ? ::pclose(pipe) : -1;
        return std::make_pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, output);
    };
    const auto [versionStatus, version] = run("--version");
    EXPECT_EQ(versionStatus, 0);
    // The comparison covers the whole output, so nothing may be printed beside the one line.
    EXPECT_EQ(version, "stavon-cli " STAVON_VERSION_TEXT "\n");
    const auto [helpStatus, help] = run("--help");
    EXPECT_EQ(helpStatus, 0);
    for (const char* word : {"analyse", "render", "--json", "--pieces", "--at", "--csv", "--size", "--show", "--version",
                             "Exit status", "0  done", "1  wrong usage", "2  a file cannot be read",
                             "3  the beam cannot be analysed"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
    EXPECT_EQ(run("--verbose").first, 1);
    // Without any command the program has nothing to do, and that is wrong usage, not a request
    // for help.
    EXPECT_EQ(run("").first, 1);
}

TEST_F(AnalyseCommand, WrongUsageExitsWith1)
{
    const std::string good = STAVON_SOURCE_DIR "/examples/example.stv";
    // What follows the command's name in each run: no file or two files, unknown options, options
    // without a value, and values that are not usable. "nan" and "1e400" look like numbers but
    // give no finite double, and "0.5m" has text left after its number. --csv and --json exclude
    // each other.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--json"},
        {good, good},
        {good, "--verbose"},
        {good, "--at"},
        {good, "--at", "1,,2"},
        {good, "--at", "1;2"},
        {good, "--at", "nan"},
        {good, "--at", "1e400"},
        {good, "--at="},
        {good, "--csv"},
        {good, "--csv", "0"},
        {good, "--csv", "-1"},
        {good, "--csv", "0.5m"},
        {good, "--csv", "0.5", "--json"},
    };
    for (const auto& args : cases) {
        const Outcome run = Analyse(args);
        EXPECT_EQ(run.status, 1) << testing::PrintToString(args);
        EXPECT_NE(run.err.find("usage: stavon-cli analyse"), std::string::npos);
        // The usage text belongs on the error output alone, so that a script reading the normal
        // output gets nothing to misread.
        EXPECT_TRUE(run.out.empty());
    }
    // The counterpart to the cases above: the form with an equals sign is accepted once it has a
    // value, and --json goes together with --pieces.
    EXPECT_EQ(Analyse({good, "--at=1,2", "--json", "--pieces"}).status, 0);
}

TEST_F(AnalyseCommand, UnreadableFilesExitWith2AndTheFileMessage)
{
    std::vector<std::uint8_t> example;
    ASSERT_TRUE(ReadFileBytes(STAVON_SOURCE_DIR "/examples/example.stv", &example));
    // A single missing byte at the end must be enough for the file to be refused.
    example.pop_back();
    ASSERT_TRUE(ReplaceFileBytes(PathOf("truncated.stv"), example));
    ASSERT_TRUE(ReplaceFileBytes(PathOf("text.stv"), std::vector<std::uint8_t>(40, 'x')));

    // This file holds the shortened bytes too. The message about permission expected below thus
    // shows that the file was not judged by its contents.
    ASSERT_TRUE(ReplaceFileBytes(PathOf("locked.stv"), example));
    fs::permissions(PathOf("locked.stv"), fs::perms::none);
    const bool root = ::geteuid() == 0;  // root reads whatever the permissions say

    // The file's name, the reading's message and why.
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {PathOf("truncated.stv"), "Unexpected file format. This is not a beam file: unexpected contents at byte "},
        {PathOf("text.stv"), "Unexpected file format. This is not a beam file: unexpected contents at byte "},
        {PathOf("missing.stv"), "Failed to open document. The file does not exist."},
        {m_dir.string(), "Failed to open document. This is a folder, not a file."},
        {PathOf("locked.stv"), root ? "" : "Failed to open document. There is no permission to read the file."},
    };
    for (const Case& c : cases) {
        // An empty message marks the case that cannot be tested: for root the locked file would
        // open after all.
        if (c.message.empty()) continue;
        for (const char* format : {"--json", "--pieces"}) {
            const Outcome run = Analyse({c.path, format});
            EXPECT_EQ(run.status, 2) << c.path;
            const std::string expected = "stavon-cli analyse: " + c.path + ": " + c.message;
            // The number of the byte is not fixed here. The test asks for the known beginning, a
            // digit right after it and a full stop with a line break at the end.
            if (c.message.ends_with("byte ")) {  // then the byte where reading stopped
                EXPECT_EQ(run.err.rfind(expected, 0), 0u) << run.err;
                EXPECT_TRUE(run.err.ends_with(".\n") && std::isdigit(static_cast<unsigned char>(run.err[expected.size()])))
                    << run.err;
            } else {
                EXPECT_EQ(run.err, expected + "\n");
            }
            EXPECT_TRUE(run.out.empty());
        }
    }
    // Gives the owner access again before TearDown removes the directory.
    fs::permissions(PathOf("locked.stv"), fs::perms::owner_all);
}

TEST_F(AnalyseCommand, BeamsThatCannotBeAnalysedExitWith3)
{
    // The text in what is more than a label: the loop looks for "stiffness" and "singular" in it
    // to choose the notice to expect. Renaming a case can therefore drop a check without a
    // failure.
    struct Case {
        const char* what;
        std::function<void(test::BeamBuilder&)> fill;
        double length;
        int status;
    } cases[] = {
        {"no support", [](test::BeamBuilder& d) { AddPoint(d, 5, 1); }, kL, 3},
        {"one hinged support", [](test::BeamBuilder& d) { AddSupport<HingedSupport>(d, 0); }, kL, 3},
        {"two roller supports", [](test::BeamBuilder& d) { AddSupport<RollerSupport>(d, 0); AddSupport<RollerSupport>(d, 5); }, kL, 3},
        {"hinged and roller", [](test::BeamBuilder& d) { AddSupport<HingedSupport>(d, 0); AddSupport<RollerSupport>(d, 5); }, kL, 0},
        {"one fixed support", [](test::BeamBuilder& d) { AddSupport<FixedSupport>(d, 0); }, kL, 0},
        {"no length", [](test::BeamBuilder& d) { AddSupport<FixedSupport>(d, 0); }, 0.0, 3},
        {"negative length", [](test::BeamBuilder& d) { AddSupport<FixedSupport>(d, 0); }, -4.0, 3},
        {"hinged and roller sharing a place",
         [](test::BeamBuilder& d) { AddSupport<HingedSupport>(d, 0); AddSupport<RollerSupport>(d, 5e-7); AddPoint(d, 5, 1); },
         kL, 3},
        {"a system the solver finds singular",
         [](test::BeamBuilder& d) { AddSupport<HingedSupport>(d, 0); AddSupport<RollerSupport>(d, 1e300); AddPoint(d, 5, 1); },
         1e300, 3},
        {"no stiffness", [](test::BeamBuilder& d) { d.Section(0.0, 1e-4); AddSupport<FixedSupport>(d, 0); }, kL, 3},
        {"negative stiffness", [](test::BeamBuilder& d) { d.Section(2.1e8, -1e-4); AddSupport<FixedSupport>(d, 0); }, kL, 3},
    };
    // The two cases with status 0 mark the border: a hinged support with a roller, or one clamp,
    // is enough to hold a beam, even without a load. A hinged support alone lets it turn, and a
    // roller only 5e-7 m away from it does not count as a second place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome run = Analyse({BeamFile(c.fill, c.length)});
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.status == 3) {
            EXPECT_NE(run.err.find("cannot be analysed"), std::string::npos);
            if (std::string(c.what).find("stiffness") != std::string::npos) {
                EXPECT_NE(run.err.find("The beam's stiffness must be positive."), std::string::npos);
            }
            if (std::string(c.what).find("singular") != std::string::npos) {
                EXPECT_NE(run.err.find("The beam cannot stand: it needs more supports."), std::string::npos);
            }
            // The refusal must come before anything is written, so that no half of a table can
            // pass for a result.
            EXPECT_TRUE(run.out.empty());
        }
    }
    // A file of zero bytes is a beam without supports.
    ASSERT_TRUE(ReplaceFileBytes(PathOf("empty.stv"), {}));
    EXPECT_EQ(Analyse({PathOf("empty.stv")}).status, 3);
}

// A load holding a number that is not finite in any of its fields (value, place, length,
// start or end) is never left out silently: every output form exits 3 with the notice.
TEST_F(AnalyseCommand, LoadsWithNumbersThatAreNotFiniteExitWith3)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case spoils one field of one load and leaves the others finite. The argument order is
    // place, value, length for Distributed and place, length, start, end for Varying.
    const struct {
        const char* what;
        std::function<void(test::BeamBuilder&)> load;
    } cases[] = {
        {"point load of infinite value", [=](test::BeamBuilder& d) { d.Point(5.0, inf); }},
        {"point load of NaN value", [=](test::BeamBuilder& d) { d.Point(5.0, nan); }},
        {"point load at NaN", [=](test::BeamBuilder& d) { d.Point(nan, 1.0); }},
        {"point load at -inf", [=](test::BeamBuilder& d) { d.Point(-inf, 1.0); }},
        {"uniform load of infinite value", [=](test::BeamBuilder& d) { d.Distributed(2.0, inf, 3.0); }},
        {"uniform load at NaN", [=](test::BeamBuilder& d) { d.Distributed(nan, 1.0, 3.0); }},
        {"uniform load of NaN length", [=](test::BeamBuilder& d) { d.Distributed(2.0, 1.0, nan); }},
        {"uniform load of infinite length", [=](test::BeamBuilder& d) { d.Distributed(2.0, 1.0, inf); }},
        {"varying load at inf", [=](test::BeamBuilder& d) { d.Varying(inf, 2.0, 1.0, 2.0); }},
        {"varying load of NaN length", [=](test::BeamBuilder& d) { d.Varying(2.0, nan, 1.0, 2.0); }},
        {"varying load of NaN start", [=](test::BeamBuilder& d) { d.Varying(2.0, 3.0, nan, 2.0); }},
        {"varying load of infinite end", [=](test::BeamBuilder& d) { d.Varying(2.0, 3.0, 1.0, -inf); }},
        {"point moment of NaN value", [=](test::BeamBuilder& d) { d.Moment(5.0, nan); }},
        {"point moment at inf", [=](test::BeamBuilder& d) { d.Moment(inf, 1.0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The beam around the bad load is sound and has a finite load as well. Without the bad one
        // it would give believable results with status 0, which is the silent omission that this
        // test guards against.
        const std::string path = BeamFile([&](test::BeamBuilder& d) {
            AddSupport<HingedSupport>(d, 0.0);
            AddSupport<RollerSupport>(d, kL);
            AddPoint(d, 4.0, 10.0);
            c.load(d);
        });
        // Table, JSON, CSV and the table with pieces and samples: each form of output must refuse
        // with the same words.
        for (std::vector<std::string> args : {std::vector<std::string>{path}, {path, "--json"}, {path, "--csv", "0.5"},
                                              {path, "--pieces", "--at", "5"}}) {
            const Outcome run = Analyse(args);
            EXPECT_EQ(run.status, 3) << testing::PrintToString(args);
            EXPECT_EQ(run.err, "stavon-cli analyse: the beam cannot be analysed: A load's value or place is not a finite number.\n");
            EXPECT_TRUE(run.out.empty());
        }
    }
}

// The new objects in the JSON with their fields, in file order; the springs among the
// reactions with their force k w and the jump of the moment; displacement pieces under the
// varying load with six coefficients, all others with five.
TEST_F(AnalyseCommand, NewObjectsInTheJson)
{
    // The varying load runs from 1 to 6 m and rises from 2 to 6 kN/m, so it weighs (2 + 6) / 2 * 5
    // = 20 kN. The hinge at 4 m lies under it, and the moment at 8.5 m adds no force to the
    // balance.
    const std::string path = BeamFile([](test::BeamBuilder& d) {
        d.Spring(0.0, 4000.0, 1500.0);
        d.InnerHinge(4.0);
        d.Spring(7.0, 2500.0, 0.0);
        AddSupport<RollerSupport>(d, 10.0);
        d.Varying(1.0, 5.0, 2.0, 6.0);
        d.Moment(8.5, -3.0);
    });
    // The positions are those of the two springs, so that each force can be compared with the
    // displacement at the same place.
    const Json result = AnalyseJson(path, {"--pieces", "--at", "0,7"});
    const Json& objects = result["objects"];
    ASSERT_EQ(objects.items.size(), 6u);
    EXPECT_EQ(objects[0]["kind"].text, "SpringSupport");
    EXPECT_EQ(objects[0]["stiffness"].number, 4000.0);
    EXPECT_EQ(objects[0]["rotational_stiffness"].number, 1500.0);
    EXPECT_EQ(objects[1]["kind"].text, "Hinge");
    EXPECT_EQ(objects[1]["position"].number, 4.0);
    // A hinge carries no load and no stiffness, so the JSON gives it no value field, not even one
    // of 0.
    EXPECT_FALSE(objects[1].Has("value"));
    EXPECT_EQ(objects[4]["kind"].text, "VaryingDistributedLoad");
    EXPECT_EQ(objects[4]["length"].number, 5.0);
    EXPECT_EQ(objects[4]["start"].number, 2.0);
    EXPECT_EQ(objects[4]["end"].number, 6.0);
    EXPECT_EQ(objects[5]["kind"].text, "PointMoment");
    EXPECT_EQ(objects[5]["value"].number, -3.0);

    const Json& reactions = result["reactions"];
    ASSERT_EQ(reactions.items.size(), 3u);  // no reaction at the hinge
    EXPECT_EQ(reactions[0]["kind"].text, "SpringSupport");
    const Json& samples = result["samples"];
    ExpectClose(reactions[0]["force"].number, 4000.0 * samples[0]["displacement"].number, 10.0, "force of the spring at 0");
    // Nothing lies to the left of 0, so the jump of the moment there is the moment itself.
    ExpectClose(reactions[0]["moment"].number, samples[0]["moment"].number, 10.0, "moment of the spring at 0");
    // Without this, a spring that ignored its rotational stiffness would pass the comparison above
    // with 0 on both sides.
    EXPECT_NE(reactions[0]["moment"].number, 0.0);
    ExpectClose(reactions[1]["force"].number, 2500.0 * samples[1]["displacement"].number, 10.0, "force of the spring at 7");
    ExpectClose(reactions[1]["moment"].number, 0.0, 10.0, "no rotational stiffness at 7");
    double sum = 0.0;
    for (const Json& r : reactions.items) sum += r["force"].number;
    ExpectClose(sum, 20.0, 20.0, "the reactions carry the 20 kN of the varying load");

    std::size_t six = 0;
    for (const Json& piece : result["pieces"]["displacement"].items) {
        const double start = piece["start"].number;
        // The small margins allow for boundaries that are off by a rounding error. A piece that
        // starts just below 6 still counts as unloaded, and one just below 1 as loaded.
        const bool loaded = start >= 1.0 - 1e-9 && start < 6.0 - 1e-9;
        EXPECT_EQ(piece["k"].items.size(), loaded ? 6u : 5u) << "piece at " << start;
        six += piece["k"].items.size() == 6u;
    }
    EXPECT_EQ(six, 2u);  // 1 to 4 and 4 to 6: the hinge cuts the load
    // One degree more is needed for the displacement only: under a load that varies linearly the
    // shear is of degree 2, the moment of degree 3 and the displacement of degree 5.
    for (const char* curve : {"shear", "moment"}) {
        for (const Json& piece : result["pieces"][curve].items) EXPECT_EQ(piece["k"].items.size(), 5u);
    }

    const Outcome table = Analyse({path, "--pieces"});
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_NE(table.out.find("stiffness 4000 kN/m, rotational stiffness 1500 kNm/rad"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("start value 2 kN/m, end value 6 kN/m"), std::string::npos);
    EXPECT_NE(table.out.find("-3 kNm"), std::string::npos);
    // The table states the degree for each curve, so the longer formula stands for the
    // displacement while the shorter one must still appear for the other two.
    EXPECT_NE(table.out.find("k0 + k1 t + ... + k5 t^5"), std::string::npos);
    EXPECT_NE(table.out.find("k0 + k1 t + ... + k4 t^4"), std::string::npos);  // shear and moment
}

// Mechanisms of hinges and springs, springs outside their rule and a couple on a hinge: the
// program itself exits with 3 and the notice, and writes no curves.
TEST_F(AnalyseCommand, MechanismsExitWith3AndTheNotice)
{
    // In turn: a beam on two supports that folds at its inner hinge, a beam on one spring that can
    // turn about it, a spring of negative stiffness, and a moment placed right on a hinge, which
    // cannot pass it on to either side.
    const std::vector<std::function<void(test::BeamBuilder&)>> beams = {
        [](test::BeamBuilder& d) { AddSupport<HingedSupport>(d, 0); d.InnerHinge(5.0); AddSupport<RollerSupport>(d, 10); AddPoint(d, 3, 1); },
        [](test::BeamBuilder& d) { d.Spring(5.0, 1000.0, 0.0); AddPoint(d, 3, 1); },
        [](test::BeamBuilder& d) { AddSupport<HingedSupport>(d, 0); AddSupport<RollerSupport>(d, 10); d.Spring(5.0, -1.0, 0.0); },
        [](test::BeamBuilder& d) { AddSupport<FixedSupport>(d, 0); d.InnerHinge(4.0); AddSupport<RollerSupport>(d, 10); d.Moment(4.0, 2.0); },
    };
    for (std::size_t i = 0; i < beams.size(); ++i) {
        SCOPED_TRACE("beam " + std::to_string(i));
        const std::string path = BeamFile(beams[i]);
        for (const char* format : {"--json", "--pieces"}) {
            // The path is quoted for the shell. Both outputs go into one pipe, so the exact
            // comparison below also shows that no curves were written before or after the notice.
            const std::string command = std::string(STAVON_CLI_PATH) + " analyse '" + path + "' " + format + " 2>&1";
            FILE* pipe = ::popen(command.c_str(), "r");
            ASSERT_NE(pipe, nullptr);
            std::string output;
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
            const int status = ::pclose(pipe);
            // A program ended by a signal has no exit status to compare, so the test stops here in
            // that case.
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 3);
            EXPECT_EQ(output, "stavon-cli analyse: the beam cannot be analysed: The beam cannot stand: it needs more supports.\n");
        }
    }
}

}  // namespace
}  // namespace stavon
