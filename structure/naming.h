#pragma once
// The name of a subgroup H of G (G itself being the whole case), given only
// where it is proved: elements of H are found that satisfy the defining
// relations of the named group and generate H, and |H| is the order of the
// named group; or H is taken apart into normal subgroups, complements and
// factor groups, each named in turn (see decomposition.h).
#include <cstdint>
#include <string>
#include <vector>

#include "structure/classes.h"
#include "structure/subgroups.h"

namespace zyk {

// One proved name and its witnesses, the elements of H that play the
// standard generators of the named group:
//   "C(n)"                    one element of order n ("C(1)": none)
//   "C(n1) × ... × C(nk)"     commuting elements of orders n1, ..., nk
//   "S(n)"                    s1..s(n-1): s_i^2 = (s_i s_i+1)^3 = (s_i s_j)^2 = 1 for |i-j| >= 2, like (i i+1)
//   "A(n)"                    u1..u(n-2): u_i^3 = (u_i u_j)^2 = 1 for i != j, like (1 2 i+2)
//   "D(n)"                    r, s: r^n = s^2 = 1, s r s = r^-1
//   "Q(4m)", "Dic(m)"         a, x: a^2m = 1, x^2 = a^m, x^-1 a x = a^-1
//   "SD(2^k)", "M(2^k)"       a, b: a^(2^(k-1)) = b^2 = 1, b a b = a^(2^(k-2) -+ 1)
//   "PSL(2,q)", "SL(2,q)",    a, b sent to the two matrices named in `relations` by an
//   "PGL(2,q)", "GL(2,q)"     isomorphism checked product by product
//   "F1 × F2 × ..."           the witnesses of the factors in the written order
// A product's factors are normal subgroups of H that meet trivially and
// generate H; each is named by such a proof. A name of kind "direct",
// "semidirect" or "extension" without witnesses is proved by its
// decomposition instead.
struct ProvedName {
    std::string text;
    std::vector<int32_t> witnesses;
    // "cyclic", "abelian", "dihedral", "quaternion", "dicyclic", "semidihedral", "modular",
    // "symmetric", "alternating", "linear", "direct", "semidirect", "extension".
    std::string kind;
    // The defining relations in German notation, with the witnesses as a, b, ...
    std::string relations;
};

struct GroupName {
    // The shown name first (preference: abelian, S, A, D, Q, Dic, SD, M,
    // linear, products of those, then a decomposition), then the other
    // true names; empty only when a search was stopped or gave up.
    std::vector<ProvedName> names;

    bool proved() const { return !names.empty(); }
    std::string shown() const { return names.empty() ? std::string() : names.front().text; }
    // Every true name, joined by " ≅ "; empty when none is proved.
    std::string all() const;
    std::vector<std::string> others() const;
};

// What stands where a group has no name of the families above.
std::string UnnamedGroupText();

// `classes` may hand in the classes of H when they are known already. A
// stopped search proves nothing it has not finished.
GroupName NameGroup(const BaseGroup &G, const Subgroup &H, const std::vector<ConjugacyClass> *classes = nullptr,
                    const Progress &stop = {});

// The names of the families above that H carries, without products.
std::vector<ProvedName> FamilyNames(const BaseGroup &G, const Subgroup &H, const std::vector<ConjugacyClass> &classes);

// The directly indecomposable factors of H (H alone when it has none, an
// abelian H whole); empty when the search gave up or was stopped.
std::vector<Subgroup> DirectFactors(const BaseGroup &G, const Subgroup &H, const Progress &stop = {});

}  // namespace zyk
