#include "tools/replay/scripteddialogs.h"

#include <QPushButton>

#include "tablewin/tform2.h"

namespace replay {

namespace {

QString qt(const std::string &text) { return QString::fromStdString(text); }

}  // namespace

QJsonArray CellsJson(const std::vector<std::vector<int32_t>> &rows) {
    QJsonArray cells;
    for (const auto &row : rows) {
        QJsonArray r;
        for (int32_t v : row) r.append(v);
        cells.append(r);
    }
    return cells;
}

ScriptedDialogs::ScriptedDialogs(Script &script, TForm2 &table, std::function<void(const std::string &)> onStuck)
    : script_(script), table_(table), onStuck_(std::move(onStuck)) {}

std::string ScriptedDialogs::InputBox(const std::string &caption, const std::string &, const std::string &deflt) {
    const std::string waiting = "InputBox \"" + caption + "\"";
    if (script_.Empty()) onStuck_(waiting + " waits, but the script has ended");
    const std::string verb = Script::Verb(script_.Peek());
    if (verb == "cancel") {
        script_.Take();
        events_.append(QJsonObject{{"kind", "InputBox"}, {"caption", qt(caption)}, {"answer", QJsonValue::Null}});
        return deflt;
    }
    if (verb != "answer") onStuck_(waiting + " waits, but the script says: " + script_.Peek());
    const std::string line = script_.Take();
    const std::string answer = line.size() > 7 ? line.substr(7) : std::string();
    events_.append(QJsonObject{{"kind", "InputBox"}, {"caption", qt(caption)}, {"answer", qt(answer)}});
    return answer;
}

bool ScriptedDialogs::MessageDlgPos(const std::string &text, int x, int y) {
    const std::string waiting = "MessageDlgPos \"" + text + "\"";
    if (script_.Empty()) onStuck_(waiting + " waits, but the script has ended");
    const std::string verb = Script::Verb(script_.Peek());
    if (verb != "yes" && verb != "no" && verb != "close")
        onStuck_(waiting + " waits, but the script says: " + script_.Peek());
    script_.Take();
    events_.append(QJsonObject{
        {"kind", "MessageDlgPos"}, {"text", qt(text)}, {"x", x}, {"y", y}, {"answer", qt(verb)}});
    return verb == "yes";
}

void ScriptedDialogs::ShowMessagePos(const std::string &text, int x, int y) {
    events_.append(QJsonObject{{"kind", "ShowMessagePos"}, {"text", qt(text)}, {"x", x}, {"y", y}});
}

void ScriptedDialogs::ShowError(const std::string &text) {
    events_.append(QJsonObject{{"kind", "Error"}, {"text", qt(text)}});
}

void ScriptedDialogs::ShowTableWindow(const zyk::OperationTable &table) {
    table_.SetTable(table);
    table_.show();
    events_.append(QJsonObject{{"kind", "TableWindow"},
                               {"title", table_.Edit1Text()},
                               {"width", table_.width()},
                               {"height", table_.height()},
                               {"cells", CellsJson(table_.Cells())}});
    while (runTableLine_ && !script_.Empty() && runTableLine_(script_.Peek())) script_.Take();
    table_.Button1()->click();
    table_.ClearTable();
}

QJsonArray ScriptedDialogs::TakeEvents() {
    QJsonArray out;
    out.swap(events_);
    return out;
}

}  // namespace replay
