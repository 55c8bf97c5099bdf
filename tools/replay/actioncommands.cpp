// "actions" opens the window "Bahnen und Zählen" as the menu entry does and
// waits for its figures; from then on the dump holds "Action".
// "stabiliser P", "count K", "count weights A,B,…", "coset action" and
// "subset action K" (the action on the K-subsets taken as the new G) work
// through the window as its buttons do.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QThread>
#include <sstream>

#include "actionwin/actionwindow.h"
#include "app/tform1.h"
#include "desk/actionwiring.h"
#include "desk/desk.h"
#include "tools/replay/commands.h"

namespace replay {

namespace {

void awaitFigures(ActionWindow *window) {
    QElapsedTimer waited;
    waited.start();
    while ((window->IsComputing() || window->IsInducing()) && waited.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
}

ActionWindow *opened(Session &s) {
    ActionWindow *window = s.desk.Action().Open();
    awaitFigures(window);
    return window;
}

QJsonArray numbers(const std::vector<int32_t> &values) {
    QJsonArray out;
    for (int32_t v : values) out.append(v);
    return out;
}

// Always "p/q", "1/1" included, so that a reader needs one rule.
QString fraction(const mpq_class &q) {
    return QString::fromStdString(q.get_num().get_str() + "/" + q.get_den().get_str());
}

QJsonObject actionJson(const ActionWindow &window) {
    QJsonObject out;
    const ActionResult *shown = window.Result();
    if (!shown) return out;
    const zyk::ActionReport &r = *shown->report;
    QJsonArray orbits;
    for (const zyk::Orbit &orbit : r.orbits) orbits.append(numbers(orbit.points));
    out[QStringLiteral("orbits")] = orbits;
    out[QStringLiteral("transitive")] = r.kind.transitive;
    out[QStringLiteral("transitivity")] = r.kind.transitivity;
    out[QStringLiteral("regular")] = r.kind.regular;
    out[QStringLiteral("primitive")] = r.kind.primitive;
    QJsonArray systems;
    for (const zyk::BlockSystem &system : r.blockSystems) {
        QJsonArray blocks;
        for (const auto &block : system) blocks.append(numbers(block));
        systems.append(blocks);
    }
    out[QStringLiteral("blockSystems")] = systems;
    out[QStringLiteral("rank")] = r.kind.rank;
    out[QStringLiteral("subdegrees")] = numbers(r.kind.subdegrees);
    if (window.StabiliserPoint() > 0)
        out[QStringLiteral("stabiliser")] = QJsonObject{{QStringLiteral("point"), window.StabiliserPoint()},
                                                        {QStringLiteral("members"), numbers(window.Stabiliser())}};
    else
        out[QStringLiteral("stabiliser")] = QJsonValue::Null;
    QJsonArray burnside;
    for (const zyk::BurnsideRow &row : r.burnside.rows)
        burnside.append(QJsonObject{{QStringLiteral("rep"), row.rep},
                                    {QStringLiteral("size"), row.size},
                                    {QStringLiteral("fixed"), row.fixed}});
    out[QStringLiteral("burnside")] = burnside;
    QJsonArray index;
    for (const zyk::Monomial &term : r.cycleIndex)
        index.append(QJsonObject{{QStringLiteral("coefficient"), fraction(term.coefficient)},
                                 {QStringLiteral("exponents"), numbers(term.exponents)}});
    out[QStringLiteral("cycleIndex")] = index;
    if (const auto &c = window.ShownColourings())
        out[QStringLiteral("colourings")] = QJsonObject{
            {QStringLiteral("colours"), c->colours},
            {QStringLiteral("weights"), c->weights.empty() ? QJsonValue() : QJsonValue(numbers(c->weights))},
            {QStringLiteral("count"), QString::fromStdString(c->count)}};
    else
        out[QStringLiteral("colourings")] = QJsonValue::Null;
    const auto &induced = window.ShownInduced();
    if (induced && induced->k == 0)
        out[QStringLiteral("cosetAction")] =
            QJsonObject{{QStringLiteral("degree"), induced->action.degree},
                        {QStringLiteral("kernel"), numbers(induced->action.kernel)},
                        {QStringLiteral("imageOrder"), static_cast<double>(induced->action.imageOrder)}};
    else
        out[QStringLiteral("cosetAction")] = QJsonValue::Null;
    return out;
}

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
        if (!oneNumber(arg, point) || point < 1 || point > s.form.Workspace().G->PGrad) s.badLine("stabiliser " + arg);
        opened(s)->ShowStabiliser(point);
        return true;
    });
    AddCommand(Where::Main, "count", [](Session &s, const std::string &arg) {
        ActionWindow *window = opened(s);
        const std::string weights = "weights ";
        if (arg.rfind(weights, 0) == 0) {
            if (!window->CountWeights(QString::fromStdString(arg.substr(weights.size())))) s.badLine("count " + arg);
            return true;
        }
        int32_t colours = 0;
        if (!oneNumber(arg, colours) || !window->CountColours(colours)) s.badLine("count " + arg);
        return true;
    });
    AddCommand(Where::Main, "coset", [](Session &s, const std::string &arg) {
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
        const auto &induced = window->ShownInduced();
        if (!induced || !induced->action.takeable()) {
            s.badLine("subset " + arg);
            return true;
        }
        s.form.RunGroupWith(induced->action.degree, induced->action.generatorTexts);
        awaitFigures(window);
        return true;
    });
    AddDumpKeys([](const Session &s, QJsonObject &dump) {
        ActionWindow *window = s.desk.Action().Window();
        if (!window || !window->isVisible()) return;
        awaitFigures(window);
        if (window->Result()) dump[QStringLiteral("Action")] = actionJson(*window);
    });
});

}  // namespace

}  // namespace replay
