#pragma once
// 1-based character access shared by the bracket scan and the cycle reader:
// before the text reads as its first character, past the end as nothing.
#include <string_view>

namespace zyk {

inline constexpr int kNoChar = -1;

inline int CharAt(std::string_view text, long p) {
    if (text.empty()) return kNoChar;
    if (p < 1) return static_cast<unsigned char>(text.front());
    if (p > static_cast<long>(text.size())) return kNoChar;
    return static_cast<unsigned char>(text[static_cast<size_t>(p - 1)]);
}

inline bool IsDigitAt(std::string_view text, long p) {
    int c = CharAt(text, p);
    return c >= '0' && c <= '9';
}

}  // namespace zyk
