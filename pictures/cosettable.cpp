/*
 * Permutes G's multiplication table into the coset order: the cells are copied row by row, then
 * the heads, cycle texts, colour classes and note are filled in to match.
 */
#include "pictures/cosettable.h"

namespace zyk {

OperationTable BuildCosetTable(const BaseGroup &G, const CosetOrder &order, const Progress &progress) {
    OperationTable t;
    t.kind = OperationTable::Kind::Cosets;
    t.order = G.OrdG;
    t.commutative = G.KommG;
    const auto n = static_cast<size_t>(G.OrdG);
    t.cells.resize(n * n);
    uint16_t *out = t.cells.data();
    int32_t done = 0;
    for (int32_t r : order.order) {
        const uint16_t *products = G.MulTab.Row(r);
        // Cells hold element numbers, not positions in the coset order.
        for (int32_t c : order.order) *out++ = products[c];
        if (++done % 64 == 0) progress.Tell(done, G.OrdG);
        // Asked after each row, so a stop costs at most one more row; the partly filled t is
        // dropped.
        if (progress.Stopped()) return OperationTable{};
    }
    t.heads = order.order;
    t.headCycles.reserve(n);
    for (int32_t e : order.order) t.headCycles.push_back(G.ElemHPD[static_cast<size_t>(e)]);
    // Indexed by element number, slot 0 unused; the elements of one coset share their
    // representative's number as class.
    t.colorClass.assign(n + 1, 0);
    for (size_t k = 1; k <= n; ++k) t.colorClass[k] = order.labels[static_cast<size_t>(order.cosetOf[k])];
    t.block = order.OrdUG;
    t.note =
        "Zeilen und Spalten nach Linksnebenklassen r·UG geordnet (r·UG mit r·u in der Reihenfolge von UG), "
        "jede Zelle in der Farbe der Nebenklasse ihres Elements.\n";
    t.note += order.normal ? "UG ist Normalteiler: jeder Block hat eine Farbe, die Blöcke bilden die Tafel von G/UG."
                           : "UG ist kein Normalteiler: die Farben liegen verstreut, die Blöcke bilden keine Tafel.";
    return t;
}

}  // namespace zyk
