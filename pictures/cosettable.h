#pragma once
// G's whole table with rows and columns in the coset order, for the table
// window: it falls into blocks of one colour each when UG is normal.
#include <functional>

#include "pictures/cosetorder.h"
#include "values/optable.h"

namespace zyk {

// Heads in the coset order, cells coloured by coset label, a line after
// every coset, and the German line saying whether the blocks form G/UG's table.
// rowsDone hears after each row how many are done; false from it stops the
// build and leaves an empty table.
OperationTable BuildCosetTable(const BaseGroup &G, const CosetOrder &order,
                               const std::function<bool(int32_t rowsDone)> &rowsDone = {});

}  // namespace zyk
