#include "group/multable.h"

namespace zyk {

void MulTable::Allocate(int32_t order) {
    order_ = order;
    stride_ = static_cast<size_t>(order) + 1;
    data_ = TableCells();  // the old table goes before the new one comes
    data_.resize(stride_ * stride_);
}

}  // namespace zyk
