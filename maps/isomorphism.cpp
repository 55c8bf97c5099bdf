/*
 * Decides whether two groups are isomorphic in steps of rising cost. Orders are compared first,
 * then the invariants of two jointly coloured profiles, and a search for a map starts only when
 * all of them agree. The search ends in one of three ways, which become yes, no or undecided.
 */
#include "maps/isomorphism.h"

#include "maps/profile.h"

namespace zyk {

namespace {

void imagesOfGenerators(const BaseGroup &G, IsomorphismResult &r) {
    for (const int32_t g : G.GenRow) r.images.push_back(r.map[static_cast<size_t>(g)]);
}

}  // namespace

IsomorphismResult TestIsomorphism(const BaseGroup &G, const BaseGroup &H, const Progress &progress) {
    IsomorphismResult r;
    if (G.OrdG != H.OrdG) {
        r.reason = "Die Ordnungen sind verschieden: |G| = " + std::to_string(G.OrdG) +
                   ", |H| = " + std::to_string(H.OrdG) + ".";
        return r;
    }
    if (G.OrdG == 1) {
        r.isomorphic = true;
        // Element 1 goes to 1; slot 0 is filler, because elements count from 1.
        r.map = {0, 1};
        imagesOfGenerators(G, r);
        return r;
    }
    GroupProfile pG, pH;
    ProfilePair(G, H, pG, pH);
    r.reason = FirstDifference(pG, pH);
    if (!r.reason.empty()) return r;

    MapSearch search(pG, pH, ChooseGenerators(pG));
    const MapSearch::End end = search.Run(
        [&r](const std::vector<int32_t> &map) {
            // Returning false halts the search at its first complete map, which is why Halted
            // below means isomorphic.
            r.map = map;
            return false;
        },
        progress);
    if (end == MapSearch::End::Halted) {
        r.isomorphic = true;
        imagesOfGenerators(G, r);
    } else if (end == MapSearch::End::Stopped) {
        r.complete = false;
        r.reason = "Die Suche wurde abgebrochen.";
    } else {
        r.reason =
            "Alle Invarianten stimmen überein, aber keine Wahl der Bilder der Erzeugenden von G in H "
            "setzt sich zu einem Isomorphismus fort (vollständige Suche).";
    }
    return r;
}

}  // namespace zyk
