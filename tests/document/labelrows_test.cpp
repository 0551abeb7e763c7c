/*
 * Checks how labels are spread over rows so that labels which meet end up in different rows. A
 * slow reference placement gives the expected answer for thousands of small random sets, and the
 * row count and each label's row must both match it. Two large sets, one of identical labels and
 * one of nested ones, have answers known beforehand and are checked without the reference.
 */
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "document/labelrows.h"

namespace stavon {
namespace {

// The row arrangement done the plain way: pick the widest unplaced label (the earliest of
// equal ones), try rows 1, 2, ... against every placed label with the end-point test.
int PlainArrangement(const std::vector<LabelExtent>& extents, std::vector<int>* rows)
{
    // Row 0 marks a label as not yet placed; real rows start at 1. An empty list still gives one
    // row.
    rows->assign(extents.size(), 0);
    int rowCount = 1;
    for (;;) {
        int pick = -1;
        for (std::size_t i = 0; i < extents.size(); ++i) {
            if ((*rows)[i] != 0) continue;
            if (pick < 0 || extents[i].width > extents[static_cast<std::size_t>(pick)].width) pick = static_cast<int>(i);
        }
        if (pick < 0) return rowCount;
        const double s = extents[static_cast<std::size_t>(pick)].start;
        const double d = extents[static_cast<std::size_t>(pick)].width;
        int k = 1;
        for (;; ++k) {
            bool collides = false;
            for (std::size_t j = 0; j < extents.size(); ++j) {
                if (static_cast<int>(j) == pick || (*rows)[j] != k) continue;
                const double s2 = extents[j].start;
                const double e2 = s2 + extents[j].width;
                // Both ends count as inside, so a label from 10 to 15 meets one from 0 to 10. For
                // widths of 0 or more, testing the new label's ends is enough because placed
                // labels are at least as wide.
                if ((s2 <= s && s <= e2) || (s2 <= s + d && s + d <= e2)) collides = true;
            }
            if (!collides) break;
        }
        (*rows)[static_cast<std::size_t>(pick)] = k;
        rowCount = std::max(rowCount, k);
    }
}

TEST(LabelRows, AgreesWithThePlainArrangementOnRandomLabels)
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round) {
        const int n = 1 + static_cast<int>(random() % 30);
        const int span = 1 + static_cast<int>(random() % 200);
        std::vector<LabelExtent> extents;
        for (int i = 0; i < n; ++i) {
            // The remainder is unsigned, so it is cast before 20 is taken off. Starts run from -20
            // to span - 21.
            const double start = static_cast<double>(static_cast<int>(random() % span) - 20);
            // Mostly positive widths, some zero and some negative (negative lengths in files).
            const double width = static_cast<double>(static_cast<int>(random() % 60) - 8);
            extents.push_back({start, width});
        }
        std::vector<int> expected;
        std::vector<int> got;
        const int expectedRows = PlainArrangement(extents, &expected);
        ASSERT_EQ(ArrangeLabelRows(extents, &got), expectedRows) << "round " << round;
        ASSERT_EQ(got, expected) << "round " << round;
    }
}

TEST(LabelRows, ManyLabelsAtOnePlaceAreStackedQuickly)
{
    std::vector<LabelExtent> extents(100000, LabelExtent{0.0, 40.0});
    std::vector<int> rows;
    // Equal widths are placed in input order, so label i gets row i + 1.
    EXPECT_EQ(ArrangeLabelRows(extents, &rows), 100000);
    EXPECT_EQ(rows.front(), 1);
    EXPECT_EQ(rows.back(), 100000);
}

TEST(LabelRows, NestedLabelsBeyondTheProbeBudgetStillNeverShareARow)
{
    // Each label lies inside all wider ones, so every row is tried for every label.
    const int n = 6000;
    std::vector<LabelExtent> extents;
    // Label i ends at 2n - i: the first covers 0 to 12000, the second 1 to 11999.
    for (int i = 0; i < n; ++i) extents.push_back({static_cast<double>(i), static_cast<double>(2 * (n - i))});
    std::vector<int> rows;
    const int rowCount = ArrangeLabelRows(extents, &rows);
    EXPECT_EQ(rowCount, n);
    std::vector<bool> used(n + 1, false);
    for (int r : rows) {
        // These range checks stop the test before a bad row could index outside the flags.
        ASSERT_GE(r, 1);
        ASSERT_LE(r, n);
        EXPECT_FALSE(used[static_cast<std::size_t>(r)]);
        used[static_cast<std::size_t>(r)] = true;
    }
}

}  // namespace
}  // namespace stavon
