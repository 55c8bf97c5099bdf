#pragma once
// The task dispatcher: empties the window and runs the selected task.
#include "tasks/taskcontext.h"

namespace zyk {

// itemIndex is the selected radio item, -1 when none is selected.
void RadioButtonClick(TaskContext &ctx, int itemIndex);

}  // namespace zyk
