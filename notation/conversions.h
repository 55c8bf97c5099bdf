#pragma once
// Text-to-integer conversions the tasks rely on: a strict one that ends the
// running task on bad input, and a lenient one that never fails.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zyk {

// Raised by StrToInt; the dispatcher words it for the user and ends the task.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string rejected);
    const std::string &rejected() const { return rejected_; }

private:
    std::string rejected_;
};

// Leading blanks, optional sign, optional hex prefix ($, x, X), digits to the
// end, 32-bit signed range. Anything else throws ConversionError.
int32_t StrToInt(std::string_view text);

struct ValOutcome {
    int32_t value = 0;
    int32_t code = 0;  // 0 when the whole text was a number, else 1-based error position
};

// Same grammar as StrToInt; on a bad character yields the value read so far.
ValOutcome Val(std::string_view text);

}  // namespace zyk
