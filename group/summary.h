#pragma once
// The five summary lines of G, and task 2: the distribution of element orders.
#include <string>
#include <vector>

#include "app/taskcontext.h"

namespace zyk {

std::vector<std::string> GroupHeaderLines(const BaseGroup &G);
// Empties Memo1 and writes the summary of G.
void ShowGroupHeader(TaskContext &ctx);

// Tasks 2 to 4 need a generated G; without one they say so and stop.
bool RequireGroup(TaskContext &ctx);

// Tasks 3 and 4 take element numbers; outside 1..OrdG the user is told so.
bool RequireElement(TaskContext &ctx, int32_t element);

void ShowOrders(TaskContext &ctx);

}  // namespace zyk
