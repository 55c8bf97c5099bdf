#pragma once
// Task 3: a subgroup from element numbers, its cosets, the factor group and
// both operation tables.
#include <string>
#include <vector>

#include "app/taskcontext.h"

namespace zyk {

inline constexpr int32_t kMaxSubgroupGenerators = 100;

std::string UGElementLine(const BaseGroup &G, int32_t position, int32_t element);
std::string CosetLine(const std::vector<int32_t> &cosetRow, int32_t OrdUG);

void SubgroupTask(TaskContext &ctx);

}  // namespace zyk
