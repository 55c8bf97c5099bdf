#pragma once
// What every task reaches: the window, the dialogs and the workspace.
#include <cstdint>
#include <string>

#include "group/workspace.h"
#include "platform/conversions.h"
#include "platform/dialogs.h"
#include "platform/mainview.h"

namespace zyk {

inline constexpr int kDialogX = 22;
inline constexpr int kDialogY = 194;

struct TaskContext {
    MainView &view;
    Dialogs &dialogs;
    Workspace &ws;

    // A typed number goes through the window title, so the title always
    // shows the last value typed. Throws ConversionError on a non-number.
    int32_t ReadNumber(const std::string &request) {
        view.SetCaption(dialogs.InputBox(request, ws.InputPrompt, std::string()));
        return StrToInt(view.Caption());
    }

    void Message(const std::string &text) { dialogs.ShowMessagePos(text, kDialogX, kDialogY); }
    bool Ask(const std::string &text) { return dialogs.MessageDlgPos(text, kDialogX, kDialogY); }
};

}  // namespace zyk
