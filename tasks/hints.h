#pragma once
// Task 0: the fixed help text.
#include <string>
#include <vector>

#include "tasks/taskcontext.h"

namespace zyk {

const std::vector<std::string> &HintLines();
void ShowHints(TaskContext &ctx);

}  // namespace zyk
