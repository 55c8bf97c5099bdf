#pragma once
// Products and left/right quotients of elements of G by number, and the
// line task 4 writes for each.
#include <cstdint>
#include <string>

#include "group/workspace.h"

namespace zyk {

// One result line: "  a op b  =  HPD(a) op HPD(b)  =  HPD(c)  =  c".
std::string OperationLine(const BaseGroup &G, int32_t a, const std::string &op, int32_t b, int32_t c);

int32_t Product(const BaseGroup &G, int32_t a, int32_t b);
int32_t LeftQuotient(const BaseGroup &G, int32_t a, int32_t b);   // inverse(b) x a
int32_t RightQuotient(const BaseGroup &G, int32_t a, int32_t b);  // a x inverse(b)

}  // namespace zyk
