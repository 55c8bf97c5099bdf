#pragma once
// What tasks 2 to 4 check before they use G.
#include <cstdint>

#include "tasks/taskcontext.h"

namespace zyk {

// Without a generated G the user is told so and false returned.
bool RequireGroup(TaskContext &ctx);

// Outside 1..OrdG the user is told so and false returned.
bool RequireElement(TaskContext &ctx, int32_t element);

}  // namespace zyk
