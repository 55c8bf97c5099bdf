#pragma once
// Image arrays of the elements, one fixed-stride byte row each, with a hash
// index so that looking up a permutation costs the same at any group order.
#include <cstdint>
#include <cstring>
#include <vector>

namespace zyk {

class PermTable {
public:
    // Rows 0..rows-1; row k holds images in slots 1..degree (slot 0 and the
    // padding stay 0, so whole rows can be hashed and compared).
    void Reset(int32_t degree, int32_t rows);

    int32_t Degree() const { return degree_; }
    uint8_t *Row(int32_t k) { return data_.data() + static_cast<size_t>(k) * stride_; }
    const uint8_t *Row(int32_t k) const { return data_.data() + static_cast<size_t>(k) * stride_; }

    // Row k's contents become part of the index under number k.
    void Index(int32_t k);
    // Number of the indexed row equal to row k, or 0.
    int32_t Find(int32_t k) const;

private:
    uint64_t hashRow(int32_t k) const;

    int32_t degree_ = 0;
    size_t stride_ = 8;
    std::vector<uint8_t> data_;
    std::vector<int32_t> slots_;  // open addressing, 0 = empty
    size_t mask_ = 0;
};

}  // namespace zyk
