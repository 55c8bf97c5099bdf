#pragma once
// Task 4: products and left/right divisions of elements chosen by number.
#include "tasks/taskcontext.h"

namespace zyk {

void OperationsTask(TaskContext &ctx);

}  // namespace zyk
