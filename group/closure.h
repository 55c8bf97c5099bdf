#pragma once
// Generation of all elements of G from its generators. Element numbers are
// given in the order the stage-by-stage closure first meets each element.
#include <cstdint>
#include <string>
#include <vector>

#include "group/permtable.h"
#include "platform/dialogs.h"

namespace zyk {

struct ClosureResult {
    bool complete = false;          // false after the capacity stop or a stop at the warning
    int32_t ElemCount = 0;
    int32_t EffGenCount = 0;
    int32_t GenCommute = 2;         // 2 while all effective generators commute pairwise
    std::vector<int32_t> GenRow;    // 1-based: element number of each effective generator
    std::vector<int32_t> StageCount;
};

// elements is reset to the full capacity; rows 1..ElemCount hold the elements.
// The capacity message and the warning above 1000 elements go through dialogs.
ClosureResult GenerateClosure(const std::vector<std::string> &genKeys, int32_t degree,
                              PermTable &elements, Dialogs &dialogs);

}  // namespace zyk
