#pragma once
// Presentations whose groups are known, with their orders, and the checks
// a result is held to: permutations that satisfy every relator and whose
// closure, found without the program, has the stated order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/reader.h"
#include "testkit/perms.h"

namespace zyk::testing {

struct KnownGroup {
    std::string text;
    int64_t order;
};

// Coxeter's A(n): n involutions, neighbours braid of order 3, others commute.
inline std::string CoxeterA(int n) {
    std::string gens, rels;
    for (int i = 0; i < n; ++i) {
        const char g = static_cast<char>('a' + i);
        gens += std::string(i ? ", " : "") + g;
        rels += std::string(i ? ", " : "") + g + "^2";
        for (int j = i + 1; j < n; ++j)
            rels += std::string(", (") + g + static_cast<char>('a' + j) + ")^" + (j == i + 1 ? "3" : "2");
    }
    return "<" + gens + " | " + rels + ">";
}

inline const std::vector<KnownGroup> &KnownGroups() {
    static const std::vector<KnownGroup> all = {
        {"<a | a>", 1},
        {"<a, b | a^3, b^2, (ab)^2>", 6},
        {"<a, b | a^4, b^2, (ab)^2>", 8},
        {"<a, b | a^7, b^2, (ab)^2>", 14},
        {"<a, b | a^12, b^2, (ab)^2>", 24},
        {"<a, b | a^4, a^2 = b^2, b^-1 a b = a^-1>", 8},                                         // Q(8)
        {"<a, b | a^6, a^3 = b^2, a^b = a^-1>", 12},                                             // Dic(3)
        {"<a, b | a^2, b^3, (ab)^3>", 12},                                                       // Δ(2,3,3)
        {"<a, b | a^2, b^3, (ab)^4>", 24},                                                       // Δ(2,3,4)
        {"⟨a, b | a², b³, (ab)⁵⟩", 60},                                                          // Δ(2,3,5)
        {"<a, b, c | a^2, b^2, c^2, (ab)^5, (bc)^3, (ac)^2>", 120},                              // H(3)
        {"<a, b, c | a^2, b^2, c^2, (ab)^4, (bc)^3, (ac)^2>", 48},                               // B(3)
        {"<a, b | a^2, b^3, (ab)^7, [a, b]^4>", 168},                                            // PSL(2,7)
        {"<a, b, c, d, e | ab = c, bc = d, cd = e, de = a, ea = b>", 11},                        // F(2,5)
        {"<a, b, c, d, e, f, g | ab = c, bc = d, cd = e, de = f, ef = g, fg = a, ga = b>", 29},  // F(2,7)
        {"<a, b | a^5, b^4, a^b = a^2>", 20},                                   // the Frobenius group of order 20
        {"<a, b | a^2, b^2, a b a = b a b, (ab)^6, [a,b]^3, (a*b)^3 b^2>", 6},  // redundant relators
        {CoxeterA(1), 2},
        {CoxeterA(2), 6},
        {CoxeterA(3), 24},
        {CoxeterA(4), 120},
        {CoxeterA(5), 720},
        {CoxeterA(6), 5040},
    };
    return all;
}

inline Presentation Read(const std::string &text) {
    const PresentationRead r = ReadPresentation(text);
    EXPECT_TRUE(r.ok()) << text << ": " << PresentationMessage(r.error);
    return r.ok() ? *r.presentation : Presentation{};
}

// The permutation a word stands for, x then y.
inline Perm WordPerm(const std::vector<std::vector<int32_t>> &gens, const Word &w, int32_t degree) {
    Perm p = identity(degree);
    for (const Letter x : w) {
        Perm g(gens[static_cast<size_t>(x / 2)].begin(), gens[static_cast<size_t>(x / 2)].end());
        if (x & 1) g = inverse(g);
        p = then(p, g);
    }
    return p;
}

inline void ExpectRelatorsHold(const Presentation &p, const std::vector<std::vector<int32_t>> &perms, int32_t degree) {
    for (const Word &r : p.relators)
        EXPECT_EQ(WordPerm(perms, r, degree), identity(degree))
            << WordText(r, p.generators, WordStyle::Plain) << " fails on " << degree << " points";
}

inline std::vector<Perm> AsPerms(const std::vector<std::vector<int32_t>> &perms) {
    return std::vector<Perm>(perms.begin(), perms.end());
}

}  // namespace zyk::testing
