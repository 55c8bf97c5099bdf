#pragma once
// One generator text read the way task 1 reads it. All use of the cycle
// reader of the input goes through here.
#include <cstdint>
#include <string>
#include <string_view>

#include "library/grouptext.h"

namespace zyk {

enum class GeneratorProblem {
    None,
    UnpairedBrackets,  // "(" and ")" counted differently
    NoNumber,          // a cycle does not start with a number
    Refused,           // the reader's own tests refused it; see message
};

struct GeneratorReading {
    GeneratorProblem problem = GeneratorProblem::None;
    Images images;        // degree + 1 slots when problem is None
    std::string message;  // the reader's German text when Refused
};

// number is the generator's place in its list (the reader's texts name it).
GeneratorReading ReadGenerator(std::string_view text, int32_t degree, int32_t number);

}  // namespace zyk
