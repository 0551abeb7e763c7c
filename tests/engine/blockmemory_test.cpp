#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/blockmemory.h"
#include "engine/ctraeger.h"

namespace stavon {
namespace {

// A big analysis leaves at most the capped reserve behind on its thread.
TEST(BlockMemory, ABigAnalysisLeavesOnlyTheCappedReserveBehind)
{
    {
        CTraeger t;
        const int spans = 30000;
        t.Laenge = spans * 2.0;
        t.EI = 21000.0;
        for (int i = 0; i <= spans; ++i) t.AuflagerEinfuegen(i * 2.0);
        for (int i = 0; i < spans; ++i) {
            t.PunktLastEinfuegen(i * 2.0 + 0.5, 1.0);
            t.GleichLastEinfuegen(i * 2.0 + 1.0, 2.0, 0.5);
        }
        t.Berechnen();
        EXPECT_EQ(t.Querkraftverlauf.Anzahl(), 4 * spans);
    }
    EXPECT_LE(KeptBlockBytes(), kKeptBytes + kLargeBlock);
}

// A block given back serves the next request of its size; large blocks start on a huge-page
// boundary; while a reuse scope is open, blocks beyond the cap are kept and trimmed when it
// closes.
TEST(BlockMemory, BlocksAreReusedAlignedAndTrimmedAfterAScope)
{
    {
        // Inside a scope the block is kept whatever the thread keeps already.
        const BlockReuseScope scope;
        void* klein = AllocateBlock(kFirstBlock);
        FreeBlock(klein, kFirstBlock);
        void* wieder = AllocateBlock(kFirstBlock);
        EXPECT_EQ(wieder, klein);
        FreeBlock(wieder, kFirstBlock);
    }

    void* gross = AllocateBlock(kLargeBlock);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(gross) % kLargeBlock, 0u);
    static_cast<unsigned char*>(gross)[kLargeBlock - 1] = 1;  // the whole block is usable
    FreeBlock(gross, kLargeBlock);

    {
        const BlockReuseScope scope;
        const int n = static_cast<int>(kKeptBytes / kLargestBlock) + 3;
        std::vector<void*> bloecke;
        for (int i = 0; i < n; ++i) bloecke.push_back(AllocateBlock(kLargestBlock));
        for (void* b : bloecke) FreeBlock(b, kLargestBlock);
        EXPECT_GE(KeptBlockBytes(), n * kLargestBlock);
    }
    EXPECT_LE(KeptBlockBytes(), kKeptBytes + kLargeBlock);
}

TEST(BlockMemory, BlockSizesGrowToLargeBlocksAndStopAtTheLargest)
{
    std::size_t groesse = NextBlockSize(0);
    EXPECT_EQ(groesse, kFirstBlock);
    std::size_t summeKlein = 0;
    while (groesse < kLargeBlock) {
        summeKlein += groesse;
        groesse = NextBlockSize(groesse);
    }
    EXPECT_EQ(groesse, kLargeBlock);
    EXPECT_LE(summeKlein, kLargeBlock);  // all small blocks of one store fit beside each other
    for (int i = 0; i < 10; ++i) groesse = NextBlockSize(groesse);
    EXPECT_EQ(groesse, kLargestBlock);
}

}  // namespace
}  // namespace stavon
