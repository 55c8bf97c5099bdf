// "actions" opens the window "Bahnen und Zählen" as the menu entry does and
// waits for its figures; from then on the dump holds "Action".
// "stabiliser P", "count K", "count weights A,B,…", "coset action" and
// "subset action K" (the action on the K-subsets taken as the new G) work
// through the window as its buttons do.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <sstream>

#include "actionwin/actionwindow.h"
#include "app/tform1.h"
#include "desk/actionwiring.h"
#include "desk/desk.h"
#include "tools/replay/commands.h"
#include "tools/replay/dumps/actiondump.h"

namespace replay {

namespace {

// Runs the event loop while it waits, since a plain sleep would keep this thread from handling the
// events that end the work. After 60 seconds it returns without a report, so callers must still
// check that a result is there.
void awaitFigures(ActionWindow *window) {
    QElapsedTimer waited;
    waited.start();
    while ((window->IsComputing() || window->IsInducing() || window->IsStabilising()) && waited.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
}

ActionWindow *opened(Session &s) {
    ActionWindow *window = s.desk.Action().Open();
    awaitFigures(window);
    return window;
}

// Takes exactly one number: "5" and " 5 " pass, while "5 x", "5x" and an empty text are refused
// because something is left over or nothing was read.
bool oneNumber(const std::string &arg, int32_t &value) {
    std::istringstream in(arg);
    std::string rest;
    return static_cast<bool>(in >> value) && !(in >> rest);
}

const Registration actions([] {
    AddCommand(Where::Main, "actions", [](Session &s, const std::string &arg) {
        if (!arg.empty()) s.badLine("actions " + arg);
        opened(s);
        return true;
    });
    AddCommand(Where::Main, "stabiliser", [](Session &s, const std::string &arg) {
        int32_t point = 0;
        // The order of the tests matters: point is compared with 1..PGrad only once it has been
        // read. The check comes before the window is opened.
        if (!oneNumber(arg, point) || point < 1 || point > s.form.Workspace().G->PGrad) s.badLine("stabiliser " + arg);
        ActionWindow *window = opened(s);
        window->ShowStabiliser(point);
        awaitFigures(window);
        return true;
    });
    AddCommand(Where::Main, "count", [](Session &s, const std::string &arg) {
        ActionWindow *window = opened(s);
        const std::string weights = "weights ";
        // rfind from position 0 matches only at the start of the argument. The list behind the
        // prefix goes to the window unparsed, and the window's answer decides whether the line was
        // good.
        if (arg.rfind(weights, 0) == 0) {
            if (!window->CountWeights(QString::fromStdString(arg.substr(weights.size())))) s.badLine("count " + arg);
            return true;
        }
        int32_t colours = 0;
        if (!oneNumber(arg, colours) || !window->CountColours(colours)) s.badLine("count " + arg);
        return true;
    });
    AddCommand(Where::Main, "coset", [](Session &s, const std::string &arg) {
        // The window is opened only when the argument is right. The 0 stands for the coset action,
        // as ActionJson also reads it; "subset action K" passes its K through the same call.
        if (arg != "action" || !opened(s)->StartInduced(0)) s.badLine("coset " + arg);
        awaitFigures(s.desk.Action().Window());
        return true;
    });
    AddCommand(Where::Main, "subset", [](Session &s, const std::string &arg) {
        const std::string action = "action ";
        int32_t k = 0;
        if (arg.rfind(action, 0) != 0 || !oneNumber(arg.substr(action.size()), k)) s.badLine("subset " + arg);
        ActionWindow *window = opened(s);
        if (!window->StartInduced(k)) s.badLine("subset " + arg);
        awaitFigures(window);
        // Read only after the wait, since the induced action is worked out while events run. It
        // may still be absent, or not takeable as a new group, and then G stays as it is.
        const auto &induced = window->ShownInduced();
        if (!induced || !induced->action.takeable()) {
            s.badLine("subset " + arg);
            return true;
        }
        // From here G is the induced action, given by its degree and its generators as text. The
        // second wait lets the window's figures for the new G arrive before the next script line
        // is read.
        s.form.RunGroupWith(induced->action.degree, induced->action.generatorTexts);
        awaitFigures(window);
        return true;
    });
    AddDumpKeys([](const Session &s, QJsonObject &dump) {
        // Asks for the window without opening it, so a dump has no side effect on a script that
        // never used "actions". The key is left out when the window is missing, hidden or still
        // without a result after the wait.
        ActionWindow *window = s.desk.Action().Window();
        if (!window || !window->isVisible()) return;
        awaitFigures(window);
        if (window->Result()) dump[QStringLiteral("Action")] = ActionJson(*window);
    });
});

}  // namespace

}  // namespace replay
