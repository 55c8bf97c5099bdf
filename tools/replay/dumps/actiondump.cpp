/*
 * Turns an action report, and what the window shows beside it, into one JSON object. The overload
 * that takes a window gathers the report, stabiliser, colourings and induced action and passes
 * them to the one that builds the keys. A part that is not shown is written as null instead of
 * being left out, so a reader finds the same keys each time; only a window without a result gives
 * an empty object.
 */
#include "tools/replay/dumps/actiondump.h"

#include <QJsonArray>

namespace {

QJsonArray numbers(const std::vector<int32_t> &values) {
    QJsonArray out;
    for (int32_t v : values) out.append(v);
    return out;
}

// Always "p/q", "1/1" included, so that a reader needs one rule.
QString fraction(const mpq_class &q) {
    return QString::fromStdString(q.get_num().get_str() + "/" + q.get_den().get_str());
}

}  // namespace

QJsonObject ActionJson(const zyk::ActionReport &r, const ActionShown &shown) {
    QJsonObject out;
    QJsonArray orbits;
    for (const zyk::Orbit &orbit : r.orbits) orbits.append(numbers(orbit.points));
    out[QStringLiteral("orbits")] = orbits;
    out[QStringLiteral("transitive")] = r.kind.transitive;
    out[QStringLiteral("transitivity")] = r.kind.transitivity;
    out[QStringLiteral("regular")] = r.kind.regular;
    out[QStringLiteral("primitive")] = r.kind.primitive;
    QJsonArray systems;
    // Three levels deep: a list of systems, each a list of blocks, each a list of points.
    for (const zyk::BlockSystem &system : r.blockSystems) {
        QJsonArray blocks;
        for (const auto &block : system) blocks.append(numbers(block));
        systems.append(blocks);
    }
    out[QStringLiteral("blockSystems")] = systems;
    out[QStringLiteral("rank")] = r.kind.rank;
    out[QStringLiteral("subdegrees")] = numbers(r.kind.subdegrees);
    // Points count from 1, which leaves 0 free to mean that no stabiliser is shown.
    if (shown.stabiliserPoint > 0)
        out[QStringLiteral("stabiliser")] = QJsonObject{{QStringLiteral("point"), shown.stabiliserPoint},
                                                        {QStringLiteral("members"), numbers(shown.stabiliser)}};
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
    // The count is handed on as text, because a JSON number kept as a double would lose digits
    // beyond 2^53. Weights are null when the colourings were counted by the number of colours
    // alone.
    if (const auto &c = shown.colourings)
        out[QStringLiteral("colourings")] = QJsonObject{
            {QStringLiteral("colours"), c->colours},
            {QStringLiteral("weights"), c->weights.empty() ? QJsonValue() : QJsonValue(numbers(c->weights))},
            {QStringLiteral("count"), QString::fromStdString(c->count)}};
    else
        out[QStringLiteral("colourings")] = QJsonValue::Null;
    // Borrowed pointer, null when there is no coset action to show; it is read only during this
    // call.
    if (const zyk::InducedAction *a = shown.cosetAction)
        out[QStringLiteral("cosetAction")] =
            QJsonObject{{QStringLiteral("degree"), a->degree},
                        {QStringLiteral("kernel"), numbers(a->kernel)},
                        {QStringLiteral("imageOrder"), static_cast<double>(a->imageOrder)}};
    else
        out[QStringLiteral("cosetAction")] = QJsonValue::Null;
    return out;
}

QJsonObject ActionJson(const ActionWindow &window) {
    const ActionResult *result = window.Result();
    if (!result) return {};
    // The window keeps coset and subset actions in the same place, told apart by k. Only k == 0 is
    // passed on, so after "subset action 2" the key "cosetAction" is null.
    const auto &induced = window.ShownInduced();
    return ActionJson(*result->report,
                      ActionShown{window.StabiliserPoint(), window.Stabiliser(), window.ShownColourings(),
                                  induced && induced->k == 0 ? &induced->action : nullptr});
}
