#include "document/labelrows.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_map>

namespace stavon {

namespace {

// Probes of a row before the remaining labels get rows of their own.
constexpr long long kProbeBudget = 1LL << 22;

// The placed labels of one row that can collide with later ones, start -> end. Labels are
// placed widest first, so a later label collides exactly when it overlaps one of these
// (closed ranges); the ranges of a row are therefore disjoint and a point lies in at most
// one. Labels of negative width never collide with later ones and are not kept here.
using Row = std::map<double, double>;

bool RowHolds(const Row& row, double point)
{
    auto it = row.upper_bound(point);
    if (it == row.begin()) return false;
    --it;
    return point <= it->second;
}

}  // namespace

int ArrangeLabelRows(std::span<const LabelExtent> extents, std::vector<int>* rows)
{
    rows->assign(extents.size(), 0);
    std::vector<std::size_t> order(extents.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return extents[a].width > extents[b].width; });

    std::vector<Row> rowRanges;  // rowRanges[k - 1] is row k
    // For a point: every row below this one is known to hold it (rows only fill up).
    std::unordered_map<double, int> firstOpenRow;
    long long probes = 0;
    int rowCount = 1;

    for (std::size_t index : order) {
        const double s = extents[index].start;
        const double e = s + extents[index].width;
        int& openAtStart = firstOpenRow.try_emplace(s, 1).first->second;
        int& openAtEnd = firstOpenRow.try_emplace(e, 1).first->second;

        int k = std::max(openAtStart, openAtEnd);
        for (;;) {
            if (k > static_cast<int>(rowRanges.size())) break;  // an empty row
            if (probes > kProbeBudget) {
                k = static_cast<int>(rowRanges.size()) + 1;
                break;
            }
            probes += 2;
            const Row& row = rowRanges[static_cast<std::size_t>(k - 1)];
            const bool holdsStart = RowHolds(row, s);
            const bool holdsEnd = RowHolds(row, e);
            if (!holdsStart && !holdsEnd) break;
            if (holdsStart && k == openAtStart) ++openAtStart;
            if (holdsEnd && k == openAtEnd) ++openAtEnd;
            ++k;
        }

        (*rows)[index] = k;
        rowCount = std::max(rowCount, k);
        if (extents[index].width >= 0.0) {
            if (k > static_cast<int>(rowRanges.size())) rowRanges.resize(static_cast<std::size_t>(k));
            rowRanges[static_cast<std::size_t>(k - 1)].emplace(s, e);
            if (k == openAtStart) ++openAtStart;
            if (k == openAtEnd) ++openAtEnd;
        }
    }
    return rowCount;
}

}  // namespace stavon
