/*
 * Holds the table of script verbs and the list of dump keys. Registrations fill both at start-up;
 * RunCommand and WriteDumpKeys then go through them. The waiting helpers run Qt's event loop until
 * a table window's work is done, so they belong on the thread that owns the window.
 */
#include "tools/replay/commands.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include "tablewin/tableactions.h"

#include <map>
#include <sstream>
#include <vector>

#include "tools/replay/script.h"

namespace replay {

namespace {

// Function-local, so that registrations from any file's start-up find them.
std::map<std::pair<Where, std::string>, std::vector<Command>> &commands() {
    static std::map<std::pair<Where, std::string>, std::vector<Command>> table;
    return table;
}

std::vector<DumpKeys> &dumpKeys() {
    static std::vector<DumpKeys> keys;
    return keys;
}

}  // namespace

void AddCommand(Where where, const std::string &verb, Command run) {
    commands()[{where, verb}].push_back(std::move(run));
}

bool RunCommand(Where where, Session &session, const std::string &line) {
    const std::string verb = Script::Verb(line);
    const auto found = commands().find({where, verb});
    if (found == commands().end()) return false;
    // Skips the verb and one blank: "scroll list 3" gives "list 3", a bare "dump" gives an empty
    // argument.
    const std::string arg = line.size() > verb.size() ? line.substr(verb.size() + 1) : std::string();
    for (const Command &run : found->second)
        if (run(session, arg)) return true;
    return false;
}

void AddDumpKeys(DumpKeys keys) { dumpKeys().push_back(std::move(keys)); }

void WriteDumpKeys(const Session &session, QJsonObject &dump) {
    for (const DumpKeys &keys : dumpKeys()) keys(session, dump);
}

bool TwoNumbers(const std::string &arg, int &a, int &b) {
    std::istringstream in(arg);
    std::string rest;
    return (in >> a >> b) && !(in >> rest);
}

void AwaitTableWork(TableActions &actions) {
    while (actions.Running() > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    // One more round delivers what the last job queued as it ended.
    QCoreApplication::processEvents();
}

QString SaveTable(TableActions &actions, const QString &path) {
    QString message;
    bool answered = false;
    // Connected before Save, so that even an immediate answer is caught. Answers for other paths
    // are ignored.
    const QMetaObject::Connection c =
        QObject::connect(&actions, &TableActions::saved, [&](const QString &where, const QString &m) {
            if (where != path) return;
            message = m;
            answered = true;
        });
    actions.Save(path);
    while (!answered) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!answered) QThread::msleep(1);
    }
    // The lambda refers to locals of this call and must not outlive it.
    QObject::disconnect(c);
    return message;
}

}  // namespace replay
