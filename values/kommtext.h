#pragma once
// How commutativity is printed: "K" for commutative, "NK" for not.
#include <string>

namespace zyk {

inline std::string KommText(bool commutative) { return commutative ? "K" : "NK"; }

}  // namespace zyk
