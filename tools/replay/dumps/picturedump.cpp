/*
 * Writes the pictures of G as JSON: the coset table's element order, the loops of the cycle graph
 * and the arrows of the Cayley graph.
 */
#include "tools/replay/dumps/picturedump.h"

#include <QJsonArray>

namespace zyk {

namespace {

QJsonArray numbers(const std::vector<int32_t> &list) {
    QJsonArray out;
    for (int32_t x : list) out.append(x);
    return out;
}

}  // namespace

QJsonObject CosetTableDump(const CosetOrder &order) {
    QJsonObject out;
    out[QStringLiteral("order")] = numbers(order.order);
    out[QStringLiteral("normal")] = order.normal;
    return out;
}

QJsonObject CycleGraphDump(const CycleGraph &cycles) {
    QJsonArray loops;
    for (const auto &loop : cycles.loops) loops.append(numbers(loop));
    QJsonObject out;
    out[QStringLiteral("loops")] = loops;
    return out;
}

QJsonObject CayleyGraphDump(const CayleyGraph &cayley) {
    QJsonArray edges;
    // Each arrow becomes a triple whose last entry names a generator by its place in "generators",
    // not by its element number.
    for (const auto &a : cayley.arrows) edges.append(QJsonArray{a.from, a.to, a.generator});
    QJsonObject out;
    out[QStringLiteral("generators")] = numbers(cayley.generators);
    out[QStringLiteral("edges")] = edges;
    return out;
}

}  // namespace zyk
