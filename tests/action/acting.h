#pragma once
// What the action tests share: the program's elements as the tests' own
// permutations, and a few groups beyond the support's families.
#include <memory>
#include <vector>

#include "structure/subgroups.h"
#include "testkit/groups.h"
#include "testkit/perms.h"

namespace zyk::testing {

inline Perm permOf(const BaseGroup &G, int32_t g) {
    Perm p(static_cast<size_t>(G.PGrad) + 1, 0);
    for (int32_t q = 1; q <= G.PGrad; ++q) p[static_cast<size_t>(q)] = G.ElemPerm.Row(g)[q];
    return p;
}

inline std::vector<Perm> permsOf(const BaseGroup &G, const std::vector<int32_t> &elements) {
    std::vector<Perm> ps;
    for (const int32_t g : elements) ps.push_back(permOf(G, g));
    return ps;
}

// The rotations of the cube on its faces, opposite faces adding up to 7.
inline std::shared_ptr<BaseGroup> CubeFaces() { return MakeGroup(6, {{{2, 3, 5, 4}}, {{1, 2, 6, 5}}}); }
// x -> x + 1 and x -> 2x modulo 5 on the points 1..5 (0 written as 5): order 20.
inline std::shared_ptr<BaseGroup> Frobenius20() { return MakeGroup(5, {FullCycle(5), {{1, 2, 4, 3}}}); }
// The translations of (Z/2)^3, regular on 8 points.
inline std::shared_ptr<BaseGroup> Translations8() {
    return MakeGroup(
        8, {{{1, 2}, {3, 4}, {5, 6}, {7, 8}}, {{1, 3}, {2, 4}, {5, 7}, {6, 8}}, {{1, 5}, {2, 6}, {3, 7}, {4, 8}}});
}
// C(2) wr C(4): four pairs {1,2}, {3,4}, {5,6}, {7,8} turned round and each flipped.
inline std::shared_ptr<BaseGroup> Wreath2By4() { return MakeGroup(8, {{{1, 3, 5, 7}, {2, 4, 6, 8}}, {{1, 2}}}); }

}  // namespace zyk::testing
