#pragma once
// Product table by element numbers. Numbers never exceed 5051, so 16 bits
// per entry halve the memory and the page faults of a fresh table.
#include <cstdint>

#include "values/largealloc.h"

namespace zyk {

class MulTable {
public:
    // Rows and columns 1..order; contents are left for the caller to write.
    void Allocate(int32_t order);

    int32_t Order() const { return order_; }
    int32_t operator()(int32_t a, int32_t b) const {
        return data_[static_cast<size_t>(a) * stride_ + static_cast<size_t>(b)];
    }
    uint16_t *Row(int32_t a) { return data_.data() + static_cast<size_t>(a) * stride_; }
    const uint16_t *Row(int32_t a) const { return data_.data() + static_cast<size_t>(a) * stride_; }

private:
    TableCells data_;
    int32_t order_ = 0;
    size_t stride_ = 0;
};

}  // namespace zyk
