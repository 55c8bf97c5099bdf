#pragma once
// The five summary lines of G that tasks 1 to 4 start their output with.
#include <string>
#include <vector>

#include "group/workspace.h"

namespace zyk {

std::vector<std::string> GroupHeaderLines(const BaseGroup &G);

}  // namespace zyk
