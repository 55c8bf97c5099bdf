/*
 * Puts blanks inside and between brackets, then squeezes runs of blanks, editing the text in place
 * while moving the recorded bracket positions along. Positions count from 1, and slot 0 of each
 * list holds the number of entries. The passes depend on their order, as each reads the positions
 * the previous one left. With opens at 1, 4 and closes at 3, 6, "(1)(2)" becomes "( 1 ) ( 2 )",
 * with opens at 1, 7 and closes at 5, 11.
 */
#pragma once
// The blank rewrite as it was when every inserted or deleted blank moved the
// rest of the text. Slow, but obviously step by step: the fuzzer holds the
// linear one to it, drift of the bracket positions included.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "notation/brackets.h"
#include "notation/textaccess.h"

namespace zyk::reference {

// The blank lands at position p itself; p is clamped, and one past the end appends.
inline void insertBlank(std::string &text, long p) {
    long at = std::clamp<long>(p, 1, static_cast<long>(text.size()) + 1);
    text.insert(static_cast<size_t>(at - 1), 1, ' ');
}

// Starting no lower than 1 protects the count in slot 0; an empty range changes nothing.
inline void shift(std::vector<int32_t> &pos, long from, long to, int32_t by) {
    for (long k = std::max<long>(from, 1); k <= to && k < static_cast<long>(pos.size()); ++k)
        pos[static_cast<size_t>(k)] += by;
}

inline void NormalizeSpacing(std::string &text, BracketScan &scan) {
    auto &open = scan.OpenPos;
    auto &close = scan.ClosePos;
    const long opens = open[0];
    const long closes = close[0];

    for (long b = 1; b <= opens; ++b) {
        long p = open[static_cast<size_t>(b)];
        // The bracket is looked for again because a recorded position may have drifted off it;
        // then nothing is inserted.
        if (CharAt(text, p) == '(' && CharAt(text, p + 1) != ' ') {
            insertBlank(text, p + 1);
            if (b < opens) {
                shift(open, b + 1, opens, 1);
                shift(close, b, closes, 1);
            } else {
                // At the last opening bracket only the closing entry of the same number moves.
                // These ranges decide the drift, so widening them changes the reference result.
                shift(close, b, b, 1);
            }
        }
    }

    for (long b = 1; b <= closes; ++b) {
        long p = close[static_cast<size_t>(b)];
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
            long p = open[static_cast<size_t>(b)];
            if (CharAt(text, p) == '(' && CharAt(text, p - 1) == ')') {
                insertBlank(text, p);
                shift(open, b, opens, 1);
                shift(close, b, opens, 1);
            }
        }
    }

    scan.CurLen = static_cast<int32_t>(text.size());
    // The bound is taken once, before any erasing, and the scan starts at 2, so blanks at
    // positions 1 and 2 are not merged.
    const long last = static_cast<long>(text.size()) - 2;
    for (long b = 2; b <= last; ++b) {
        // Erasing pulls the next character into b, so the test repeats until a single blank is
        // left.
        while (CharAt(text, b) == ' ' && CharAt(text, b + 1) == ' ') {
            text.erase(static_cast<size_t>(b - 1), 1);
            --scan.CurLen;
            for (long k = 1; k <= closes; ++k)
                if (close[static_cast<size_t>(k)] > b) --close[static_cast<size_t>(k)];
            for (long k = 1; k <= opens; ++k)
                if (open[static_cast<size_t>(k)] > b) --open[static_cast<size_t>(k)];
        }
    }
}

}  // namespace zyk::reference
