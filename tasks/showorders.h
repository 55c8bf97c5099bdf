#pragma once
// Task 2: the distribution of the element orders of G.
#include "tasks/taskcontext.h"

namespace zyk {

void ShowOrders(TaskContext &ctx);

}  // namespace zyk
