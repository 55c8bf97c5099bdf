#pragma once
// How a refused generator is worded for the user, wherever it was typed or read.
#include <cstdint>
#include <string>

#include "notation/cycleparser.h"

namespace zyk {

// The message for one fault of the generator at place `generator` (from 1);
// empty for NotANumber, which ends the task instead.
std::string CycleMessage(const CycleError &error, int32_t generator);

// A permutation typed where an element of G is asked for: what else can be
// wrong with it besides what the reader finds.
enum class ElementTextFault { UnpairedBrackets, NotInG };
// The message for a refused permutation answer; the request then comes again.
std::string ElementTextMessage(const CycleError &error, int32_t degree);
std::string ElementTextMessage(ElementTextFault fault);

// The messages of the group input, for every place a group is typed.
std::string DegreeRangeMessage();
std::string UnpairedGeneratorMessage(int32_t generator, const std::string &asTyped);
std::string OrderTooLargeMessage();
std::string NotANumberMessage(const std::string &rejected);

}  // namespace zyk
