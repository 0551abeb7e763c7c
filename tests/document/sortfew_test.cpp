// The small sort puts every value where std::sort puts it, bit for bit, also values that do
// not compare (NaN) and zeros of both signs.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "document/sortfew.h"

namespace stavon {
namespace {

TEST(SortFew, OrdersAsTheStandardSortDoesForUpToSixteenValues)
{
    const double pool[] = {0.0, -0.0, 1.0, -1.0, 2.5, 1e300, -1e-300, std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 1.0, 3.0};
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pool) - 1);
    for (int round = 0; round < 20000; ++round) {
        const int count = static_cast<int>(random() % 17);
        std::vector<double> mine(static_cast<std::size_t>(count));
        for (double& v : mine) v = pool[pick(random)];
        std::vector<double> theirs = mine;
        SortFew(mine.data(), count);
        std::sort(theirs.begin(), theirs.end());
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(mine[static_cast<std::size_t>(i)]),
                      std::bit_cast<std::uint64_t>(theirs[static_cast<std::size_t>(i)]))
                << "round " << round << ", place " << i;
        }
    }
}

}  // namespace
}  // namespace stavon
