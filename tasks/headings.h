#pragma once
// Texts several tasks put in the same places.
#include "tasks/taskcontext.h"

namespace zyk {

// Empties Memo1 and writes the summary of G.
void ShowGroupHeader(TaskContext &ctx);

// The heading and the column heads of the element list.
void ShowListHeadings(MainView &view);

}  // namespace zyk
