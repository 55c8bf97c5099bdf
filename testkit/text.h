#pragma once
#include <string>

namespace zyk::testing {

// "·" in test texts stands for one blank, so that runs of blanks can be counted.
inline std::string b(const std::string &s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        if (s.compare(i, 2, "\xC2\xB7") == 0) {
            out += ' ';
            i += 2;
        } else {
            out += s[i++];
        }
    }
    return out;
}

}  // namespace zyk::testing
