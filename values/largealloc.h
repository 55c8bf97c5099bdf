#pragma once
// Storage for the big tables. The product table of S(7) is 50 MB, and on a
// fresh table most of the time goes into first-touch page faults; blocks of
// a huge page and more are therefore aligned to it and offered to the kernel
// for huge pages, which makes those faults 512 times fewer where it agrees.
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace zyk {

void *AllocateLarge(std::size_t bytes);
void FreeLarge(void *block, std::size_t bytes) noexcept;

// For std::vector. resize(n) leaves new elements of a trivial type unset,
// since every table is written in full before it is read; a zero fill would
// be a second pass over the whole table.
template <typename T>
struct LargeTableAllocator {
    using value_type = T;

    LargeTableAllocator() = default;
    template <typename U>
    LargeTableAllocator(const LargeTableAllocator<U> &) noexcept {}

    T *allocate(std::size_t n) { return static_cast<T *>(AllocateLarge(n * sizeof(T))); }
    void deallocate(T *p, std::size_t n) noexcept { FreeLarge(p, n * sizeof(T)); }

    template <typename U>
    void construct(U *p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void *>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U *p, Args &&...args) {
        ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
    }

    friend bool operator==(const LargeTableAllocator &, const LargeTableAllocator &) noexcept { return true; }
};

// Entries of a table of element numbers or coset labels (at most 5051).
using TableCells = std::vector<uint16_t, LargeTableAllocator<uint16_t>>;

}  // namespace zyk
