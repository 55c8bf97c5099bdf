#pragma once
// The automorphisms of G: how many, the inner ones, and for small counts
// the list, each automorphism given by the images of G.GenRow.
#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <vector>

#include "group/workspace.h"
#include "maps/mapsearch.h"

namespace zyk {

struct AutomorphismReport {
    mpz_class order;  // |Aut(G)|; where !complete, what was counted (a lower bound)
    mpz_class inner;  // |Inn(G)| = |G/Z(G)|
    mpz_class outer;  // |Aut(G)| / |Inn(G)|, likewise a lower bound where !complete
    bool complete = true;
    std::string reason;  // German, where !complete
    // Where complete and |Aut(G)| <= AutomorphismOptions::listUpTo: every
    // automorphism by the images of G.GenRow, sorted, the identity first.
    std::vector<std::vector<int32_t>> list;
};

struct AutomorphismOptions {
    int64_t listUpTo = 1000;
    // Elements mapped in the whole search before it gives up (a few seconds).
    int64_t budget = 20'000'000;
    // Abelian groups are counted from their invariants; off, they are searched like the rest.
    bool abelianByFormula = true;
};

AutomorphismReport CountAutomorphisms(const BaseGroup &G, const Progress &progress = {},
                                      const AutomorphismOptions &options = {});

// |Aut| of the abelian group with these cyclic factors of prime-power order.
mpz_class AbelianAutomorphismCount(const std::vector<int32_t> &primePowers);

// Conjugation by g as a map: slot x holds g^-1 x g, slot 0 unused.
std::vector<int32_t> InnerAutomorphism(const BaseGroup &G, int32_t g);

}  // namespace zyk
