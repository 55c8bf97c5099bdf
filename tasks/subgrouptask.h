#pragma once
// Task 3: a subgroup from element numbers, its cosets, the factor group and
// both operation tables.
#include <cstdint>

#include "tasks/taskcontext.h"

namespace zyk {

inline constexpr int32_t kMaxSubgroupGenerators = 100;

void SubgroupTask(TaskContext &ctx);

}  // namespace zyk
