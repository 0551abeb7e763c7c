#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "document/document.h"
#include "document/fixedsupport.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/rollersupport.h"
#include "tests/support/recordingdc.h"

namespace stavon {
namespace {

using test::RecordingDC;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

template <class T>
std::unique_ptr<ObjectCast> Support(double position)
{
    auto s = std::make_unique<T>();
    s->m_position = position;
    return s;
}

std::unique_ptr<ObjectCast> Point(double position, double value)
{
    auto p = std::make_unique<PointLoad>();
    p->m_position = position;
    p->m_value = value;
    return p;
}

std::unique_ptr<ObjectCast> Band(double position, double value, double length)
{
    auto d = std::make_unique<LinearDistributedLoad>();
    d->m_position = position;
    d->m_value = value;
    d->m_length = length;
    return d;
}

LoadCast& LoadAt(Document& doc, std::size_t i)
{
    return dynamic_cast<LoadCast&>(*doc.m_objects.at(i));
}

TEST(Document, StartsWithTheDefaultsAndThePendingLength)
{
    Document doc(NewBeamRequest{7.5, true});
    EXPECT_EQ(doc.m_beamLength, 7.5);
    EXPECT_EQ(doc.m_elasticity, 2.1e8);
    EXPECT_EQ(doc.m_inertia, 8.36e-5);
    EXPECT_EQ(doc.m_area, 0.00538);
    EXPECT_TRUE(doc.m_objects.empty());
    EXPECT_EQ(doc.m_selection, nullptr);
    EXPECT_FALSE(doc.IsModified());
    const PropertiesValues shown = doc.GetProperties();
    EXPECT_DOUBLE_EQ(shown.elasticity, 210000.0);
    EXPECT_DOUBLE_EQ(shown.inertia, 8360.0);
    EXPECT_DOUBLE_EQ(shown.area, 53.8);
    EXPECT_EQ(Document().m_beamLength, 10.0);
}

TEST(Document, OnNewDocumentResetsTheRequestAndReturnsItsAcceptedFlag)
{
    for (bool accepted : {true, false}) {
        NewBeamRequest request{7.5, accepted};
        Document doc(request);
        EXPECT_EQ(doc.OnNewDocument(request), accepted);
        EXPECT_EQ(doc.m_beamLength, 7.5);
        EXPECT_EQ(request.m_newBeamLength, 10.0);
        EXPECT_TRUE(request.m_newBeamAccepted);
    }
}

struct AddCase {
    const char* what;
    std::vector<std::unique_ptr<ObjectCast> (*)()> present;
    std::unique_ptr<ObjectCast> (*candidate)();
    bool accepted;
};

TEST(Document, AddObjectRefusesASecondSupportAtOnePlaceOnly)
{
    const AddCase cases[] = {
        {"hinged 5e-7 from a roller", {[] { return Support<RollerSupport>(3.0); }},
         [] { return Support<HingedSupport>(3.0000005); }, false},
        {"hinged 2e-6 from a roller", {[] { return Support<RollerSupport>(3.0); }},
         [] { return Support<HingedSupport>(3.000002); }, true},
        {"roller where a right fixed support stands", {[] { return Support<FixedSupport>(10.0); }},
         [] { return Support<RollerSupport>(10.0); }, false},
        {"right fixed support where a roller stands", {[] { return Support<RollerSupport>(10.0); }},
         [] { return Support<FixedSupport>(10.0); }, false},
        {"second point load at one place", {[] { return Point(4.0, 1.0); }}, [] { return Point(4.0, 2.0); }, true},
        {"load on a support", {[] { return Support<HingedSupport>(4.0); }}, [] { return Point(4.0, 2.0); }, true},
        {"support where a load stands", {[] { return Band(4.0, 1.0, 1.0); }},
         [] { return Support<HingedSupport>(4.0); }, true},
        {"support beside an empty entry", {[]() -> std::unique_ptr<ObjectCast> { return nullptr; }},
         [] { return Support<HingedSupport>(4.0); }, true},
        {"a base-class object at a support's place", {[] { return Support<HingedSupport>(0.0); }},
         [] { return std::unique_ptr<ObjectCast>(new SupportCast); }, true},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc;
        for (auto make : c.present) doc.m_objects.push_back(make());
        const std::size_t before = doc.m_objects.size();
        EXPECT_EQ(doc.AddObject(c.candidate()), c.accepted);
        EXPECT_EQ(doc.m_objects.size(), before + (c.accepted ? 1 : 0));
        EXPECT_EQ(doc.IsModified(), c.accepted);
    }
    Document doc;
    EXPECT_FALSE(doc.AddObject(nullptr));
}

TEST(Document, DeleteSelectionRemovesTheSelectedObject)
{
    Document doc;
    doc.AddObject(Support<HingedSupport>(0.0));
    doc.AddObject(Point(5.0, 1.0));
    doc.SetModified(false);
    EXPECT_FALSE(doc.DeleteSelection());
    EXPECT_FALSE(doc.IsModified());

    doc.m_selection = doc.m_objects[1].get();
    EXPECT_FALSE(doc.IsModified());  // selecting is no change of the beam
    EXPECT_TRUE(doc.DeleteSelection());
    EXPECT_EQ(doc.m_selection, nullptr);
    ASSERT_EQ(doc.m_objects.size(), 1u);
    EXPECT_EQ(doc.m_objects[0]->ClassName(), "HingedSupport");
    EXPECT_TRUE(doc.IsModified());
}

TEST(Document, OnlyChangesOfTheBeamMarkItModified)
{
    Document doc;
    doc.AddObject(Support<FixedSupport>(0.0));
    doc.AddObject(Point(5.0, 1.0));
    doc.SetModified(false);
    RecordingDC dc;
    doc.ArrangeLoadLevels(&dc, 10.0);
    doc.RunAnalysis();
    doc.m_selection = doc.m_objects[0].get();
    doc.UpdateAllViews();
    EXPECT_FALSE(doc.AddObject(Support<HingedSupport>(0.0)));
    EXPECT_FALSE(doc.SetProperties(doc.GetProperties()));
    EXPECT_FALSE(doc.SetProperties({210000.0, 8360.0, 53.8}));  // as the dialog reads its own text
    EXPECT_FALSE(doc.IsModified());

    EXPECT_TRUE(doc.SetProperties({210000.0, 8360.0, 20.0}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_area, 0.002);
    EXPECT_EQ(doc.m_elasticity, 2.1e8);
    EXPECT_EQ(doc.m_inertia, 8.36e-5);
}

TEST(Document, PropertiesCommandTakesTheDialogValuesOnOkAndUpdatesViewsAlways)
{
    Document doc;
    int updates = 0;
    doc.AddUpdateListener([&] { ++updates; });

    doc.OnEditProperties([](PropertiesValues& v) {
        v.elasticity = 1.0;
        return false;  // Cancel
    });
    EXPECT_EQ(doc.m_elasticity, 2.1e8);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(updates, 1);

    doc.OnEditProperties([](PropertiesValues& v) {
        EXPECT_DOUBLE_EQ(v.elasticity, 210000.0);
        v.elasticity = 70000.0;
        v.inertia = 1e4;
        v.area = -1.0;  // any sign and size is taken
        return true;
    });
    EXPECT_EQ(doc.m_elasticity, 7e7);
    EXPECT_EQ(doc.m_inertia, 1e-4);
    EXPECT_EQ(doc.m_area, -1e-4);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(updates, 2);
}

TEST(Document, UpdateAllViewsCallsTheListenersRegisteredAtThatMoment)
{
    Document doc;
    std::vector<int> calls;
    int second = 0;
    doc.AddUpdateListener([&] {
        calls.push_back(1);
        doc.RemoveUpdateListener(second);
    });
    second = doc.AddUpdateListener([&] { calls.push_back(2); });
    const int third = doc.AddUpdateListener([&] { calls.push_back(3); });
    doc.RemoveUpdateListener(third);
    doc.UpdateAllViews();
    EXPECT_EQ(calls, std::vector<int>{1});
}

// ArrangeLoadLevels with the recording context: 7 units per label character, 10 units per
// metre, so a point load with value "1.00" at x m has the extent [10x - 9, 10x + 26].
TEST(Document, ArrangeLoadLevelsWithoutLoadsReturnsOne)
{
    Document doc;
    doc.AddObject(Support<HingedSupport>(0.0));
    doc.m_objects.push_back(nullptr);
    RecordingDC dc;
    EXPECT_EQ(doc.ArrangeLoadLevels(&dc, 10.0), 1);
}

TEST(Document, ArrangeLoadLevelsPutsOverlappingLabelsInRowsWidestFirst)
{
    struct Case {
        const char* what;
        std::vector<std::unique_ptr<ObjectCast> (*)()> loads;
        std::vector<int> levels;
        int rows;
    } cases[] = {
        {"overlapping: the wider gets row 1", {[] { return Point(1.0, 1.0); }, [] { return Band(0.0, 1.0, 2.0); }}, {2, 1}, 2},
        {"disjoint: both in row 1", {[] { return Point(1.0, 1.0); }, [] { return Point(5.0, 1.0); }}, {1, 1}, 1},
        {"touching ends overlap", {[] { return Point(1.0, 1.0); }, [] { return Point(4.5, 1.0); }}, {1, 2}, 2},
        {"just apart", {[] { return Point(1.0, 1.0); }, [] { return Point(4.6, 1.0); }}, {1, 1}, 1},
        {"equal widths: earlier first", {[] { return Point(1.0, 1.0); }, [] { return Point(1.0, 2.0); }}, {1, 2}, 2},
        {"three in a heap, a gap fills row 1",
         {[] { return Point(1.0, 1.0); }, [] { return Point(2.0, 1.0); }, [] { return Point(8.0, 1.0); },
          [] { return Band(0.0, 1.0, 3.0); }},
         {2, 3, 1, 1},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc;
        doc.AddObject(Support<HingedSupport>(0.0));
        for (auto make : c.loads) doc.AddObject(make());
        for (std::size_t i = 1; i < doc.m_objects.size(); ++i) LoadAt(doc, i).m_level = 9;  // reset first
        RecordingDC dc;
        EXPECT_EQ(doc.ArrangeLoadLevels(&dc, 10.0), c.rows);
        std::vector<int> levels;
        for (std::size_t i = 1; i < doc.m_objects.size(); ++i) levels.push_back(LoadAt(doc, i).m_level);
        EXPECT_EQ(levels, c.levels);
    }
}

TEST(Document, ArrangeLoadLevelsIgnoresTheLoadBaseClass)
{
    Document doc;
    auto base = std::make_unique<LoadCast>();
    base->m_level = 5;
    doc.m_objects.push_back(std::move(base));
    doc.AddObject(Point(1.0, 1.0));
    RecordingDC dc;
    EXPECT_EQ(doc.ArrangeLoadLevels(&dc, 10.0), 1);
    EXPECT_EQ(LoadAt(doc, 0).m_level, 5);
    EXPECT_EQ(LoadAt(doc, 1).m_level, 1);
}

void ExpectPiece(const CVerlaufsstueck& p, std::vector<double> expected)
{
    const double got[] = {p.Anfang, p.Stuecklaenge, p.K0, p.K1, p.K2, p.K3, p.K4};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_NEAR(got[i], expected[i], 1e-9 + 1e-6 * std::fabs(expected[i])) << "field " << i;
    }
}

// E I = 21000 kNm^2 for the results below.
void UseTextbookSection(Document& doc)
{
    doc.m_elasticity = 2.1e8;
    doc.m_inertia = 1e-4;
}

TEST(Document, RunAnalysisCopiesTheCurvesFromLeftToRight)
{
    Document doc;
    UseTextbookSection(doc);
    doc.AddObject(Support<HingedSupport>(0.0));
    doc.m_objects.push_back(nullptr);
    doc.AddObject(Support<RollerSupport>(10.0));
    doc.AddObject(Band(0.0, 1.0, 10.0));
    ASSERT_TRUE(doc.RunAnalysis());
    ASSERT_EQ(doc.m_shearForce.size(), 1u);
    ExpectPiece(doc.m_shearForce[0], {0, 10, 5, -1, 0, 0, 0});
    ExpectPiece(doc.m_bendingMoment[0], {0, 10, 0, 5, -0.5, 0, 0});
    ExpectPiece(doc.m_displacement[0], {0, 10, 0, 0.001984127, 0, -0.00003968254, 0.000001984127});

    Document point;
    UseTextbookSection(point);
    point.AddObject(Support<HingedSupport>(0.0));
    point.AddObject(Support<HingedSupport>(10.0));
    point.AddObject(Point(5.0, 1.0));
    point.RunAnalysis();
    ASSERT_EQ(point.m_shearForce.size(), 2u);
    ASSERT_EQ(point.m_bendingMoment.size(), 2u);
    ASSERT_EQ(point.m_displacement.size(), 2u);
    ExpectPiece(point.m_shearForce[0], {0, 5, 0.5, 0, 0, 0, 0});
    ExpectPiece(point.m_shearForce[1], {5, 5, -0.5, 0, 0, 0, 0});
    ExpectPiece(point.m_bendingMoment[1], {5, 5, 2.5, -0.5, 0, 0, 0});

    Document cantilever;
    UseTextbookSection(cantilever);
    cantilever.AddObject(Support<FixedSupport>(0.0));
    cantilever.AddObject(Point(10.0, 1.0));
    cantilever.RunAnalysis();
    ASSERT_EQ(cantilever.m_displacement.size(), 1u);
    ExpectPiece(cantilever.m_displacement[0], {0, 10, 0, 0, 0.0002380952, -0.000007936508, 0});
    // A second run replaces the curves.
    cantilever.RunAnalysis();
    EXPECT_EQ(cantilever.m_shearForce.size(), 1u);
}

TEST(Document, RunAnalysisLeavesOutObjectsWithNonFiniteNumbers)
{
    auto base = [](Document& doc) {
        UseTextbookSection(doc);
        doc.AddObject(Support<HingedSupport>(0.0));
        doc.AddObject(Support<HingedSupport>(10.0));
        doc.AddObject(Band(2.0, 3.0, 4.0));
        doc.AddObject(Point(7.0, 5.0));
    };
    Document clean;
    base(clean);
    clean.RunAnalysis();

    Document hostile;
    base(hostile);
    hostile.m_objects.push_back(Support<FixedSupport>(kNaN));
    hostile.m_objects.push_back(Support<HingedSupport>(kInf));
    hostile.m_objects.push_back(Support<RollerSupport>(-kInf));
    hostile.m_objects.push_back(Point(kNaN, 1.0));
    hostile.m_objects.push_back(Point(5.0, kInf));
    hostile.m_objects.push_back(Band(kNaN, 1.0, 1.0));
    hostile.m_objects.push_back(Band(1.0, kNaN, 1.0));
    hostile.m_objects.push_back(Band(1.0, 1.0, kInf));
    hostile.RunAnalysis();

    ASSERT_EQ(hostile.m_shearForce.size(), clean.m_shearForce.size());
    for (std::size_t i = 0; i < clean.m_shearForce.size(); ++i) {
        EXPECT_EQ(hostile.m_shearForce[i].K0, clean.m_shearForce[i].K0);
        EXPECT_EQ(hostile.m_displacement[i].K4, clean.m_displacement[i].K4);
    }
    ASSERT_EQ(clean.m_shearForce.size(), 4u);
    EXPECT_NEAR(clean.m_shearForce[0].K0, 8.7, 1e-9);
}

TEST(Document, RunAnalysisOfABeamWithoutUsableLengthGivesNoCurves)
{
    for (double length : {0.0, -10.0, kNaN, kInf, -kInf}) {
        Document doc(NewBeamRequest{length, true});
        doc.AddObject(Support<FixedSupport>(0.0));
        doc.AddObject(Point(1.0, 1.0));
        EXPECT_TRUE(doc.RunAnalysis());
        EXPECT_TRUE(doc.m_shearForce.empty());
        EXPECT_TRUE(doc.m_displacement.empty());
    }
}

// Enormous, tiny and negative numbers anywhere: analysis and arrangement finish (the test
// has a time limit) and keep the three curves in step.
TEST(Document, HostileNumbersNeitherCrashNorHang)
{
    const double values[] = {1e308, -1e308, -5.0, 0.0, 5e-7, 1e-320, 1e20, 12.0, kNaN, kInf};
    const double lengths[] = {10.0, 1e308, 1e-300, 1e20};
    for (double length : lengths) {
        for (double a : values) {
            for (double b : values) {
                SCOPED_TRACE(testing::Message() << length << " " << a << " " << b);
                Document doc(NewBeamRequest{length, true});
                doc.m_objects.push_back(Support<FixedSupport>(a));
                doc.m_objects.push_back(Support<HingedSupport>(b));
                doc.m_objects.push_back(Support<RollerSupport>(length));
                doc.m_objects.push_back(Point(a, b));
                doc.m_objects.push_back(Point(b, a));
                doc.m_objects.push_back(Band(a, b, a));
                doc.m_objects.push_back(Band(b, 1.0, b));
                doc.m_objects.push_back(Band(0.0, a, length));
                EXPECT_TRUE(doc.RunAnalysis());
                EXPECT_EQ(doc.m_shearForce.size(), doc.m_bendingMoment.size());
                EXPECT_EQ(doc.m_shearForce.size(), doc.m_displacement.size());
                RecordingDC dc;
                for (double scale : {1.0, 1e300, -2.0}) {
                    const int rows = doc.ArrangeLoadLevels(&dc, scale);
                    EXPECT_GE(rows, 1);
                    EXPECT_LE(rows, 5);
                }
            }
        }
    }
    for (double e : {0.0, -1.0, kInf, kNaN}) {
        Document doc;
        doc.m_elasticity = e;
        doc.AddObject(Support<HingedSupport>(0.0));
        doc.AddObject(Support<HingedSupport>(10.0));
        doc.AddObject(Band(0.0, 1.0, 10.0));
        EXPECT_TRUE(doc.RunAnalysis());
    }
}

}  // namespace
}  // namespace stavon
