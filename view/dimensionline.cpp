#include "view/dimensionline.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numeric>

#include "document/document.h"
#include "document/kinddescription.h"
#include "document/objectcast.h"
#include "document/shownunits.h"
#include "document/unit.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"
#include "platform/numbertext.h"

namespace stavon {

namespace {

// A tick reaches this many pixels above and below the line.
constexpr int kTickHalf = 4;
// A label's top stands this many pixels below the line; the second row one text height
// plus kRowGap lower.
constexpr int kLabelDrop = 6;
constexpr int kRowGap = 1;
// Pixels kept free between two labels of one row: about a character, so that two numbers
// never read as one.
constexpr int kLabelGap = 6;
// The unit stands this many pixels right of the line's end, as a diagram's unit does.
constexpr int kUnitGap = 12;

// A place in the shown unit, to at most three decimals: "0", "2.5", "3.333", "2500".
std::string PlaceText(double metres)
{
    double shown = FromModel(metres, ShownUnits().Of(Quantity::Position));
    if (std::fabs(shown) < 1e15) shown = std::round(shown * 1000.0) / 1000.0;
    return NumberText(shown + 0.0);  // + 0.0: never "-0"
}

int RankOf(const KindDescription& kind)
{
    return kind.IsLoad() ? 2 : 1;
}

}  // namespace

std::vector<DimensionMark> DimensionMarks(const Document& document)
{
    const double length = document.BeamLength();
    std::vector<DimensionMark> marks;
    if (!(length > 0.0) || !std::isfinite(length)) return marks;
    auto add = [&](double x, int rank) {
        if (std::isfinite(x) && x >= 0.0 && x <= length) marks.push_back({x, PlaceText(x), rank});
    };
    add(0.0, 0);
    add(length, 0);
    for (const auto& object : document.Objects()) {
        const KindDescription* kind = object ? object->Description() : nullptr;
        if (kind == nullptr || kind->fields.empty()) continue;
        // A kind's first field is its position; a spread load's "length" gives its right end.
        const double position = kind->fields[0].get(*object);
        add(position, RankOf(*kind));
        const int lengthField = kind->FieldIndex("length");
        if (lengthField >= 0) add(position + kind->fields[lengthField].get(*object), RankOf(*kind));
    }
    std::stable_sort(marks.begin(), marks.end(),
                     [](const DimensionMark& a, const DimensionMark& b) { return a.x < b.x; });
    // Neighbours that read the same are one mark, of the highest rank among them.
    std::vector<DimensionMark> merged;
    for (DimensionMark& mark : marks) {
        if (!merged.empty() && merged.back().text == mark.text) {
            merged.back().rank = std::min(merged.back().rank, mark.rank);
        } else {
            merged.push_back(std::move(mark));
        }
    }
    return merged;
}

std::vector<int> StaggerLabels(const std::vector<LabelSpan>& spans, int gap)
{
    std::vector<std::size_t> order(spans.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (spans[a].rank != spans[b].rank) return spans[a].rank < spans[b].rank;
        return spans[a].left < spans[b].left;
    });
    // Each row: the placed labels by left edge (left -> right), which never overlap.
    std::map<long long, long long> rows[2];
    auto fits = [gap](const std::map<long long, long long>& row, long long left, long long right) {
        auto next = row.lower_bound(left);
        if (next != row.end() && next->first < right + gap) return false;
        if (next != row.begin() && std::prev(next)->second + gap > left) return false;
        return true;
    };
    std::vector<int> placed(spans.size(), -1);
    for (std::size_t i : order) {
        const long long left = spans[i].left;
        const long long right = std::max<long long>(spans[i].right, left);
        for (int r = 0; r < 2; ++r) {
            if (fits(rows[r], left, right)) {
                rows[r][left] = right;
                placed[i] = r;
                break;
            }
        }
    }
    return placed;
}

void DrawDimensionLine(CDC* dc, const Document& document, int x0, int y, double s)
{
    const std::vector<DimensionMark> marks = DimensionMarks(document);
    if (marks.empty()) return;
    const int xR = AddDevice(x0, TruncToDevice(document.BeamLength() * s));
    dc->MoveTo(x0, y);
    dc->LineTo(AddDevice(xR, 1), y);

    std::vector<LabelSpan> spans;
    std::vector<int> columns;
    int textHeight = 0;
    for (const DimensionMark& mark : marks) {
        const int column = AddDevice(x0, TruncToDevice(mark.x * s));
        columns.push_back(column);
        dc->MoveTo(column, AddDevice(y, -kTickHalf));
        dc->LineTo(column, AddDevice(y, kTickHalf + 1));
        const CSize extent = dc->GetTextExtent(mark.text);
        textHeight = std::max(textHeight, extent.cy);
        const int left = AddDevice(column, -(extent.cx / 2));
        spans.push_back({left, AddDevice(left, extent.cx), mark.rank});
    }

    const std::vector<int> rows = StaggerLabels(spans, kLabelGap);
    const unsigned previousAlign = dc->SetTextAlign(TA_LEFT | TA_TOP);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (rows[i] < 0) continue;
        const int top = AddDevice(y, kLabelDrop + rows[i] * (textHeight + kRowGap));
        dc->TextOut(spans[i].left, top, marks[i].text);
    }
    const std::string unit = "[" + std::string(ShownUnits().Of(Quantity::Position).symbol) + "]";
    dc->TextOut(AddDevice(xR, kUnitGap), AddDevice(y, -(dc->GetTextExtent(unit).cy / 2)), unit);
    dc->SetTextAlign(previousAlign);
}

}  // namespace stavon
