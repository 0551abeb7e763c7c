// The heap of the stavon-cli program: its global operator new and delete.
//
// One run of stavon-cli reads a beam, analyses it, writes the result and ends. For a beam of
// a million objects that is some hundreds of megabytes of small objects and long arrays, and
// fresh memory costs a page fault for every 4 KB page, which on a virtual machine costs more
// than the analysis itself. This heap takes its memory in regions: a first one of 8 MB, then
// regions of 32 MB. From the second region on (a run past its first 8 MB), and for single
// blocks of 2 MB or more, it marks the memory for 2 MB pages where the system offers them,
// so a big run faults in a few hundred pages. A small run stays on 4 KB pages and keeps its
// small memory footprint.
//
// Blocks up to kLargestClass bytes come in size classes cut from the regions and are kept
// for reuse when freed (the run ends soon). Larger blocks are mapped one by one and unmapped
// when freed. Every block is preceded by 16 bytes that name its class or its mapped size.
//
// Only the program links this file: the libraries and their tests use the standard heap, and
// sanitizer builds leave it out so that the sanitizers see every allocation.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace {

constexpr std::size_t kHeader = 16;  // keeps blocks aligned to 16, as the standard heap does
constexpr std::size_t kFirstRegion = std::size_t{8} << 20;
constexpr std::size_t kRegion = std::size_t{32} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kHugeBlock = kHugePage;

// Classes 0..31: 16, 32, ..., 512 bytes (header included); 32..41: 1 KB, 2 KB, ..., 512 KB.
constexpr int kSteppedClasses = 32;
constexpr int kClasses = 42;
constexpr std::size_t kLargestClass = std::size_t{512} << 10;

std::size_t ClassSize(int c)
{
    return c < kSteppedClasses ? static_cast<std::size_t>(c + 1) * 16 : std::size_t{1} << (c - kSteppedClasses + 10);
}

int ClassOf(std::size_t bytes)  // bytes include the header, at most kLargestClass
{
    if (bytes <= 512) return static_cast<int>((bytes + 15) / 16) - 1;
    int c = kSteppedClasses;
    while (ClassSize(c) < bytes) ++c;
    return c;
}

struct Header {
    std::size_t value;  // the class, or for a mapped block its mapped size
    std::size_t mapped;  // 1 for a mapped block
};
static_assert(sizeof(Header) == kHeader);

void* Map(std::size_t bytes, bool huge)
{
    // A huge-page block starts on a 2 MB boundary: map one page more and cut the ends off.
    const std::size_t mapped = huge ? bytes + kHugePage : bytes;
    void* p = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    if (!huge) return p;
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t block = (start + kHugePage - 1) & ~(std::uintptr_t{kHugePage} - 1);
    if (block > start) ::munmap(p, block - start);
    if (start + mapped > block + bytes) ::munmap(reinterpret_cast<void*>(block + bytes), start + mapped - (block + bytes));
    ::madvise(reinterpret_cast<void*>(block), bytes, MADV_HUGEPAGE);  // only advice
    return reinterpret_cast<void*>(block);
}

class ProcessHeap {
public:
    void* Allocate(std::size_t size)
    {
        if (size > kLargestClass - kHeader) return AllocateMapped(size);
        const int c = ClassOf(size + kHeader);
        Lock lock(m_busy);
        void* block = m_free[c];
        if (block != nullptr) {
            m_free[c] = *static_cast<void**>(block);
        } else {
            block = Cut(ClassSize(c));
            if (block == nullptr) return nullptr;
        }
        auto* header = static_cast<Header*>(block);
        header->value = static_cast<std::size_t>(c);
        header->mapped = 0;
        return static_cast<unsigned char*>(block) + kHeader;
    }

    void Free(void* p) noexcept
    {
        if (p == nullptr) return;
        auto* header = reinterpret_cast<Header*>(static_cast<unsigned char*>(p) - kHeader);
        if (header->mapped != 0) {
            ::munmap(header, header->value);
            return;
        }
        const auto c = static_cast<int>(header->value);
        Lock lock(m_busy);
        *reinterpret_cast<void**>(header) = m_free[c];
        m_free[c] = header;
    }

private:
    class Lock {
    public:
        explicit Lock(std::atomic_flag& flag) : m_flag(flag)
        {
            while (m_flag.test_and_set(std::memory_order_acquire)) {
            }
        }
        ~Lock() { m_flag.clear(std::memory_order_release); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        std::atomic_flag& m_flag;
    };

    void* AllocateMapped(std::size_t size)
    {
        if (size > (std::size_t{1} << 60)) return nullptr;
        const std::size_t page = 4096;
        const std::size_t bytes = (size + kHeader + page - 1) / page * page;
        void* block = Map(bytes, bytes >= kHugeBlock);
        if (block == nullptr) return nullptr;
        auto* header = static_cast<Header*>(block);
        header->value = bytes;
        header->mapped = 1;
        return static_cast<unsigned char*>(block) + kHeader;
    }

    // A fresh block of a class from the current region; the rest of a region too small for
    // it is left unused.
    void* Cut(std::size_t bytes)
    {
        if (static_cast<std::size_t>(m_end - m_next) < bytes) {
            const std::size_t size = m_regions == 0 ? kFirstRegion : kRegion;
            auto* region = static_cast<unsigned char*>(Map(size, m_regions > 0));
            if (region == nullptr) return nullptr;
            ++m_regions;
            m_next = region;
            m_end = region + size;
        }
        void* block = m_next;
        m_next += bytes;
        return block;
    }

    std::atomic_flag m_busy = ATOMIC_FLAG_INIT;
    void* m_free[kClasses] = {};
    unsigned char* m_next = nullptr;
    unsigned char* m_end = nullptr;
    int m_regions = 0;
};

// Constant-initialised, so it serves allocations made before any constructor runs.
constinit ProcessHeap g_heap;

void* AllocateOrThrow(std::size_t size)
{
    void* p = g_heap.Allocate(size);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return g_heap.Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return g_heap.Allocate(size); }
void operator delete(void* p) noexcept { g_heap.Free(p); }
void operator delete[](void* p) noexcept { g_heap.Free(p); }
void operator delete(void* p, std::size_t) noexcept { g_heap.Free(p); }
void operator delete[](void* p, std::size_t) noexcept { g_heap.Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { g_heap.Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { g_heap.Free(p); }
