#include "notation/conversions.h"

#include <limits>

namespace zyk {

ConversionError::ConversionError(std::string rejected)
    : std::runtime_error("not an integer: '" + rejected + "'"), rejected_(std::move(rejected)) {}

namespace {

int digitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Scan {
    int64_t value = 0;
    size_t stop = 0;  // index of the first character not consumed
    bool ok = false;  // whole text consumed, at least one digit, in range
};

// Shared reader of both conversions. Stops at the first character that does
// not fit, and on overflow keeps the last value that was still in range.
Scan scan(std::string_view s) {
    Scan r;
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        hex = true;
        ++i;
    }
    const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
    const int base = hex ? 16 : 10;
    int64_t magnitude = 0;
    bool anyDigit = false;
    bool overflow = false;
    while (i < s.size()) {
        int d = digitValue(s[i], hex);
        if (d < 0) break;
        int64_t next = magnitude * base + d;
        if (next > limit) {
            overflow = true;
            break;
        }
        magnitude = next;
        anyDigit = true;
        ++i;
    }
    r.value = negative ? -magnitude : magnitude;
    r.stop = i;
    r.ok = anyDigit && !overflow && i == s.size();
    return r;
}

}  // namespace

int32_t StrToInt(std::string_view text) {
    Scan r = scan(text);
    if (!r.ok) throw ConversionError(std::string(text));
    return static_cast<int32_t>(r.value);
}

ValOutcome Val(std::string_view text) {
    Scan r = scan(text);
    ValOutcome out;
    out.value = static_cast<int32_t>(r.value);
    if (!r.ok) {
        // An empty text fails at position 1, like any other non-number.
        out.code = static_cast<int32_t>(r.stop + 1);
        if (out.code < 1) out.code = 1;
    }
    return out;
}

}  // namespace zyk
