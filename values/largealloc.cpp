#include "values/largealloc.h"

#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace zyk {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t wholePages(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

}  // namespace

void *AllocateLarge(std::size_t bytes) {
    if (bytes < kHugePage) return ::operator new(bytes);
    const std::size_t size = wholePages(bytes);
    void *block = ::operator new (size, std::align_val_t{kHugePage});
#if defined(MADV_HUGEPAGE)
    // Only advice: where the kernel declines, the block works as it is.
    madvise(block, size, MADV_HUGEPAGE);
#endif
    return block;
}

void FreeLarge(void *block, std::size_t bytes) noexcept {
    if (bytes < kHugePage) {
        ::operator delete(block);
        return;
    }
    // Unsized forms: clang declares the sized ones only with -fsized-deallocation.
    ::operator delete (block, std::align_val_t{kHugePage});
}

}  // namespace zyk
