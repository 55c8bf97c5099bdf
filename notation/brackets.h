#pragma once
// Bracket counting and the fixed blank layout the cycle reader depends on.
#include <cstdint>
#include <string>
#include <vector>

namespace zyk {

struct BracketScan {
    int32_t OpenCount = 0;
    int32_t CloseCount = 0;
    int32_t CurLen = 0;
    std::vector<int32_t> OpenPos;  // slot 0 = count, then 1-based positions ascending
    std::vector<int32_t> ClosePos;
};

BracketScan ScanBrackets(const std::string &text);

// Rewrites text in place: one blank after "(", one before ")", one between
// ")(" and no runs of blanks inside. Precondition: equal counts in scan.
void NormalizeSpacing(std::string &text, BracketScan &scan);

}  // namespace zyk
