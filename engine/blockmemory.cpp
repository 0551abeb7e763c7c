#include "blockmemory.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace stavon {

namespace {

void* MapBlock(std::size_t bytes)
{
#if defined(__linux__)
    if (bytes >= kLargeBlock) {
        // Map one huge page more than asked for and cut the ends off, so that the block
        // starts on a huge-page boundary.
        const std::size_t mapped = bytes + kLargeBlock;
        void* p = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(p);
        const std::uintptr_t block = (start + kLargeBlock - 1) & ~(std::uintptr_t{kLargeBlock} - 1);
        if (block > start) ::munmap(p, block - start);
        const std::uintptr_t end = block + bytes;
        const std::uintptr_t mappedEnd = start + mapped;
        if (mappedEnd > end) ::munmap(reinterpret_cast<void*>(end), mappedEnd - end);
        // Only advice: without huge pages the block is ordinary memory.
        ::madvise(reinterpret_cast<void*>(block), bytes, MADV_HUGEPAGE);
        return reinterpret_cast<void*>(block);
    }
#endif
    return ::operator new(bytes);
}

void UnmapBlock(void* block, std::size_t bytes) noexcept
{
#if defined(__linux__)
    if (bytes >= kLargeBlock) {
        ::munmap(block, bytes);
        return;
    }
#endif
    ::operator delete(block, bytes);
}

// The blocks kept for reuse, one chain per power-of-two size, linked through the blocks'
// own first bytes.
class KeptBlocks {
public:
    KeptBlocks() = default;
    KeptBlocks(const KeptBlocks&) = delete;
    KeptBlocks& operator=(const KeptBlocks&) = delete;
    ~KeptBlocks()
    {
        GiveBackBeyond(0);
        if (m_arena != nullptr) UnmapBlock(m_arena, kLargeBlock);
    }

    void* Take(std::size_t bytes)
    {
        const int c = SizeClass(bytes);
        if (c < 0) return nullptr;
        if (Kept* k = m_chains[c]) {
            m_chains[c] = k->next;
            if (!InArena(k)) m_bytes -= bytes;
            return k;
        }
        return bytes < kLargeBlock ? FromArena(bytes) : nullptr;
    }

    bool Keep(void* block, std::size_t bytes) noexcept
    {
        const int c = SizeClass(bytes);
        if (c < 0) return false;
        const bool inArena = InArena(block);
        if (!inArena && m_openScopes == 0 && m_bytes + bytes > kKeptBytes) return false;
        m_chains[c] = new (block) Kept{m_chains[c]};
        if (!inArena) m_bytes += bytes;
        return true;
    }

    // Gives blocks back to the system, the largest first, until at most limit bytes are kept.
    void GiveBackBeyond(std::size_t limit) noexcept
    {
        for (int c = kClasses - 1; c >= 0 && m_bytes > limit; --c) {
            const std::size_t bytes = std::size_t{1} << c;
            // Blocks of the arena stay in their chain; the others go.
            Kept** link = &m_chains[c];
            while (*link != nullptr && m_bytes > limit) {
                Kept* k = *link;
                if (InArena(k)) {
                    link = &k->next;
                    continue;
                }
                *link = k->next;
                m_bytes -= bytes;
                UnmapBlock(k, bytes);
            }
        }
    }

    std::size_t Bytes() const { return m_bytes + (m_arena != nullptr ? kLargeBlock : 0); }
    void OpenScope() { ++m_openScopes; }
    void CloseScope()
    {
        if (--m_openScopes == 0) GiveBackBeyond(kKeptBytes);
    }

private:
    struct Kept {
        Kept* next;
    };

    // The small blocks are cut from one huge page kept for the thread (the arena), so that a
    // first analysis faults in one page for all its small blocks instead of hundreds; they
    // stay in the arena for reuse. Once it is used up, small blocks come from the heap.
    bool InArena(const void* block) const
    {
        const auto* p = static_cast<const unsigned char*>(block);
        return m_arena != nullptr && p >= m_arena && p < m_arena + kLargeBlock;
    }
    void* FromArena(std::size_t bytes)
    {
#if defined(__SANITIZE_ADDRESS__)
        // Heap blocks, which the address sanitizer watches.
        (void)bytes;
        return nullptr;
#else
        if (m_arena == nullptr) {
            if (m_arenaTried) return nullptr;
            m_arenaTried = true;
            m_arena = static_cast<unsigned char*>(MapBlock(kLargeBlock));
        }
        if (kLargeBlock - m_arenaUsed < bytes) return nullptr;
        void* block = m_arena + m_arenaUsed;
        m_arenaUsed += bytes;
        return block;
#endif
    }

    static constexpr int kClasses = std::numeric_limits<std::size_t>::digits;

    // log2 of a power-of-two size of at least a pointer, else -1.
    static int SizeClass(std::size_t bytes)
    {
        if (bytes < sizeof(Kept) || !std::has_single_bit(bytes)) return -1;
        return std::countr_zero(bytes);
    }

    Kept* m_chains[kClasses] = {};
    std::size_t m_bytes = 0;  // kept outside the arena
    int m_openScopes = 0;
    unsigned char* m_arena = nullptr;
    std::size_t m_arenaUsed = 0;
    bool m_arenaTried = false;
};

KeptBlocks& ThisThreadsBlocks()
{
    thread_local KeptBlocks blocks;
    return blocks;
}

}  // namespace

void* AllocateBlock(std::size_t bytes)
{
    if (void* block = ThisThreadsBlocks().Take(bytes)) return block;
    return MapBlock(bytes);
}

void FreeBlock(void* block, std::size_t bytes) noexcept
{
    if (block == nullptr) return;
    if (!ThisThreadsBlocks().Keep(block, bytes)) UnmapBlock(block, bytes);
}

std::size_t KeptBlockBytes() { return ThisThreadsBlocks().Bytes(); }

BlockReuseScope::BlockReuseScope() { ThisThreadsBlocks().OpenScope(); }

BlockReuseScope::~BlockReuseScope() { ThisThreadsBlocks().CloseScope(); }

}  // namespace stavon
