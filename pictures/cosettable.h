#pragma once
// G's whole table with rows and columns in the coset order, for the table
// window: it falls into blocks of one colour each when UG is normal.
#include "pictures/cosetorder.h"
#include "values/optable.h"
#include "values/progress.h"

namespace zyk {

// Heads in the coset order, cells coloured by coset label, a line after
// every coset, and the German line saying whether the blocks form G/UG's table.
// progress hears now and then how many rows are done; a stop leaves an
// empty table.
OperationTable BuildCosetTable(const BaseGroup &G, const CosetOrder &order, const Progress &progress = {});

}  // namespace zyk
