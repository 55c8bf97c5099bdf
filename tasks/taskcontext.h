#pragma once
// What every task reaches: the window, the dialogs and the workspace, and
// the ways a task asks the user.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "group/workspace.h"
#include "notation/conversions.h"
#include "platform/dialogs.h"
#include "platform/mainview.h"

namespace zyk {

// Where questions and messages stand on the screen.
inline constexpr int kDialogX = 22;
inline constexpr int kDialogY = 194;

// The longest answer a box accepts, in characters. Points have at most two
// digits and the degree is at most 99, so even a generously spaced generator
// stays below a thousand characters and a number below ten; pasted files and
// held-down keys go far beyond, and every text step after the box and the
// memo echo grow with the length.
inline constexpr size_t kMaxAnswerLength = 10000;

// Characters of a UTF-8 text, as the user counts them in the box.
inline size_t CharacterCount(const std::string &text) {
    size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

struct TaskContext {
    MainView &view;
    Dialogs &dialogs;
    Workspace &ws;
    int64_t CounterFreq = 0;     // read by the dispatcher at every task selection
    std::string LastTyped = {};  // the last number typed, as typed; the title shows it too
    // Answers given in advance, as if typed: the next input boxes take them
    // instead of asking. The dispatcher drops what a task leaves.
    std::deque<std::string> TypedAhead = {};

    // The answer to a request; the input boxes have no prompt line. A longer
    // answer than kMaxAnswerLength is refused before anything sees it, and the
    // same request comes again.
    std::string Input(const std::string &request) {
        for (;;) {
            std::string answer;
            if (TypedAhead.empty()) {
                answer = dialogs.InputBox(request, std::string(), std::string());
            } else {
                answer = std::move(TypedAhead.front());
                TypedAhead.pop_front();
            }
            if (CharacterCount(answer) <= kMaxAnswerLength) return answer;
            Message("Die Eingabe ist zu lang !\rEine Eingabe darf höchstens " + std::to_string(kMaxAnswerLength) +
                    " Zeichen haben.");
        }
    }

    // The window title always shows the last number typed. Throws
    // ConversionError on a non-number.
    int32_t ReadNumber(const std::string &request) {
        LastTyped = Input(request);
        view.SetCaption(LastTyped);
        return StrToInt(LastTyped);
    }

    // Asks until the number lies in lo..hi; refusal is shown for any other.
    int32_t ReadNumberInRange(const std::string &request, int32_t lo, int32_t hi, const std::string &refusal) {
        for (;;) {
            const int32_t n = ReadNumber(request);
            if (n >= lo && n <= hi) return n;
            Message(refusal);
        }
    }

    void Message(const std::string &text) { dialogs.ShowMessagePos(text, kDialogX, kDialogY); }
    bool Ask(const std::string &text) { return dialogs.MessageDlgPos(text, kDialogX, kDialogY); }
};

}  // namespace zyk
