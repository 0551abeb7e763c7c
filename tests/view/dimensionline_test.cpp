#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/shownunits.h"
#include "document/unitsystem.h"
#include "tests/support/beambuilder.h"
#include "tests/support/recordingdc.h"
#include "view/dimensionline.h"

namespace stavon {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class UnitsShown {
public:
    explicit UnitsShown(const UnitSystem& units) { SetShownUnits(units); }
    ~UnitsShown() { SetShownUnits(UnitSystem()); }
};

struct Mark {
    std::string text;
    int rank;
    bool operator==(const Mark&) const = default;
};
void PrintTo(const Mark& m, std::ostream* os)
{
    *os << m.text << "/" << m.rank;
}

std::vector<Mark> MarksOf(const test::BeamBuilder& beam)
{
    Document document;
    beam.LoadInto(document);
    std::vector<Mark> marks;
    for (const DimensionMark& m : DimensionMarks(document)) marks.push_back({m.text, m.rank});
    return marks;
}

// Every kind of object gives its places: the ends rank 0, supports and hinges 1, load ends 2;
// a place two objects share is one mark of the higher rank; what is not finite or lies off
// the beam is left out.
TEST(DimensionLine, MarksTheEndsSupportsHingesAndLoadEndsEachOnce)
{
    const test::BeamBuilder beam = test::BeamBuilder(10.0)
                                       .Fixed(0.0)
                                       .Roller(4.0)
                                       .InnerHinge(6.0)
                                       .Hinged(8.0)
                                       .Spring(10.0, 1000.0, 0.0)
                                       .Point(8.0, 20.0)
                                       .Point(2.5, -15.0)
                                       .Distributed(1.0, 5.0, 2.0)
                                       .Varying(5.0, 2.5, 2.0, 8.0)
                                       .Moment(10.0 / 3.0, 10.0);
    EXPECT_EQ(MarksOf(beam), (std::vector<Mark>{{"0", 0},
                                                 {"1", 2},
                                                 {"2.5", 2},
                                                 {"3", 2},
                                                 {"3.333", 2},
                                                 {"4", 1},
                                                 {"5", 2},
                                                 {"6", 1},
                                                 {"7.5", 2},
                                                 {"8", 1},
                                                 {"10", 0}}));

    EXPECT_EQ(MarksOf(test::BeamBuilder(10.0).Hinged(0.0).Roller(10.0).Point(kNaN, 1.0).Point(12.0, 1.0)),
              (std::vector<Mark>{{"0", 0}, {"10", 0}}));
    // Places that read the same in the shown unit are one mark.
    EXPECT_EQ(MarksOf(test::BeamBuilder(10.0).Hinged(0.0).Roller(10.0).Point(5.0, 1.0).Point(5.0001, 1.0)),
              (std::vector<Mark>{{"0", 0}, {"5", 2}, {"10", 0}}));
    const UnitsShown millimetres(UnitSystem::OfPreset(UnitPreset::NewtonMillimetre));
    EXPECT_EQ(MarksOf(test::BeamBuilder(10.0).Hinged(0.0).Roller(10.0).Point(2.5, 1.0)),
              (std::vector<Mark>{{"0", 0}, {"2500", 2}, {"10000", 0}}));
}

// True when no two placed labels of one row come within gap pixels of each other.
bool RowsKeepTheirGap(const std::vector<LabelSpan>& spans, const std::vector<int>& rows, int gap)
{
    for (std::size_t i = 0; i < spans.size(); ++i) {
        for (std::size_t j = i + 1; j < spans.size(); ++j) {
            if (rows[i] < 0 || rows[i] != rows[j]) continue;
            if (spans[i].left < spans[j].right + gap && spans[j].left < spans[i].right + gap) return false;
        }
    }
    return true;
}

TEST(DimensionLine, StaggersLabelsThatWouldCloseUpAndLeavesOutWhatFindsNoRoom)
{
    const struct {
        const char* name;
        std::vector<LabelSpan> spans;
        std::vector<int> rows;
    } cases[] = {
        {"apart", {{0, 10, 2}, {16, 26, 2}, {40, 50, 1}}, {0, 0, 0}},
        {"closer than the gap", {{0, 10, 2}, {15, 25, 2}}, {0, 1}},
        {"three on one place", {{0, 10, 2}, {2, 12, 2}, {4, 14, 2}}, {0, 1, -1}},
        // The beam's ends and the supports are placed before the loads, wherever they are.
        {"an end before a load", {{0, 20, 2}, {10, 30, 0}, {12, 32, 1}}, {-1, 0, 1}},
        {"a support before loads", {{0, 10, 2}, {5, 15, 1}, {10, 20, 2}}, {1, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StaggerLabels(c.spans, 6), c.rows);
    }

    // Many labels crowded on a short line: every row keeps the gap, and the ends stand.
    std::vector<LabelSpan> crowd;
    unsigned seed = 12345;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int left = int(seed >> 16) % 600;
        crowd.push_back({left, left + 7 + int(seed >> 8) % 20, i < 2 ? 0 : 1 + int(seed % 2)});
    }
    const std::vector<int> rows = StaggerLabels(crowd, 6);
    EXPECT_TRUE(RowsKeepTheirGap(crowd, rows, 6));
    EXPECT_EQ(rows[0], 0);
    EXPECT_GE(rows[1], 0);
    EXPECT_GT(std::count(rows.begin(), rows.end(), -1), 0);
    EXPECT_GT(std::count(rows.begin(), rows.end(), 1), 0);
}

// The line, its ticks and its labels as drawn: the beam's length at the given height, a tick
// 4 pixels up and down at each mark, the texts centred under the ticks in two rows, the unit
// right of the end.
TEST(DimensionLine, DrawsTheLineTicksLabelsAndUnit)
{
    Document document;
    test::BeamBuilder(10.0).Hinged(0.0).Roller(10.0).Point(2.5, 1.0).Point(2.6, 1.0).LoadInto(document);
    test::RecordingDC dc;
    DrawDimensionLine(&dc, document, 100, 106, 60.0);

    using Segment = test::RecordingDC::Segment;
    const std::vector<Segment>& segments = dc.segments;
    EXPECT_NE(std::find(segments.begin(), segments.end(), Segment{100, 106, 701, 106}), segments.end());
    for (int column : {100, 250, 256, 700}) {
        EXPECT_NE(std::find(segments.begin(), segments.end(), Segment{column, 102, column, 111}), segments.end())
            << column;
    }
    // RecordingDC text: 7 pixels a character, 13 high; rows 6 and 6 + 14 below the line.
    using Text = test::RecordingDC::Text;
    const unsigned align = TA_LEFT | TA_TOP;
    EXPECT_EQ(dc.texts, (std::vector<Text>{{100 - 3, 112, align, "0"},
                                           {250 - 10, 112, align, "2.5"},
                                           {256 - 10, 126, align, "2.6"},
                                           {700 - 7, 112, align, "10"},
                                           {712, 106 - 6, align, "[m]"}}));
}

// A beam crowded with loads: the labels of each row keep their gap, the ends are labelled,
// and what finds no room is left out.
TEST(DimensionLine, ACrowdedBeamKeepsItsLabelsApart)
{
    test::BeamBuilder beam(10.0);
    beam.Hinged(0.0).Roller(10.0);
    for (int i = 1; i < 100; ++i) beam.Point(i * 0.1, 1.0);
    Document document;
    beam.LoadInto(document);
    test::RecordingDC dc;
    DrawDimensionLine(&dc, document, 100, 106, 60.0);

    std::vector<LabelSpan> spans;
    std::vector<int> rows;
    for (const test::RecordingDC::Text& text : dc.texts) {
        if (text.text == "[m]") continue;
        ASSERT_TRUE(text.y == 112 || text.y == 126) << text.y;
        spans.push_back({text.x, text.x + test::RecordingDC::kCharWidth * int(text.text.size()), 2});
        rows.push_back(text.y == 112 ? 0 : 1);
    }
    EXPECT_TRUE(RowsKeepTheirGap(spans, rows, 6));
    EXPECT_LT(spans.size(), std::size_t{101});
    auto shown = [&](const std::string& label) {
        return std::any_of(dc.texts.begin(), dc.texts.end(), [&](const auto& t) { return t.text == label; });
    };
    EXPECT_TRUE(shown("0") && shown("10"));
}

}  // namespace
}  // namespace stavon
