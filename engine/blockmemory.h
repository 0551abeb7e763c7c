#pragma once

#include <cstddef>

namespace stavon {

// Memory for the blocks in which the engine keeps its records (list nodes with supports,
// loads and result pieces, span records).
//
// Blocks of kLargeBlock bytes or more are mapped on their own, aligned to that size and
// marked for huge pages where the system offers them: the hundreds of megabytes of a model
// of 100,000 spans then cost a few hundred page faults instead of tens of thousands. Smaller
// blocks are cut from one such huge page that the thread keeps (a first analysis then
// faults in one page for them all), and from the heap once that page is used up.
//
// A block given back is kept for the next request of the same size as long as the large
// blocks kept on this thread stay within kKeptBytes; beyond that it goes back to the system
// at once. An analysis repeated on every repaint thus reuses memory that is already mapped,
// and a big analysis leaves at most kKeptBytes and the page of small blocks behind. While a
// BlockReuseScope is open the limit is lifted, so that blocks freed in one phase of an
// analysis serve the next phase.
inline constexpr std::size_t kLargeBlock = std::size_t{2} << 20;
inline constexpr std::size_t kKeptBytes = std::size_t{8} << 20;

// Throws std::bad_alloc when there is no memory.
void* AllocateBlock(std::size_t bytes);
// bytes as given to AllocateBlock.
void FreeBlock(void* block, std::size_t bytes) noexcept;
// Bytes kept on this thread for reuse: the blocks kept and the page of small blocks.
std::size_t KeptBlockBytes();

class BlockReuseScope {
public:
    BlockReuseScope();
    BlockReuseScope(const BlockReuseScope&) = delete;
    BlockReuseScope& operator=(const BlockReuseScope&) = delete;
    // Gives back what is kept beyond kKeptBytes (unless an outer scope is still open).
    ~BlockReuseScope();
};

// Size in bytes of the next block of a store that grows: doubling from kFirstBlock, with a
// jump to kLargeBlock once the heap blocks have reached kLargestSmallBlock, and doubling up
// to kLargestBlock from there. `previous` is the size of the store's last block (0 for none).
// The largest blocks are one huge page: all stores then end in blocks of one size, so that a
// block freed by one store while an analysis runs (the span records, the solver's step log)
// serves the next block of any other (the result pieces) instead of fresh memory.
inline constexpr std::size_t kFirstBlock = std::size_t{4} << 10;
inline constexpr std::size_t kLargestSmallBlock = std::size_t{128} << 10;
inline constexpr std::size_t kLargestBlock = std::size_t{2} << 20;
constexpr std::size_t NextBlockSize(std::size_t previous)
{
    if (previous == 0) return kFirstBlock;
    if (previous >= kLargestBlock) return kLargestBlock;
    if (previous >= kLargestSmallBlock && previous < kLargeBlock) return kLargeBlock;
    return previous * 2;
}

}  // namespace stavon
