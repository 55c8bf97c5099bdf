#pragma once
// Dialogs answered from the script; everything shown is recorded as an event.
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "tools/replay/script.h"

class TForm2;

namespace replay {

class ScriptedDialogs : public zyk::Dialogs {
public:
    // onStuck is called with a description when the script cannot answer;
    // it must not return.
    ScriptedDialogs(Script &script, TForm2 &table, std::function<void(const std::string &)> onStuck);

    std::string InputBox(const std::string &caption, const std::string &prompt, const std::string &deflt) override;
    bool MessageDlgPos(const std::string &text, int x, int y) override;
    void ShowMessagePos(const std::string &text, int x, int y) override;
    void ShowError(const std::string &text) override;
    void ShowTableWindow() override;

    // Events since the last call, as JSON objects.
    std::vector<std::string> TakeEvents();

private:
    Script &script_;
    TForm2 &table_;
    std::function<void(const std::string &)> onStuck_;
    std::vector<std::string> events_;
};

}  // namespace replay
