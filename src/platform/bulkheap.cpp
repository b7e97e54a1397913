#include "platform/bulkheap.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#endif

namespace {

// Smaller bursts gain too little to be worth changing the allocator's
// settings for.
constexpr qint64 MinimumBytes = 16 * 1024 * 1024;

#if defined(__linux__) && defined(__GLIBC__)
constexpr std::uintptr_t HugePage = 2 * 1024 * 1024;
// glibc's own default for the room it adds whenever the heap grows.
constexpr int DefaultTopPad = 128 * 1024;
// Below the size at which glibc maps a block of its own, so a probe of this
// size comes from the heap and can make it grow.
constexpr size_t ProbeBytes = 64 * 1024;
constexpr int MaxProbes = 256;
#endif

} // namespace

BulkHeapScope::BulkHeapScope(qint64 expectedBytes)
{
#if defined(__linux__) && defined(__GLIBC__)
    if (expectedBytes < MinimumBytes || expectedBytes > qint64(1) << 34)
        return;
    // From now on the heap grows by the whole expected amount at once, and
    // frees do not hand that room back before the scope ends.
    if (mallopt(M_TOP_PAD, int(expectedBytes)) != 1)
        return;
    m_prepared = true;

    // Make it grow now, so the new room is known: probes are taken until the
    // break moves (the first ones may come from free blocks), then given back,
    // which leaves the room as free space at the top of the heap.
    void *probes[MaxProbes];
    int taken = 0;
    char *const before = static_cast<char *>(sbrk(0));
    char *after = before;
    while (taken < MaxProbes && after == before) {
        probes[taken] = std::malloc(ProbeBytes);
        if (!probes[taken])
            break;
        ++taken;
        after = static_cast<char *>(sbrk(0));
    }
    while (taken > 0)
        std::free(probes[--taken]);
    if (after == before || before == reinterpret_cast<char *>(-1))
        return;

    // Huge pages only where the room spans whole ones; the ends stay small.
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(before) + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(after) & ~(HugePage - 1);
    if (end > start)
        madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
#else
    Q_UNUSED(expectedBytes);
#endif
}

BulkHeapScope::~BulkHeapScope()
{
#if defined(__linux__) && defined(__GLIBC__)
    if (!m_prepared)
        return;
    // The room the burst did not use was never touched, so it costs no
    // memory; the next free at the top of the heap hands it back.
    mallopt(M_TOP_PAD, DefaultTopPad);
#endif
}
