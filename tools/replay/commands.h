#pragma once
// The replay driver's commands, a table of verbs that any source file of the
// driver adds to: a new command is a new file with a Registration in it (the
// driver's CMakeLists takes every .cpp of this folder), not an edit of the
// driver's loop. The dump grows the same way.
#include <QJsonObject>
#include <QString>
#include <functional>
#include <string>

class Desk;
class TForm1;
class TForm2;
class TableActions;

namespace replay {

class ScriptedDialogs;

// What a command works on.
struct Session {
    Desk &desk;
    TForm1 &form;
    TForm2 &table;  // the table window; visible while a task shows a table
    ScriptedDialogs &dialogs;
    QString toolTip;                                       // the last tooltip asked for, dumped as "ToolTip"
    std::function<void(const std::string &line)> badLine;  // reports the line and ends the run
    std::function<void()> dump;                            // writes one dump line now
};

// Where a line is read: in the main window, or while a table window is
// open (a line no table command takes closes it with "Zurück" and is then
// read in the main window), or where a task's question waits for its
// answer (the question goes on waiting after the line).
enum class Where { Main, TableWindow, Question };

// Runs the line's argument (the text after the verb and one blank); false
// when the line is not this command's after all, and the next command of
// the same verb is tried.
using Command = std::function<bool(Session &session, const std::string &arg)>;
void AddCommand(Where where, const std::string &verb, Command run);
// True when a command took the line.
bool RunCommand(Where where, Session &session, const std::string &line);

// Keys a feature adds to every dump.
using DumpKeys = std::function<void(const Session &session, QJsonObject &dump)>;
void AddDumpKeys(DumpKeys keys);
void WriteDumpKeys(const Session &session, QJsonObject &dump);

// Runs add once at start-up: `static const Registration r([] { AddCommand(...); });`
struct Registration {
    explicit Registration(const std::function<void()> &add) { add(); }
};

// A script line ends when its work has: the copies, saves and prints of a
// table window are waited for, and a save's message returned.
void AwaitTableWork(TableActions &actions);
QString SaveTable(TableActions &actions, const QString &path);

// Two whole numbers, as in "hover 3 4".
bool TwoNumbers(const std::string &arg, int &a, int &b);

}  // namespace replay
