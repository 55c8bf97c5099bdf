#pragma once
// Where tasks 3 and 4 ask for an element of G: by its number, or by its
// cycle text as the element list shows it.
#include <cstdint>
#include <string>

#include "group/elementof.h"
#include "tasks/taskcontext.h"

namespace zyk {

// The element number an answer names. A number is read as every number is
// (a non-number ends the task); a text that begins with "(" is read as a
// permutation, commas allowed, and is refused with a message and the same
// request again when it cannot be read or is no element of G. The number
// of a number answer may lie outside G: the caller decides what then.
// LastTyped holds the number afterwards, whichever way it was typed.
int32_t ReadElementAnswer(TaskContext &ctx, const std::string &request);

}  // namespace zyk
