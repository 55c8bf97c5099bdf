// Groups without typing: "library NAME [N]", "library product NAME [N] NAME [M]",
// "open PATH", "save group PATH", "copy gap", "copy sympy", "paste group" and
// "clipboard TEXT". A refusal shows its message as the program does; a saved
// file is recorded with its text.
#include <QFile>
#include <QJsonObject>
#include <string>

#include "app/tform1.h"
#include "desk/desk.h"
#include "librarywin/groupexchange.h"
#include "tools/replay/commands.h"
#include "tools/replay/dumps/exchangeverbs.h"
#include "tools/replay/scripteddialogs.h"

namespace replay {

namespace {

VerbOutcome runVerb(Session &s, const std::string &verb, const std::string &arg) {
    // The recent files of a script live as long as its run.
    GroupExchange &exchange = s.desk.Exchange();
    const QString line = QString::fromStdString(arg.empty() ? verb : verb + " " + arg);
    return RunExchangeVerb(exchange, line);
}

const Registration library([] {
    for (const char *verb : {"library", "open", "copy", "paste", "clipboard"})
        AddCommand(Where::Main, verb, [verb = std::string(verb)](Session &s, const std::string &arg) {
            return runVerb(s, verb, arg) != VerbOutcome::NotMine;
        });
    AddCommand(Where::Main, "save", [](Session &s, const std::string &arg) {
        if (arg.rfind("group ", 0) != 0) return false;
        const VerbOutcome outcome = runVerb(s, "save", arg);
        if (outcome != VerbOutcome::Done) return outcome == VerbOutcome::Failed;
        const QString path = QString::fromStdString(arg.substr(6));
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            s.dialogs.Record(
                QJsonObject{{"kind", "GroupFile"}, {"path", path}, {"text", QString::fromUtf8(file.readAll())}});
        return true;
    });
});

}  // namespace

}  // namespace replay
