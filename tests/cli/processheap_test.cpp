#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

bool Aligned16(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % 16 == 0; }

// Blocks of every size class, the mapped sizes and the huge-page sizes, allocated and freed
// in a random order: each is aligned, keeps what was written into it while others come and
// go, and overlaps no other.
TEST(ProcessHeap, BlocksOfAllSizesKeepTheirContents)
{
    std::mt19937 random(7);
    const std::size_t sizes[] = {0, 1, 15, 16, 17, 100, 496, 497, 512, 1000, 4096, 70000, 500000,
                                 524272, 524273, 600000, 3u << 20, 5u << 20};
    struct Block {
        std::unique_ptr<unsigned char[]> memory;
        std::size_t size;
        unsigned char fill;
    };
    std::vector<Block> live;
    for (int round = 0; round < 1000; ++round) {
        if (!live.empty() && random() % 3 == 0) {
            const std::size_t i = random() % live.size();
            const Block& b = live[i];
            for (std::size_t k = 0; k < b.size; k += 1 + b.size / 64) ASSERT_EQ(b.memory[k], b.fill);
            live.erase(live.begin() + static_cast<long>(i));
            continue;
        }
        const std::size_t size = sizes[random() % std::size(sizes)];
        Block b{std::make_unique<unsigned char[]>(size), size, static_cast<unsigned char>(random())};
        ASSERT_TRUE(Aligned16(b.memory.get())) << size;
        std::memset(b.memory.get(), b.fill, size);
        live.push_back(std::move(b));
    }
    for (const Block& b : live) {
        for (std::size_t k = 0; k < b.size; ++k) ASSERT_EQ(b.memory[k], b.fill) << b.size;
    }
}

TEST(ProcessHeap, ReusesAFreedBlockOfTheSameClass)
{
    void* first = ::operator new(40);
    ::operator delete(first);
    void* second = ::operator new(48);  // the same class of 64 bytes with its header
    EXPECT_EQ(second, first);
    ::operator delete(second);
}

TEST(ProcessHeap, RefusesWhatCannotBeMapped)
{
    // Sizes from a variable, so that the compiler does not see them as too large.
    volatile std::size_t most = static_cast<std::size_t>(-1);
    volatile std::size_t nearlyMost = static_cast<std::size_t>(-16);
    EXPECT_THROW((void)::operator new(most), std::bad_alloc);
    EXPECT_EQ(::operator new(most, std::nothrow), nullptr);
    EXPECT_EQ(::operator new(nearlyMost, std::nothrow), nullptr);
}

}  // namespace
