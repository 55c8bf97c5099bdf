#pragma once
// What every task reaches: the window, the dialogs and the workspace, and
// the ways a task asks the user.
#include <cstdint>
#include <string>

#include "group/workspace.h"
#include "platform/conversions.h"
#include "platform/dialogs.h"
#include "platform/mainview.h"

namespace zyk {

// Where questions and messages stand on the screen.
inline constexpr int kDialogX = 22;
inline constexpr int kDialogY = 194;

struct TaskContext {
    MainView &view;
    Dialogs &dialogs;
    Workspace &ws;
    int64_t CounterFreq = 0;  // read by the dispatcher at every task selection

    // The answer to a request; the input boxes have no prompt line.
    std::string Input(const std::string &request) { return dialogs.InputBox(request, std::string(), std::string()); }

    // A typed number goes through the window title, so the title always
    // shows the last value typed. Throws ConversionError on a non-number.
    int32_t ReadNumber(const std::string &request) {
        view.SetCaption(Input(request));
        return StrToInt(view.Caption());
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
