#pragma once
// Task 1: input of the degree and the generators, then the generation of G.
#include <cstdint>

#include "tasks/taskcontext.h"

namespace zyk {

inline constexpr int32_t kMaxGeneratorCount = 100;

void InputGroup(TaskContext &ctx);

}  // namespace zyk
