#pragma once
// The base group G as a group text, to save it or hand it to other systems.
#include <string>

#include "group/workspace.h"
#include "library/grouptext.h"

namespace zyk {

// The effective generators in their order, so that reading the text back
// numbers the elements exactly as G has them. Empty generators for a G of
// order 1 or no G.
GroupText CurrentGroupText(const BaseGroup &G, std::string name);

}  // namespace zyk
