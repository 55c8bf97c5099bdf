/*
 * Runs the group computations in order and gathers their results into one report. The conjugacy
 * classes come first, since the centre, the abelian test and the naming reuse them. The stop
 * signal is polled between stages and also handed to the naming, Sylow and composition searches.
 */
#include "structure/report.h"

namespace zyk {

namespace {

std::vector<int32_t> orders(const std::vector<Subgroup> &series) {
    std::vector<int32_t> out;
    for (const Subgroup &S : series) out.push_back(S.order());
    return out;
}

}  // namespace

StructureReport AnalyseStructure(const BaseGroup &G, const Subgroup &H, const Progress &stop) {
    auto stopped = [&stop] { return stop.Stopped(); };
    StructureReport r;
    r.order = H.order();
    r.classes = ConjugacyClasses(G, H);
    r.classEquation = ClassEquation(r.classes);
    for (const ConjugacyClass &c : r.classes)
        if (c.size == 1) r.centre.push_back(c.rep);
    // From here on, fields not yet reached keep their defaults, so solvable or abelian may read
    // true without having been tested.
    if (stopped()) return r;
    r.exponent = Exponent(G, H);
    const std::vector<Subgroup> derived = DerivedSeries(G, H);
    // The series has a single term when H is trivial or perfect; H' is then H itself.
    r.derivedSubgroup = derived.size() > 1 ? derived[1].elements : derived[0].elements;
    r.derivedSeries = orders(derived);
    r.lowerCentralSeries = orders(LowerCentralSeries(G, H));
    r.upperCentralSeries = orders(UpperCentralSeries(G, H));
    // Both series end at order 1 or where they stop shrinking, so the last order decides.
    r.solvable = r.derivedSeries.back() == 1;
    r.nilpotent = r.lowerCentralSeries.back() == 1;
    r.abelian = r.classes.size() == static_cast<size_t>(H.order());
    // An abelian group has an element whose order is the exponent.
    r.cyclic = r.abelian && r.exponent == H.order();
    if (stopped()) return r;
    r.abelianInvariants = AbelianInvariants(G, H);
    if (stopped()) return r;
    NamedGroup named = NameAndDecompose(G, H, &r.classes, stop);
    r.name = std::move(named.name);
    r.decomposition = std::move(named.tree);
    if (stopped()) return r;
    r.sylow = SylowSubgroups(G, H, stop);
    if (stopped()) return r;
    r.composition = ComposeSeries(G, H, stop);
    return r;
}

SubgroupReport AnalyseSubgroup(const BaseGroup &G, const std::vector<int32_t> &elements, const Progress &stop) {
    const Subgroup whole = WholeGroup(G);
    const Subgroup U = SubgroupOf(G, elements);
    SubgroupReport r;
    r.order = U.order();
    const Subgroup N = Normaliser(G, whole, U);
    r.normaliser = N.elements;
    r.centraliser = Centraliser(G, whole, U).elements;
    // Conjugates of U correspond to cosets of N: order 24 with |N| = 8 gives 3.
    r.conjugates = G.OrdG / N.order();
    NamedGroup named = NameAndDecompose(G, U, nullptr, stop);
    r.name = std::move(named.name);
    r.decomposition = std::move(named.tree);
    return r;
}

}  // namespace zyk
