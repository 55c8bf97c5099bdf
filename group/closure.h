#pragma once
// Generation of all elements of G from its generators. Element numbers are
// given in the order the stage-by-stage closure first meets each element.
#include <cstdint>
#include <functional>
#include <vector>

#include "group/permtable.h"

namespace zyk {

struct ClosureResult {
    bool complete = false;  // false after the capacity stop or a stop at the warning
    int32_t ElemCount = 0;
    int32_t EffGenCount = 0;
    int32_t GenCommute = 2;       // 2 while all effective generators commute pairwise
    std::vector<int32_t> GenRow;  // 1-based: element number of each effective generator
    std::vector<int32_t> StageCount;
};

// The two moments the closure stops to tell the caller.
enum class Limit {
    Warning,   // element 1001 was appended; the handler may stop the generation
    Capacity,  // the table is full; the generation stops whatever the handler says
};
// Returns true to stop the generation.
using LimitHandler = std::function<bool(Limit)>;

// Each generator is an image array with slots 1..degree (slot 0 unused),
// every image in 1..degree. elements is reset to the full capacity; rows
// 1..ElemCount hold the elements.
ClosureResult GenerateClosure(const std::vector<std::vector<int32_t>> &generators, int32_t degree, PermTable &elements,
                              const LimitHandler &onLimit);

}  // namespace zyk
