/*
 * Writes a named subgroup lattice as JSON, with the classes in the lattice's own order so that the
 * edges can refer to them by number.
 */
#include "tools/replay/dumps/latticejson.h"

#include <QJsonArray>

namespace {

QJsonArray numbers(const std::vector<int32_t> &values) {
    QJsonArray out;
    for (int32_t v : values) out.append(v);
    return out;
}

}  // namespace

QJsonObject SubgroupsJson(const zyk::NamedLattice &N) {
    const zyk::SubgroupLattice &L = N.lattice;
    QJsonArray classes;
    for (size_t i = 0; i < L.classes.size(); ++i) {
        const zyk::SubgroupClass &c = L.classes[i];
        // Names are kept beside the lattice and looked up by the same index from 0, while the
        // edges count classes from 1. An empty name becomes null.
        const std::string &name = N.Name(i);
        classes.append(QJsonObject{{"order", c.order},
                                   {"conjugates", c.conjugates},
                                   {"normal", c.normal},
                                   {"maximal", c.maximal},
                                   {"name", name.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(name))},
                                   {"generators", numbers(c.generators)},
                                   {"members", numbers(c.members)}});
    }
    QJsonArray edges;
    // Each pair keeps its direction, lower class first.
    for (const auto &[lower, upper] : L.edges) edges.append(QJsonArray{lower, upper});
    return QJsonObject{
        {"complete", L.complete}, {"total", static_cast<qint64>(L.total)}, {"classes", classes}, {"edges", edges}};
}
