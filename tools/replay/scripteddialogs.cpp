#include "tools/replay/scripteddialogs.h"

#include <QPushButton>
#include <QStringDecoder>
#include <cstdlib>

#include "tablewin/tform2.h"

namespace replay {

namespace {

// Keeps a leading U+FEFF, which QString::fromStdString drops, so that an
// event records the text exactly.
QString qt(const std::string &text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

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

// Lines that the waiting question lets the user do meanwhile (scrolling the list).
void ScriptedDialogs::questionLines() {
    while (runQuestionLine_ && !script_.Empty() && runQuestionLine_(script_.Peek())) script_.Take();
}

std::string ScriptedDialogs::InputBox(const std::string &caption, const std::string &, const std::string &deflt) {
    questionLines();
    const std::string waiting = "InputBox \"" + caption + "\"";
    if (script_.Empty()) onStuck_(waiting + " waits, but the script has ended");
    const std::string verb = Script::Verb(script_.Peek());
    if (verb == "cancel") {
        script_.Take();
        events_.append(QJsonObject{{"kind", "InputBox"}, {"caption", qt(caption)}, {"answer", QJsonValue::Null}});
        return deflt;
    }
    if (verb == "answer-repeat") return repeatedAnswer(caption);
    if (verb != "answer") onStuck_(waiting + " waits, but the script says: " + script_.Peek());
    const std::string line = script_.Take();
    const std::string answer = line.size() > 7 ? line.substr(7) : std::string();
    events_.append(QJsonObject{{"kind", "InputBox"}, {"caption", qt(caption)}, {"answer", qt(answer)}});
    return answer;
}

// "answer-repeat N TEXT" answers TEXT written N times, so that a script can
// paste a megabyte; the event names the piece and the count, not the whole.
std::string ScriptedDialogs::repeatedAnswer(const std::string &caption) {
    const std::string line = script_.Take();
    const size_t countAt = line.find(' ');
    const size_t textAt = countAt == std::string::npos ? std::string::npos : line.find(' ', countAt + 1);
    const long count = textAt == std::string::npos ? 0 : std::strtol(line.c_str() + countAt + 1, nullptr, 10);
    if (count < 1) onStuck_("answer-repeat needs a count and a text: " + line);
    const std::string piece = line.substr(textAt + 1);
    std::string answer;
    answer.reserve(piece.size() * static_cast<size_t>(count));
    for (long i = 0; i < count; ++i) answer += piece;
    events_.append(QJsonObject{
        {"kind", "InputBox"}, {"caption", qt(caption)}, {"answer", qt(piece)}, {"repeat", static_cast<qint64>(count)}});
    return answer;
}

bool ScriptedDialogs::MessageDlgPos(const std::string &text, int x, int y) {
    questionLines();
    const std::string waiting = "MessageDlgPos \"" + text + "\"";
    if (script_.Empty()) onStuck_(waiting + " waits, but the script has ended");
    const std::string verb = Script::Verb(script_.Peek());
    if (verb != "yes" && verb != "no" && verb != "close")
        onStuck_(waiting + " waits, but the script says: " + script_.Peek());
    script_.Take();
    events_.append(
        QJsonObject{{"kind", "MessageDlgPos"}, {"text", qt(text)}, {"x", x}, {"y", y}, {"answer", qt(verb)}});
    return verb == "yes";
}

void ScriptedDialogs::ShowMessagePos(const std::string &text, int x, int y) {
    events_.append(QJsonObject{{"kind", "ShowMessagePos"}, {"text", qt(text)}, {"x", x}, {"y", y}});
}

void ScriptedDialogs::ShowError(const std::string &text) {
    events_.append(QJsonObject{{"kind", "Error"}, {"text", qt(text)}});
}

void ScriptedDialogs::ShowTableWindow(zyk::OperationTable table) {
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
