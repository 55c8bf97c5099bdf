#pragma once
// Task 4: products and left/right divisions of elements chosen by number.
#include <string>

#include "app/taskcontext.h"

namespace zyk {

// One result line: "  a op b  =  HPD(a) op HPD(b)  =  HPD(c)  =  c".
std::string OperationLine(const BaseGroup &G, int32_t a, const std::string &op, int32_t b, int32_t c);

int32_t Product(const BaseGroup &G, int32_t a, int32_t b);
int32_t LeftQuotient(const BaseGroup &G, int32_t a, int32_t b);   // inverse(b) x a
int32_t RightQuotient(const BaseGroup &G, int32_t a, int32_t b);  // a x inverse(b)

void OperationsTask(TaskContext &ctx);

}  // namespace zyk
