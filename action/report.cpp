/*
 * Works out how a permutation group acts on its points and turns parts of the result into German
 * text. AnalyseAction fills one ActionReport in dependency order: the fixed points come from the
 * orbits, the cycle index from the Burnside table. The text functions only format values handed to
 * them.
 */
#include "action/report.h"

namespace zyk {

namespace {

std::string listed(const std::vector<int32_t> &numbers) {
    std::string t;
    for (const int32_t k : numbers) {
        if (!t.empty()) t += ", ";
        t += std::to_string(k);
    }
    return t;
}

}  // namespace

ActionReport AnalyseAction(const BaseGroup &G, const Subgroup &H, const Progress &stop) {
    ActionReport r;
    r.order = H.order();
    r.orbits = Orbits(G, H);
    r.fixedPoints = FixedPoints(r.orbits);
    r.kind = KindOfAction(G, H);
    // Orbits, fixed points and kind are filled even after a stop; the later fields keep their
    // defaults.
    if (stop.Stopped()) return r;
    r.blockSystems = BlockSystems(G, H, stop);
    if (stop.Stopped()) return r;
    r.burnside = Burnside(G, ConjugacyClasses(G, H));
    r.cycleIndex = CycleIndex(r.burnside);
    return r;
}

std::string OrbitStabiliserText(const std::string &group, int64_t order, size_t orbit, size_t stabiliser) {
    return "|" + group + "| = |Bahn| · |Stabilisator|:  " + std::to_string(order) + " = " + std::to_string(orbit) +
           " · " + std::to_string(stabiliser);
}

std::string ActionKindText(const ActionReport &report) {
    const ActionKind &k = report.kind;
    if (!k.transitive) {
        std::string t = "nicht transitiv: " + std::to_string(report.orbits.size()) + " Bahnen";
        if (!report.fixedPoints.empty()) t += ", Fixpunkte " + listed(report.fixedPoints);
        if (k.semiregular) t += "; semiregulär";
        return t;
    }
    std::string t = "transitiv";
    // A transitivity of 1 is already said by "transitiv", so the phrase starts at 2.
    if (k.transitivity > 1) t += ", " + std::to_string(k.transitivity) + "-fach transitiv";
    t += k.primitive ? ", primitiv" : ", imprimitiv";
    t += k.regular ? ", regulär" : ", nicht regulär";
    t += "; Rang " + std::to_string(k.rank) + ", Subgrade " + listed(k.subdegrees);
    return t;
}

std::string BurnsideText(const BurnsideTable &table) {
    std::string terms;
    // S(3) on 3 points has classes of size 1, 3 and 2 fixing 3, 1 and 0 points: (1·3 + 3·1 + 2·0)
    // / 6 = 1 orbit.
    for (const BurnsideRow &row : table.rows) {
        if (!terms.empty()) terms += " + ";
        terms += std::to_string(row.size) + "·" + std::to_string(row.fixed);
    }
    return "Anzahl der Bahnen = (" + terms + ") / " + std::to_string(table.order) + " = " +
           std::to_string(table.orbits);
}

}  // namespace zyk
