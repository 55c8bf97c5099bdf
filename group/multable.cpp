#include "group/multable.h"

namespace zyk {

void MulTable::Allocate(int32_t order) {
    order_ = order;
    stride_ = static_cast<size_t>(order) + 1;
    data_ = std::make_unique_for_overwrite<uint16_t[]>(stride_ * stride_);
}

}  // namespace zyk
