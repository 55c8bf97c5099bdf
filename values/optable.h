#pragma once
// What the table window is handed: one operation table as a value.
#include <cstdint>
#include <string>
#include <vector>

#include "values/largealloc.h"

namespace zyk {

struct OperationTable {
    // Cosets: all of G, rows and columns ordered coset by coset.
    enum class Kind { UG, FaG, Cosets };

    Kind kind = Kind::UG;
    int32_t order = 0;
    bool commutative = false;
    // The products, row-major over rows and columns 1..order: element
    // numbers of G in the UG table, coset labels in the FaG table.
    // resize() leaves new cells unset (see TableCells).
    TableCells cells;
    // The element (UG) or coset label (FaG) heading row and column i at
    // [i - 1], and its cycle text (of the representative for a label); every
    // cell holds one of these heads. Empty when the builder gave none.
    std::vector<int32_t> heads;
    std::vector<std::string> headCycles;
    // Of a UG table: slot k holds the number (from 1, the identity's class
    // being 1) of the conjugacy class of G that element k lies in; slot 0
    // unused. Empty when not known, and always in a FaG table.
    std::vector<int32_t> classes;

    // Cosets only. Element k's coset, by its label, at [k] (slot 0 unused):
    // a cell is coloured as its value's coset. Empty: by the value itself.
    std::vector<int32_t> colorClass;
    // A thin line after every block rows and columns; 0: none.
    int32_t block = 0;
    // Said under the table (German); empty for none.
    std::string note;

    int32_t operator()(int32_t row, int32_t column) const {
        return cells[static_cast<size_t>(row - 1) * static_cast<size_t>(order) + static_cast<size_t>(column - 1)];
    }
};

}  // namespace zyk
