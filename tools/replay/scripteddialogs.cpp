#include "tools/replay/scripteddialogs.h"

#include <QPushButton>

#include "tablewin/tform2.h"
#include "tools/replay/json.h"

namespace replay {

ScriptedDialogs::ScriptedDialogs(Script &script, TForm2 &table, std::function<void(const std::string &)> onStuck)
    : script_(script), table_(table), onStuck_(std::move(onStuck)) {}

std::string ScriptedDialogs::InputBox(const std::string &caption, const std::string &, const std::string &deflt) {
    const std::string waiting = "InputBox " + Quote(caption);
    if (script_.Empty()) onStuck_(waiting + " waits, but the script has ended");
    const std::string verb = Script::Verb(script_.Peek());
    if (verb == "cancel") {
        script_.Take();
        events_.push_back(R"({"kind":"InputBox","caption":)" + Quote(caption) + R"(,"answer":null})");
        return deflt;
    }
    if (verb != "answer") onStuck_(waiting + " waits, but the script says: " + script_.Peek());
    const std::string line = script_.Take();
    const std::string answer = line.size() > 7 ? line.substr(7) : std::string();
    events_.push_back(R"({"kind":"InputBox","caption":)" + Quote(caption) + R"(,"answer":)" + Quote(answer) + "}");
    return answer;
}

bool ScriptedDialogs::MessageDlgPos(const std::string &text, int x, int y) {
    const std::string waiting = "MessageDlgPos " + Quote(text);
    if (script_.Empty()) onStuck_(waiting + " waits, but the script has ended");
    const std::string verb = Script::Verb(script_.Peek());
    if (verb != "yes" && verb != "no" && verb != "close")
        onStuck_(waiting + " waits, but the script says: " + script_.Peek());
    script_.Take();
    events_.push_back(R"({"kind":"MessageDlgPos","text":)" + Quote(text) + R"(,"x":)" + std::to_string(x) +
                      R"(,"y":)" + std::to_string(y) + R"(,"answer":)" + Quote(verb) + "}");
    return verb == "yes";
}

void ScriptedDialogs::ShowMessagePos(const std::string &text, int x, int y) {
    events_.push_back(R"({"kind":"ShowMessagePos","text":)" + Quote(text) + R"(,"x":)" + std::to_string(x) +
                      R"(,"y":)" + std::to_string(y) + "}");
}

void ScriptedDialogs::ShowError(const std::string &text) {
    events_.push_back(R"({"kind":"Error","text":)" + Quote(text) + "}");
}

void ScriptedDialogs::ShowTableWindow() {
    table_.show();
    std::string cells = "[";
    const auto rows = table_.Cells();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) cells += ",";
        cells += "[";
        for (size_t j = 0; j < rows[i].size(); ++j) {
            if (j > 0) cells += ",";
            cells += std::to_string(rows[i][j]);
        }
        cells += "]";
    }
    cells += "]";
    events_.push_back(R"({"kind":"TableWindow","title":)" + Quote(table_.Edit1Text()) + R"(,"width":)" +
                      std::to_string(table_.width()) + R"(,"height":)" + std::to_string(table_.height()) +
                      R"(,"cells":)" + cells + "}");
    table_.Button1()->click();
}

std::vector<std::string> ScriptedDialogs::TakeEvents() {
    std::vector<std::string> out;
    out.swap(events_);
    return out;
}

}  // namespace replay
