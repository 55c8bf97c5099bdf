/*
 * Checks orbits, point stabilisers, the kind of an action and its block systems against their
 * definitions. A table of groups, some acting through a subgroup, is run through the program and
 * through slow searches over all permutations, ordered tuples or set partitions. Known groups with
 * written-down answers guard against both sides sharing a mistake. The degree stays at 8 or below,
 * since the search for blocks visits every partition of the points.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "acting.h"
#include "action/orbits.h"

using namespace zyk;
using namespace zyk::testing;

namespace {

// The subgroup is given by element numbers of this very G, so numbers looked up in one group
// object belong with that object.
struct Acting {
    const char *name;
    std::shared_ptr<BaseGroup> G;
    std::vector<int32_t> subgroupGenerators;  // element numbers; empty: all of G
};

// An empty list stands for the whole group, so the trivial subgroup cannot be asked for by leaving
// the generators out.
Subgroup actingGroup(const Acting &a) {
    return a.subgroupGenerators.empty() ? WholeGroup(*a.G) : Generated(*a.G, a.subgroupGenerators);
}

// The element number of a permutation given by cycles, to pick subgroups.
int32_t numberOf(const BaseGroup &G, const Perm &p) {
    for (int32_t g = 1; g <= G.OrdG; ++g)
        if (permOf(G, g) == p) return g;
    // 0 is no element number; it reports that p is not in G.
    return 0;
}

std::vector<Acting> actingGroups() {
    std::vector<Acting> cases{
        {"S4", Symmetric(4), {}},
        {"D6", Dihedral(6), {}},
        {"two orbits and fixed points", MakeGroup(7, {{{1, 3, 5}}, {{2, 6}}}), {}},
        {"Q8", Quaternion(), {}},
        {"cube", CubeFaces(), {}},
    };
    // Subgroups: a point stabiliser of S(5) and the Klein group in S(4).
    const auto S5 = Symmetric(5);
    // The two cycles generate all permutations of 1 to 4, so point 5 is left fixed and forms an
    // orbit of its own.
    cases.push_back(
        {"S5 stabiliser", S5, {numberOf(*S5, cycles(5, {{1, 2, 3, 4}})), numberOf(*S5, cycles(5, {{1, 2}}))}});
    const auto S4 = Symmetric(4);
    cases.push_back(
        {"V4 in S4", S4, {numberOf(*S4, cycles(4, {{1, 2}, {3, 4}})), numberOf(*S4, cycles(4, {{1, 3}, {2, 4}}))}});
    cases.push_back({"(1 2)(3 4) in D6", Dihedral(6), {2}});
    return cases;
}

TEST(Orbits, MatchTheDefinitionOnThePermutations) {
    for (const Acting &a : actingGroups()) {
        const BaseGroup &G = *a.G;
        const Subgroup H = actingGroup(a);
        const std::vector<Orbit> orbits = Orbits(G, H);
        std::set<int32_t> covered;
        // Points start at 1, so 0 lets the first orbit pass. After that the least points must rise
        // from orbit to orbit, which also rules out listing an orbit twice.
        int32_t previousFirst = 0;
        for (const Orbit &o : orbits) {
            ASSERT_FALSE(o.points.empty()) << a.name;
            // The transversal runs parallel to the points, and the loop below reads both with one
            // index.
            ASSERT_EQ(o.transversal.size(), o.points.size()) << a.name;
            EXPECT_TRUE(std::is_sorted(o.points.begin(), o.points.end())) << a.name;
            EXPECT_GT(o.points.front(), previousFirst) << a.name;
            previousFirst = o.points.front();
            // The orbit is {first^h : h in H}.
            std::set<int32_t> images;
            for (const int32_t h : H.elements) images.insert(permOf(G, h)[static_cast<size_t>(o.points.front())]);
            EXPECT_EQ(images, std::set<int32_t>(o.points.begin(), o.points.end())) << a.name;
            for (size_t i = 0; i < o.points.size(); ++i) {
                covered.insert(o.points[i]);
                // The smallest element of H sending the first point there.
                int32_t smallest = 0;
                // Goes through all of H and keeps the least number, so nothing is assumed about
                // the order in which H lists its elements.
                for (const int32_t h : H.elements)
                    if (permOf(G, h)[static_cast<size_t>(o.points.front())] == o.points[i] &&
                        (smallest == 0 || h < smallest))
                        smallest = h;
                EXPECT_EQ(o.transversal[i], smallest) << a.name << " point " << o.points[i];
            }
        }
        // Fixed points count as orbits of length 1. If they were left out, the points covered
        // would fall short of the degree.
        EXPECT_EQ(static_cast<int32_t>(covered.size()), G.PGrad) << a.name;

        std::vector<int32_t> fixedByAll;
        for (int32_t p = 1; p <= G.PGrad; ++p) {
            bool fixed = true;
            // Decided from the permutations alone, whereas FixedPoints gets only the list of
            // orbits.
            for (const int32_t h : H.elements) fixed = fixed && permOf(G, h)[static_cast<size_t>(p)] == p;
            if (fixed) fixedByAll.push_back(p);
        }
        EXPECT_EQ(FixedPoints(orbits), fixedByAll) << a.name;
    }
}

TEST(Orbits, StabiliserTimesOrbitIsTheOrder) {
    for (const Acting &a : actingGroups()) {
        const BaseGroup &G = *a.G;
        const Subgroup H = actingGroup(a);
        for (const Orbit &o : Orbits(G, H)) {
            // Every point is tried, not just the first of its orbit: stabilisers within an orbit
            // have the same order but are in general different subgroups.
            for (const int32_t p : o.points) {
                std::vector<int32_t> expected;
                for (const int32_t h : H.elements)
                    if (permOf(G, h)[static_cast<size_t>(p)] == p) expected.push_back(h);
                std::sort(expected.begin(), expected.end());
                const std::vector<int32_t> stabiliser = PointStabiliser(G, H, p);
                EXPECT_EQ(stabiliser, expected) << a.name << " point " << p;
                // For S(4) on its four points that is 4 · 6 = 24.
                EXPECT_EQ(o.points.size() * stabiliser.size(), H.elements.size()) << a.name << " point " << p;
            }
        }
    }
}

// The definitions, on the permutations themselves.
struct BruteKind {
    // These starting values also describe an intransitive group: degree of transitivity 0, rank 0
    // and no subdegrees. Only semiregular is then still worked out.
    int32_t transitivity = 0;
    bool semiregular = true;
    int32_t rank = 0;
    std::vector<int32_t> subdegrees;
};

BruteKind bruteKind(const std::vector<Perm> &elements, int32_t n) {
    BruteKind k;
    // k-fold transitive: the ordered k-tuples of distinct points form one orbit.
    for (int32_t t = 1; t <= n; ++t) {
        // It is enough to move the one tuple (1, ..., t): the group is t-fold transitive exactly
        // when its images are all n(n - 1)...(n - t + 1) tuples of distinct points. A(4) reaches 4
        // and 12, then 12 instead of 24, so the answer is 2.
        std::set<std::vector<int32_t>> images;
        for (const Perm &g : elements) {
            std::vector<int32_t> tuple;
            for (int32_t i = 1; i <= t; ++i) tuple.push_back(g[static_cast<size_t>(i)]);
            images.insert(tuple);
        }
        int64_t tuples = 1;
        for (int32_t i = 0; i < t; ++i) tuples *= n - i;
        // Stopping at the first failure is sound, because (t + 1)-fold transitivity implies t-fold
        // transitivity.
        if (static_cast<int64_t>(images.size()) != tuples) break;
        k.transitivity = t;
    }
    for (const Perm &g : elements) {
        // The identity fixes every point and would make each group fail. Semiregular means that no
        // other element fixes a point.
        if (g == identity(n)) continue;
        for (int32_t p = 1; p <= n; ++p) k.semiregular = k.semiregular && g[static_cast<size_t>(p)] != p;
    }
    if (k.transitivity == 0) return k;
    // The orbits on ordered pairs; each meets {1} x points in a suborbit.
    std::set<std::pair<int32_t, int32_t>> done;
    for (int32_t x = 1; x <= n; ++x) {
        // The pair (1, x) was reached from an earlier x, so x lies in a suborbit already counted.
        if (done.count({1, x})) continue;
        int32_t fromOne = 0;
        for (const Perm &g : elements) {
            const std::pair<int32_t, int32_t> image{g[1], g[static_cast<size_t>(x)]};
            // Several elements can give the same pair, so only a new one counts, and only with 1
            // in front: those second points form the suborbit of x. For D(4) the sizes are 1, 2
            // and 1, sorted below to 1, 1, 2.
            if (done.insert(image).second && image.first == 1) ++fromOne;
        }
        ++k.rank;
        k.subdegrees.push_back(fromOne);
    }
    std::sort(k.subdegrees.begin(), k.subdegrees.end());
    return k;
}

// Partitions of 1..n as restricted growth strings: point p + 1 in block s[p].
void allPartitions(int32_t n, std::vector<int32_t> &s, int32_t blocks,
                   const std::function<void(const std::vector<int32_t> &, int32_t)> &visit) {
    if (static_cast<int32_t>(s.size()) == n) {
        visit(s, blocks);
        return;
    }
    // A point joins one of the blocks so far or, with b equal to blocks, opens the next. New
    // blocks get the next free number, so each partition appears once: for n = 3 as 000, 001, 010,
    // 011 and 012. For n = 8 there are 4140.
    for (int32_t b = 0; b <= blocks; ++b) {
        s.push_back(b);
        allPartitions(n, s, std::max(blocks, b + 1), visit);
        // Takes the choice back, so that s is the same prefix for the next b and for the caller.
        s.pop_back();
    }
}

// Every partition into blocks that the generators permute, but the two trivial ones.
std::set<BlockSystem> bruteBlockSystems(const std::vector<Perm> &gens, int32_t n) {
    std::set<BlockSystem> systems;
    std::vector<int32_t> s;
    allPartitions(n, s, 0, [&](const std::vector<int32_t> &blockOf, int32_t blocks) {
        // One block, or single points, is kept by every group and says nothing. This return, like
        // the one below, ends only the visit to this partition.
        if (blocks == 1 || blocks == n) return;
        for (const Perm &g : gens)
            for (int32_t p = 1; p <= n; ++p)
                for (int32_t q = p + 1; q <= n; ++q) {
                    const bool together = blockOf[static_cast<size_t>(p - 1)] == blockOf[static_cast<size_t>(q - 1)];
                    const bool imagesTogether = blockOf[static_cast<size_t>(g[static_cast<size_t>(p)] - 1)] ==
                                                blockOf[static_cast<size_t>(g[static_cast<size_t>(q)] - 1)];
                    // Testing one direction is enough. A permutation that sends each block into a
                    // block must permute the blocks, since there are finitely many points and all
                    // are reached. What the generators keep, their products and inverses keep too.
                    if (together && !imagesTogether) return;
                }
        // Blocks are numbered by their least point and filled in ascending order, so equal
        // partitions become equal values and can be compared with the program's systems.
        BlockSystem system(static_cast<size_t>(blocks));
        for (int32_t p = 1; p <= n; ++p) system[static_cast<size_t>(blockOf[static_cast<size_t>(p - 1)])].push_back(p);
        systems.insert(system);
    });
    return systems;
}

std::vector<Acting> transitiveGroups() {
    std::vector<Acting> cases{
        {"S1", MakeGroup(1, {}), {}},
        {"S2", Symmetric(2), {}},
        {"S4", Symmetric(4), {}},
        {"A4", Alternating4(), {}},
        {"S5", Symmetric(5), {}},
        {"A5", Alternating5(), {}},
        {"F20", Frobenius20(), {}},
        {"C5", Cyclic(5), {}},
        {"C6", Cyclic(6), {}},
        {"D4", Dihedral(4), {}},
        {"D5", Dihedral(5), {}},
        {"D6", Dihedral(6), {}},
        {"cube", CubeFaces(), {}},
        {"S6", Symmetric(6), {}},
        {"A7", Alternating(7), {}},
        {"C8", Cyclic(8), {}},
        {"D8", Dihedral(8), {}},
        {"Q8", Quaternion(), {}},
        {"(Z/2)^3", Translations8(), {}},
        {"C2 wr C4", Wreath2By4(), {}},
    };
    // Random transitive groups of degree 6 to 8, many keeping blocks.
    std::mt19937 rng(27);
    // Twenty groups are listed above, so at most twelve random ones join them. The limit on tries
    // ends the loop even when few draws are suitable.
    for (int tries = 0; cases.size() < 32 && tries < 400; ++tries) {
        const int32_t n = 6 + static_cast<int32_t>(rng() % 3);
        std::vector<Perm> gens{randomGenerator(n, rng), randomGenerator(n, rng)};
        // Leaves out groups with more than 5050 elements: S(7) with 5040 still fits, A(8) with
        // 20160 does not. Later tests go through every element.
        if (closure(gens, n, 5050).size() > 5050) continue;
        std::vector<Cycles> asCycles;
        for (const Perm &g : gens) {
            Cycles cs;
            std::vector<bool> seen(g.size(), false);
            // Splits the permutation into cycles for MakeGroup, leaving out fixed points.
            for (size_t p = 1; p < g.size(); ++p) {
                std::vector<int32_t> c;
                for (size_t q = p; !seen[q]; q = static_cast<size_t>(g[q])) {
                    seen[q] = true;
                    c.push_back(static_cast<int32_t>(q));
                }
                if (c.size() > 1) cs.push_back(c);
            }
            asCycles.push_back(cs);
        }
        auto G = MakeGroup(n, asCycles);
        // Two random generators may well leave several orbits, and the tests using this list
        // expect transitive groups.
        if (Orbits(*G, WholeGroup(*G)).size() == 1) cases.push_back({"random", G, {}});
    }
    return cases;
}

TEST(KindOfAction, MatchesTheDefinitions) {
    for (const Acting &a : transitiveGroups()) {
        const BaseGroup &G = *a.G;
        const Subgroup H = actingGroup(a);
        const std::vector<Perm> elements = permsOf(G, H.elements);
        const BruteKind expected = bruteKind(elements, G.PGrad);
        const ActionKind kind = KindOfAction(G, H);
        EXPECT_TRUE(kind.transitive) << a.name;
        EXPECT_EQ(kind.transitivity, expected.transitivity) << a.name;
        EXPECT_EQ(kind.semiregular, expected.semiregular) << a.name;
        // Regular is semiregular and transitive. All groups here are transitive, so it remains to
        // compare the order with the degree.
        EXPECT_EQ(kind.regular, expected.semiregular && static_cast<int32_t>(elements.size()) == G.PGrad) << a.name;
        EXPECT_EQ(kind.rank, expected.rank) << a.name;
        EXPECT_EQ(kind.subdegrees, expected.subdegrees) << a.name;
        // Primitive means that no block system besides the trivial ones exists, so the exhaustive
        // search has to come back empty. It needs only generators, unlike the other checks, which
        // use all elements.
        EXPECT_EQ(kind.primitive, bruteBlockSystems(permsOf(G, H.generators), G.PGrad).empty()) << a.name;
    }
}

TEST(KindOfAction, PublishedFacts) {
    struct Case {
        const char *name;
        std::shared_ptr<BaseGroup> G;
        int32_t transitivity;
        bool regular, primitive;
        std::vector<int32_t> subdegrees;
    };
    // The subdegrees add up to the degree, and their number is the rank. A regular group has only
    // ones: C(7) and Q(8) differ in being primitive because 7 is prime while Q(8) has proper
    // non-trivial subgroups.
    for (const Case &c : {
             Case{"S6", Symmetric(6), 6, false, true, {1, 5}},
             Case{"A6", Alternating(6), 4, false, true, {1, 5}},
             Case{"F20 sharply 2-transitive", Frobenius20(), 2, false, true, {1, 4}},
             Case{"C7 regular, prime degree", Cyclic(7), 1, true, true, {1, 1, 1, 1, 1, 1, 1}},
             Case{"D5 on the pentagon", Dihedral(5), 1, false, true, {1, 2, 2}},
             Case{"D4 on the square", Dihedral(4), 1, false, false, {1, 1, 2}},
             Case{"cube on its faces", CubeFaces(), 1, false, false, {1, 1, 4}},
             Case{"Q8 on itself", Quaternion(), 1, true, false, {1, 1, 1, 1, 1, 1, 1, 1}},
         }) {
        const ActionKind kind = KindOfAction(*c.G, WholeGroup(*c.G));
        EXPECT_TRUE(kind.transitive) << c.name;
        EXPECT_EQ(kind.transitivity, c.transitivity) << c.name;
        EXPECT_EQ(kind.regular, c.regular) << c.name;
        EXPECT_EQ(kind.primitive, c.primitive) << c.name;
        EXPECT_EQ(kind.subdegrees, c.subdegrees) << c.name;
        EXPECT_EQ(kind.rank, static_cast<int32_t>(c.subdegrees.size())) << c.name;
    }
}

TEST(KindOfAction, IntransitiveGroups) {
    // <(1 2)(3 4)> moves every point of 1..4 but has two orbits.
    const auto G = MakeGroup(4, {{{1, 2}, {3, 4}}});
    const ActionKind kind = KindOfAction(*G, WholeGroup(*G));
    EXPECT_FALSE(kind.transitive);
    // Without transitivity the degree is 0, the rank 0 and primitive false, yet semiregular is
    // still answered: the only element besides the identity moves all four points.
    EXPECT_EQ(kind.transitivity, 0);
    EXPECT_TRUE(kind.semiregular);
    EXPECT_FALSE(kind.regular);
    EXPECT_FALSE(kind.primitive);
    EXPECT_EQ(kind.rank, 0);
    EXPECT_TRUE(kind.subdegrees.empty());
    EXPECT_TRUE(BlockSystems(*G, WholeGroup(*G)).empty());
    // A point stabiliser of S(4) fixes point 4.
    const auto S4 = Symmetric(4);
    // PointStabiliser gives only a list of element numbers; SubgroupOf makes of it the subgroup
    // that KindOfAction expects. By orbit and stabiliser its order is 24 / 4 = 6.
    const Subgroup H = SubgroupOf(*S4, PointStabiliser(*S4, WholeGroup(*S4), 4));
    EXPECT_EQ(H.order(), 6);
    EXPECT_FALSE(KindOfAction(*S4, H).transitive);
    EXPECT_FALSE(KindOfAction(*S4, H).semiregular);
}

TEST(BlockSystems, AreExactlyTheInvariantPartitions) {
    for (const Acting &a : transitiveGroups()) {
        const BaseGroup &G = *a.G;
        const Subgroup H = actingGroup(a);
        const std::vector<BlockSystem> systems = BlockSystems(G, H);
        const std::set<BlockSystem> expected = bruteBlockSystems(permsOf(G, H.generators), G.PGrad);
        EXPECT_EQ(std::set<BlockSystem>(systems.begin(), systems.end()), expected) << a.name;
        // The set above would hide a system listed twice, so the plain number is compared as well.
        EXPECT_EQ(systems.size(), expected.size()) << a.name << ": a system twice";
        for (size_t i = 1; i < systems.size(); ++i) {
            const auto &before = systems[i - 1].front(), &after = systems[i].front();
            // Systems come with small blocks first, then by the block holding point 1. Two systems
            // cannot tie, because in a transitive group that one block determines all the others
            // as its images.
            EXPECT_TRUE(before.size() < after.size() || (before.size() == after.size() && before < after)) << a.name;
        }
    }
}

TEST(BlockSystems, OfKnownGroups) {
    // The regular (Z/2)^3 has a block system for each of its 7 + 7 proper
    // non-trivial subgroups; the cube's faces fall into three opposite pairs.
    const auto T = Translations8();
    EXPECT_EQ(BlockSystems(*T, WholeGroup(*T)).size(), 14u);
    const auto cube = CubeFaces();
    const std::vector<BlockSystem> faces = BlockSystems(*cube, WholeGroup(*cube));
    ASSERT_EQ(faces.size(), 1u);
    // Opposite faces add up to 7, and a rotation takes opposite faces to opposite faces, so these
    // pairs are the blocks.
    EXPECT_EQ(faces[0], (BlockSystem{{1, 6}, {2, 5}, {3, 4}}));
    // C(6): blocks of size 2 (the opposite points) and of size 3 (every second point).
    const auto C6 = Cyclic(6);
    // Compared as a list, so the order counts: blocks of size 2 come before those of size 3.
    EXPECT_EQ(BlockSystems(*C6, WholeGroup(*C6)),
              (std::vector<BlockSystem>{{{1, 4}, {2, 5}, {3, 6}}, {{1, 3, 5}, {2, 4, 6}}}));
}

TEST(BlockSystems, OfASubgroupUseItsOwnElements) {
    // V4 inside S(4) is regular: its three subgroups of order 2 give three
    // systems, while S(4) itself is primitive.
    const auto S4 = Symmetric(4);
    // Element number 1 is the identity. The list has to be the complete subgroup, not just
    // generators, since SubgroupOf is given its elements.
    Subgroup V4 =
        SubgroupOf(*S4, {1, numberOf(*S4, cycles(4, {{1, 2}, {3, 4}})), numberOf(*S4, cycles(4, {{1, 3}, {2, 4}})),
                         numberOf(*S4, cycles(4, {{1, 4}, {2, 3}}))});
    // All three systems have blocks of size 2, so the partner of point 1 decides their order: 2,
    // 3, 4.
    EXPECT_EQ(BlockSystems(*S4, V4), (std::vector<BlockSystem>{{{1, 2}, {3, 4}}, {{1, 3}, {2, 4}}, {{1, 4}, {2, 3}}}));
    EXPECT_TRUE(BlockSystems(*S4, WholeGroup(*S4)).empty());
    EXPECT_TRUE(KindOfAction(*S4, V4).regular);
    EXPECT_FALSE(KindOfAction(*S4, V4).primitive);
}

TEST(BlockSystems, StopEndsTheSearch) {
    const auto T = Translations8();
    // This group has 14 block systems when the search runs through, so an empty answer can only
    // come from the stop.
    EXPECT_TRUE(BlockSystems(*T, WholeGroup(*T), [] { return true; }).empty());
}

}  // namespace
