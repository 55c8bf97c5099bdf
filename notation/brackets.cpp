#include "notation/brackets.h"

#include <algorithm>

#include "notation/textaccess.h"

namespace zyk {

BracketScan ScanBrackets(const std::string &text) {
    BracketScan s;
    s.CurLen = static_cast<int32_t>(text.size());
    s.OpenPos.push_back(0);
    s.ClosePos.push_back(0);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') s.OpenPos.push_back(static_cast<int32_t>(i + 1));
        if (text[i] == ')') s.ClosePos.push_back(static_cast<int32_t>(i + 1));
    }
    s.OpenCount = static_cast<int32_t>(s.OpenPos.size() - 1);
    s.CloseCount = static_cast<int32_t>(s.ClosePos.size() - 1);
    s.OpenPos[0] = s.OpenCount;
    s.ClosePos[0] = s.CloseCount;
    return s;
}

namespace {

void insertBlank(std::string &text, long p) {
    long at = std::clamp<long>(p, 1, static_cast<long>(text.size()) + 1);
    text.insert(static_cast<size_t>(at - 1), 1, ' ');
}

void shift(std::vector<int32_t> &pos, long from, long to, int32_t by) {
    for (long k = std::max<long>(from, 1); k <= to && k < static_cast<long>(pos.size()); ++k) pos[k] += by;
}

}  // namespace

void NormalizeSpacing(std::string &text, BracketScan &scan) {
    auto &open = scan.OpenPos;
    auto &close = scan.ClosePos;
    const long opens = open[0];
    const long closes = close[0];

    for (long b = 1; b <= opens; ++b) {
        long p = open[b];
        if (CharAt(text, p) == '(' && CharAt(text, p + 1) != ' ') {
            insertBlank(text, p + 1);
            if (b < opens) {
                shift(open, b + 1, opens, 1);
                shift(close, b, closes, 1);
            } else {
                shift(close, b, b, 1);
            }
        }
    }

    for (long b = 1; b <= closes; ++b) {
        long p = close[b];
        if (CharAt(text, p) == ')' && CharAt(text, p - 1) != ' ') {
            insertBlank(text, p);
            if (b < closes) {
                shift(close, b, closes, 1);
                shift(open, b + 1, opens, 1);
            } else {
                shift(close, b, b, 1);
            }
        }
    }

    if (opens > 1) {
        for (long b = 2; b <= opens; ++b) {
            long p = open[b];
            if (CharAt(text, p) == '(' && CharAt(text, p - 1) == ')') {
                insertBlank(text, p);
                shift(open, b, opens, 1);
                shift(close, b, opens, 1);
            }
        }
    }

    scan.CurLen = static_cast<int32_t>(text.size());
    const long last = static_cast<long>(text.size()) - 2;
    for (long b = 2; b <= last; ++b) {
        while (CharAt(text, b) == ' ' && CharAt(text, b + 1) == ' ') {
            text.erase(static_cast<size_t>(b - 1), 1);
            --scan.CurLen;
            for (long k = 1; k <= closes; ++k)
                if (close[k] > b) --close[k];
            for (long k = 1; k <= opens; ++k)
                if (open[k] > b) --open[k];
        }
    }
}

}  // namespace zyk
