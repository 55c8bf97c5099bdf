#pragma once
// The task dispatcher: empties the window and runs the selected task.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "tasks/taskcontext.h"

namespace zyk {

// itemIndex is the selected radio item, -1 when none is selected.
void RadioButtonClick(TaskContext &ctx, int itemIndex);

// What task 1 asks for, as typed: the degree, the number of generators and
// each generator's cycle text.
std::deque<std::string> GroupAnswers(int32_t degree, const std::vector<std::string> &generators);
// What task 3 asks for, as typed: the number of generators and each one's
// element number. The questions after them are asked as usual.
std::deque<std::string> SubgroupAnswers(const std::vector<int32_t> &generators);

}  // namespace zyk
