#pragma once
// Subgroups of G by element numbers, computed on the product table only:
// closures under generators, normal closures, centralisers, normalisers,
// the three series and the abelian invariants of H/H'.
#include <cstdint>
#include <functional>
#include <vector>

#include "group/workspace.h"
#include "structure/elementset.h"
#include "values/progress.h"

namespace zyk {

// "a then b", as the product table stores it.
inline int32_t Mul(const BaseGroup &G, int32_t a, int32_t b) { return G.MulTab.Row(a)[b]; }
// g^-1 x g.
inline int32_t Conj(const BaseGroup &G, int32_t x, int32_t g) {
    return Mul(G, Mul(G, G.ElemInv[static_cast<size_t>(g)], x), g);
}
// x^-1 y^-1 x y.
inline int32_t Comm(const BaseGroup &G, int32_t x, int32_t y) {
    return Mul(G, Mul(G, G.ElemInv[static_cast<size_t>(x)], G.ElemInv[static_cast<size_t>(y)]), Mul(G, x, y));
}
int32_t Power(const BaseGroup &G, int32_t x, int64_t e);

// A subgroup H of G: its elements ascending, elements that generate it
// (none for the trivial group) and its membership bits.
struct Subgroup {
    std::vector<int32_t> elements;
    std::vector<int32_t> generators;
    ElementSet members;

    int32_t order() const { return static_cast<int32_t>(elements.size()); }
    bool contains(int32_t k) const { return members.contains(k); }
};

// The subgroup generated so far, grown one generator at a time. Every
// element is multiplied by every generator once, so growing a subgroup to
// order m with r generators costs about m * r table look-ups in all.
class SubgroupBuilder {
public:
    explicit SubgroupBuilder(const BaseGroup &G);
    // False (and nothing changes) when g lies in the subgroup already.
    bool add(int32_t g);
    bool contains(int32_t k) const { return set_.contains(k); }
    int32_t order() const { return static_cast<int32_t>(found_.size()); }
    const std::vector<int32_t> &generators() const { return gens_; }
    Subgroup take();

private:
    void reach(int32_t k) {
        if (set_.contains(k)) return;
        set_.insert(k);
        found_.push_back(k);
    }
    const BaseGroup *G_;
    ElementSet set_;
    std::vector<int32_t> found_;
    std::vector<int32_t> gens_;
};

Subgroup WholeGroup(const BaseGroup &G);
Subgroup TrivialSubgroup(const BaseGroup &G);
Subgroup Generated(const BaseGroup &G, const std::vector<int32_t> &generators);
// `elements` must be the element numbers of a subgroup, in any order; its
// generators are picked among them, the ones of larger order first.
Subgroup SubgroupOf(const BaseGroup &G, const std::vector<int32_t> &elements);
// The smallest subgroup of H that contains `elements` and is normal in H.
Subgroup NormalClosure(const BaseGroup &G, const Subgroup &H, const std::vector<int32_t> &elements);

bool IsAbelian(const BaseGroup &G, const Subgroup &H);
// C_H(g) ascending; g need not lie in H.
std::vector<int32_t> ElementCentraliser(const BaseGroup &G, const Subgroup &H, int32_t g);
// C_H(K) and N_H(K) for a subgroup K of G.
Subgroup Centraliser(const BaseGroup &G, const Subgroup &H, const Subgroup &K);
Subgroup Normaliser(const BaseGroup &G, const Subgroup &H, const Subgroup &K);
Subgroup Centre(const BaseGroup &G, const Subgroup &H);
Subgroup DerivedSubgroup(const BaseGroup &G, const Subgroup &H);

// Each series from its largest term to its smallest, every term once: it
// ends where the next term would repeat the last one.
std::vector<Subgroup> DerivedSeries(const BaseGroup &G, const Subgroup &H);       // H, H', H'', ...
std::vector<Subgroup> LowerCentralSeries(const BaseGroup &G, const Subgroup &H);  // H, [H,H], [[H,H],H], ...
std::vector<Subgroup> UpperCentralSeries(const BaseGroup &G, const Subgroup &H);  // ..., Z_2, Z(H), 1

int32_t Exponent(const BaseGroup &G, const Subgroup &H);
// Orders of the cyclic factors of prime-power order of H/H', ascending;
// empty when H is perfect.
std::vector<int32_t> AbelianInvariants(const BaseGroup &G, const Subgroup &H);

}  // namespace zyk
