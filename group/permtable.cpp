/*
 * Keeps permutations as padded byte rows and finds equal ones by hash with linear probing. Reset
 * comes first; a row must be complete before Index, because its slot follows from its contents.
 */
#include "group/permtable.h"

namespace zyk {

void PermTable::Reset(int32_t degree, int32_t rows) {
    degree_ = degree;
    // Slot 0 counts too: degree 8 needs 9 bytes, rounded up to 16.
    stride_ = (static_cast<size_t>(degree) + 1 + 7) / 8 * 8;
    data_.assign(static_cast<size_t>(rows) * stride_, 0);
    size_t capacity = 16;
    while (capacity < static_cast<size_t>(rows) * 2) capacity *= 2;
    // At most half full if each row is indexed once, so probing meets a 0.
    slots_.assign(capacity, 0);
    mask_ = capacity - 1;
}

uint64_t PermTable::hashRow(int32_t k) const {
    const uint8_t *row = Row(k);
    uint64_t h = 0x9E3779B97F4A7C15ull;
    for (size_t off = 0; off < stride_; off += 8) {
        uint64_t word;
        std::memcpy(&word, row + off, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    return h;
}

void PermTable::Index(int32_t k) {
    size_t i = hashRow(k) & mask_;
    while (slots_[i] != 0) i = (i + 1) & mask_;
    slots_[i] = k;
}

int32_t PermTable::Find(int32_t k) const {
    size_t i = hashRow(k) & mask_;
    while (slots_[i] != 0) {
        if (std::memcmp(Row(slots_[i]), Row(k), stride_) == 0) return slots_[i];
        i = (i + 1) & mask_;
    }
    return 0;
}

}  // namespace zyk
