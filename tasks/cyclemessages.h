#pragma once
// How a refused generator is worded for the user, wherever it was typed or read.
#include <cstdint>
#include <string>

#include "notation/cycleparser.h"

namespace zyk {

// The message for one fault of the generator at place `generator` (from 1);
// empty for NotANumber, which ends the task instead.
std::string CycleMessage(const CycleError &error, int32_t generator);

}  // namespace zyk
