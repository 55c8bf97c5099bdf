#pragma once
// Dialogs answered from the script; everything shown is recorded as an event.
#include <QJsonArray>
#include <QJsonObject>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "tools/replay/script.h"

class TForm2;

namespace replay {

// Table cells [i][j] as a JSON array of rows.
QJsonArray CellsJson(const std::vector<std::vector<int32_t>> &rows);

class ScriptedDialogs : public zyk::Dialogs {
public:
    // onStuck is called with a description when the script cannot answer;
    // it must not return.
    ScriptedDialogs(Script &script, TForm2 &table, std::function<void(const std::string &)> onStuck);

    std::string InputBox(const std::string &caption, const std::string &prompt, const std::string &deflt) override;
    bool MessageDlgPos(const std::string &text, int x, int y) override;
    void ShowMessagePos(const std::string &text, int x, int y) override;
    void ShowError(const std::string &text) override;
    void ShowTableWindow(zyk::OperationTable table) override;

    // Events since the last call.
    QJsonArray TakeEvents();
    void Record(const QJsonObject &event) { events_.append(event); }
    // Runs a script line meant for the open table window; false if the line
    // is none, and the window then closes with "Zurück".
    void SetTableLines(std::function<bool(const std::string &)> run) { runTableLine_ = std::move(run); }
    // Runs a script line that stands where a question waits; false if the
    // line is none, which is then the question's answer.
    void SetQuestionLines(std::function<bool(const std::string &)> run) { runQuestionLine_ = std::move(run); }

private:
    std::string repeatedAnswer(const std::string &caption);

    Script &script_;
    TForm2 &table_;
    std::function<void(const std::string &)> onStuck_;
    QJsonArray events_;
    std::function<bool(const std::string &)> runTableLine_;
    std::function<bool(const std::string &)> runQuestionLine_;
    void questionLines();
};

}  // namespace replay
