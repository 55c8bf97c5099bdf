/*
 * Checks the cycle graph, the Cayley graph and the order by cosets against answers worked out anew
 * from the elements' permutations. Small groups with known structure are built inside each test, a
 * helper turns element numbers into permutations and back, and the pictures' results are compared
 * with what composing those permutations gives. Layouts are judged by distances between node
 * centres. Elements, points and generators are numbered from 1, so many arrays carry an unused
 * slot 0, while graph nodes count from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "pictures/cosetorder.h"
#include "pictures/cyclegraph.h"
#include "pictures/picturegraphs.h"
#include "subgroup/cosets.h"
#include "subgroup/optables.h"
#include "subgroup/subgroupgen.h"
#include "testkit/groups.h"

using namespace zyk;
using namespace zyk::testing;

namespace {

using Perm = std::vector<int32_t>;

// Everything below is worked out on the permutations, not on MulTab.
struct Perms {
    // Only a reference is held, so the group must outlive this helper; each test keeps its shared
    // pointer in a local declared before it.
    const BaseGroup &G;
    // Slot 0 stays 0 in each permutation built here, so whole vectors can be compared with == and
    // points index them directly.
    Perm of(int32_t k) const {
        Perm p(static_cast<size_t>(G.PGrad) + 1, 0);
        for (int32_t i = 1; i <= G.PGrad; ++i) p[static_cast<size_t>(i)] = G.ElemPerm.Row(k)[i];
        return p;
    }
    // First x, then y.
    Perm then(const Perm &x, const Perm &y) const {
        Perm p(x.size(), 0);
        // With x = (1 2) and y = (2 3), point 1 goes to 2 and then to 3, so p[1] = 3; the other
        // order would give p[1] = 2.
        for (size_t i = 1; i < x.size(); ++i) p[i] = y[static_cast<size_t>(x[i])];
        return p;
    }
    // A linear search over all elements, fine for groups this small. The result 0 means that the
    // permutation is not in the group, since element numbers start at 1.
    int32_t number(const Perm &p) const {
        for (int32_t k = 1; k <= G.OrdG; ++k)
            if (of(k) == p) return k;
        return 0;
    }
    int32_t product(int32_t x, int32_t y) const { return number(then(of(x), of(y))); }
    bool isIdentity(const Perm &p) const {
        for (size_t i = 1; i < p.size(); ++i)
            if (p[i] != static_cast<int32_t>(i)) return false;
        return true;
    }
    // g, g², ..., 1 by composing.
    std::vector<int32_t> powers(int32_t g) const {
        // The power is stored before the identity test, so the identity is the last entry, and the
        // identity's own list has exactly one. The loop ends because each permutation has finite
        // order.
        std::vector<int32_t> out;
        Perm p = of(g);
        for (;;) {
            out.push_back(number(p));
            if (isIdentity(p)) return out;
            p = then(p, of(g));
        }
    }
};

// The maker is a plain function pointer, which the lambdas convert to because they capture
// nothing. The group is thus built when a test calls it, not while the table is initialised.
struct GroupCase {
    const char *name;
    std::shared_ptr<BaseGroup> (*make)();
    size_t maximalCyclic;  // published count of maximal cyclic subgroups
};

const GroupCase kGroups[] = {
    {"C12", [] { return Cyclic(12); }, 1},
    {"D6", [] { return Dihedral(6); }, 7},  // the rotations and six reflections
    {"Q8", [] { return Quaternion(); }, 3},
    {"S4", [] { return Symmetric(4); }, 13},  // 3 of order 4, 4 of order 3, 6 transpositions
    {"A4", [] { return Alternating4(); }, 7},
    {"A5", [] { return Alternating5(); }, 31},  // 6 + 10 + 15
    {"C2xC2",
     [] {
         // Each of the three elements other than the identity has order 2 and generates a subgroup
         // that no larger cyclic one holds, hence 3.
         return MakeGroup(4, {{{1, 2}}, {{3, 4}}});
     },
     3},
    {"trivial", [] { return MakeGroup(3, {{}}); }, 1},
};

class PicturesOf : public ::testing::TestWithParam<GroupCase> {};

TEST_P(PicturesOf, CycleGraphLoopsAreTheMaximalCyclicSubgroups) {
    const auto G = GetParam().make();
    const Perms P{*G};
    std::vector<std::set<int32_t>> cyclic(static_cast<size_t>(G->OrdG) + 1);
    for (int32_t g = 1; g <= G->OrdG; ++g) {
        const auto pw = P.powers(g);
        // The set drops the order of the powers, so different generators of one subgroup give
        // equal sets. It also sorts them, which std::includes needs below.
        cyclic[static_cast<size_t>(g)] = {pw.begin(), pw.end()};
    }
    // Maximal: no other cyclic subgroup holds it properly. Keyed by the set,
    // with the smallest element number that generates it.
    std::map<std::set<int32_t>, int32_t> maximal;
    for (int32_t g = 1; g <= G->OrdG; ++g) {
        const auto &s = cyclic[static_cast<size_t>(g)];
        bool inside = false;
        for (int32_t h = 1; h <= G->OrdG && !inside; ++h) {
            const auto &t = cyclic[static_cast<size_t>(h)];
            // The size must be strictly larger: std::includes also accepts equal sets, so without
            // that test each subgroup would count as lying inside itself and none would be
            // maximal.
            inside = t.size() > s.size() && std::includes(t.begin(), t.end(), s.begin(), s.end());
        }
        // emplace keeps an entry that is already there, and g rises, so the number kept is the
        // smallest generator. In C12 the four generators of the whole group leave one entry.
        if (!inside) maximal.emplace(s, g);
    }
    EXPECT_EQ(maximal.size(), GetParam().maximalCyclic);

    const CycleGraph graph = BuildCycleGraph(*G);
    ASSERT_EQ(graph.loops.size(), maximal.size());
    std::vector<int32_t> firsts;
    for (const auto &loop : graph.loops) {
        const std::set<int32_t> members(loop.begin(), loop.end());
        ASSERT_EQ(maximal.count(members), 1u);
        // More than membership is asked: the loop must list the powers of the smallest generator
        // in order, ending with the identity. Its front is therefore that generator, by which the
        // loops are sorted.
        EXPECT_EQ(loop, P.powers(maximal[members]));
        firsts.push_back(loop.front());
    }
    EXPECT_TRUE(std::is_sorted(firsts.begin(), firsts.end()));
}

TEST_P(PicturesOf, CayleyGraphHasAnArrowXToXgForEveryElementAndGenerator) {
    const auto G = GetParam().make();
    const Perms P{*G};
    const CayleyGraph graph = BuildCayleyGraph(*G);
    EXPECT_EQ(graph.generators, G->GenRow);
    ASSERT_EQ(graph.arrows.size(), static_cast<size_t>(G->OrdG) * graph.generators.size());
    // Pairs of start and generator. Their number must equal the number of arrows, so no pair comes
    // twice; with the total of order times generators, none is left out.
    std::set<std::pair<int32_t, int32_t>> seen;
    for (const auto &a : graph.arrows) {
        ASSERT_GE(a.generator, 1);
        ASSERT_LE(static_cast<size_t>(a.generator), graph.generators.size());
        const int32_t g = graph.generators[static_cast<size_t>(a.generator - 1)];
        EXPECT_EQ(a.to, P.product(a.from, g));
        seen.emplace(a.from, a.generator);
    }
    EXPECT_EQ(seen.size(), graph.arrows.size());
    for (size_t m = 0; m < graph.generators.size(); ++m) {
        const Perm g = P.of(graph.generators[m]);
        // The flags are numbered from 1 like the arrows' generators, hence m + 1. The identity
        // also squares to itself, so it has to be ruled out separately.
        EXPECT_EQ(graph.involution[m + 1], !P.isIdentity(g) && P.isIdentity(P.then(g, g)));
    }
}

// What makes a picture readable at all: no node covers another.
void expectNoOverlap(const zyk::graph::Layout &l) {
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(l.ok()) << l.error;
    for (size_t a = 0; a < l.nodes.size(); ++a)
        for (size_t b = a + 1; b < l.nodes.size(); ++b) {
            const auto &p = l.nodes[a], &q = l.nodes[b];
            const double d = std::hypot(p.center.x - q.center.x, p.center.y - q.center.y);
            // Nodes are treated as discs with their width as diameter: two nodes of width 30 need
            // centres at least 30 apart, and just touching is allowed.
            EXPECT_GE(d, (p.width + q.width) / 2) << a + 1 << " " << b + 1;
        }
}

TEST_P(PicturesOf, PetalsAndRingsKeepNodesApart) {
    const auto G = GetParam().make();
    const CycleGraph cycles = BuildCycleGraph(*G);
    const graph::Graph petals = CycleGraphToGraph(*G, cycles, CycleLayout::Petals);
    expectNoOverlap(graph::ComputeLayout(petals));
    // Every edge of the picture steps round one loop.
    std::set<std::pair<int, int>> steps;
    for (const auto &loop : cycles.loops)
        for (size_t k = 0; k < loop.size(); ++k) {
            // Loops hold element numbers from 1, graph nodes count from 0. The remainder joins the
            // last element back to the first, and each pair is stored smaller end first because
            // the direction of an edge does not matter here.
            const int a = loop[k] - 1, b = loop[(k + 1) % loop.size()] - 1;
            steps.emplace(std::min(a, b), std::max(a, b));
        }
    for (const auto &e : petals.edges) EXPECT_TRUE(steps.count({std::min(e.from, e.to), std::max(e.from, e.to)}));

    const CayleyGraph cayley = BuildCayleyGraph(*G);
    graph::Graph rings = CayleyGraphToGraph(*G, cayley, graph::Engine::Neato);
    // Not every group can be placed on rings; where the placing returns false, there is no ring
    // picture to measure.
    if (PlaceOnRings(*G, cayley, rings)) expectNoOverlap(graph::ComputeLayout(rings));
}

INSTANTIATE_TEST_SUITE_P(Groups, PicturesOf, ::testing::ValuesIn(kGroups),
                         [](const auto &p) { return std::string(p.param.name); });

TEST(CayleyRings, DihedralGroupIsAPrism) {
    const auto G = Dihedral(5);
    const CayleyGraph cayley = BuildCayleyGraph(*G);
    graph::Graph g = CayleyGraphToGraph(*G, cayley, graph::Engine::Neato);
    ASSERT_TRUE(PlaceOnRings(*G, cayley, g));
    const graph::Layout l = graph::ComputeLayout(g);
    ASSERT_TRUE(l.ok());
    // The rotations on one circle, the reflections on a smaller one round
    // the same centre, each reflection beside a rotation.
    double cx = 0, cy = 0;
    // The group has 10 elements, and five evenly spaced nodes on each of two concentric circles
    // average to the common centre.
    for (const auto &n : l.nodes) cx += n.center.x / 10, cy += n.center.y / 10;
    const Perms P{*G};
    // The first generator is expected to be the rotation; the size check confirms it, since a
    // reflection would give only 2 powers.
    const auto rotations = P.powers(cayley.generators[0]);
    ASSERT_EQ(rotations.size(), 5u);
    const std::set<int32_t> outer(rotations.begin(), rotations.end());
    double rOuter = -1, rInner = -1;
    for (int32_t x = 1; x <= 10; ++x) {
        const auto &c = l.nodes[static_cast<size_t>(x - 1)].center;
        const double r = std::hypot(c.x - cx, c.y - cy);
        // The reference picks the ring that x belongs to. A negative radius means not yet
        // measured: the first node sets it, and the others must agree within 1.
        double &ring = outer.count(x) ? rOuter : rInner;
        if (ring < 0) ring = r;
        EXPECT_NEAR(r, ring, 1.0) << x;
    }
    EXPECT_LT(rInner + 30, rOuter);
    // S(4) from a 4-cycle and a transposition has no generator of index 2.
    const auto S4 = Symmetric(4);
    graph::Graph s4 = CayleyGraphToGraph(*S4, BuildCayleyGraph(*S4), graph::Engine::Neato);
    EXPECT_FALSE(PlaceOnRings(*S4, BuildCayleyGraph(*S4), s4));
    // A refused placing must leave the chosen engine as it was.
    EXPECT_EQ(s4.engine, graph::Engine::Neato);
}

struct CosetCase {
    const char *name;
    std::shared_ptr<BaseGroup> (*make)();
    std::vector<Cycles> ugGens;  // UG by permutations; their numbers are looked up
};

class CosetOrderOf : public ::testing::TestWithParam<CosetCase> {};

TEST_P(CosetOrderOf, IsAPermutationWhoseBlocksAreTheLeftCosets) {
    const auto G = GetParam().make();
    const Perms P{*G};
    std::vector<int32_t> EUG{0};
    // The cycles must use the same points as the group's own permutations; otherwise the lookup
    // gives 0, which is no element.
    for (const Cycles &c : GetParam().ugGens) EUG.push_back(P.number(CyclesToImages(G->PGrad, c)));
    const SubgroupResult ug = GenerateSubgroup(*G, EUG);
    // A subgroup found whole stops at the marker: its list is then incomplete.
    std::vector<int32_t> UGElem = ug.UGList;
    int32_t OrdUG = ug.OrdUG;
    if (ug.wholeGroup) {
        // The list is rebuilt as 1 to the group's order after an unused slot 0, so the whole group
        // passes through the same checks as one single coset.
        UGElem.assign(1, 0);
        for (int32_t k = 1; k <= G->OrdG; ++k) UGElem.push_back(k);
        OrdUG = G->OrdG;
    }
    const CosetOrder co = OrderByCosets(*G, UGElem, OrdUG);

    ASSERT_EQ(co.order.size(), static_cast<size_t>(G->OrdG));
    std::vector<int32_t> sorted = co.order;
    std::sort(sorted.begin(), sorted.end());
    for (int32_t k = 1; k <= G->OrdG; ++k) ASSERT_EQ(sorted[static_cast<size_t>(k - 1)], k);
    // The first block must be UG itself, in the order in which it was handed over.
    EXPECT_TRUE(std::equal(UGElem.begin() + 1, UGElem.begin() + 1 + OrdUG, co.order.begin()));
    ASSERT_EQ(co.index * OrdUG, G->OrdG);

    // Block c is r·u for u in UG's order, r its first entry, the smallest
    // element not in an earlier block.
    std::set<int32_t> earlier;
    for (int32_t c = 1; c <= co.index; ++c) {
        // Blocks count from 1 but the order starts at index 0: with OrdUG = 4, block 2 begins at
        // index 4.
        const size_t base = static_cast<size_t>((c - 1) * OrdUG);
        const int32_t r = co.order[base];
        EXPECT_EQ(co.labels[static_cast<size_t>(c)], r);
        int32_t smallest = 1;
        while (earlier.count(smallest)) ++smallest;
        // The check comes before this block's elements are added to the earlier ones; afterwards r
        // itself would already be taken.
        EXPECT_EQ(r, smallest);
        for (int32_t k = 1; k <= OrdUG; ++k) {
            const int32_t x = co.order[base + static_cast<size_t>(k - 1)];
            EXPECT_EQ(x, P.product(r, UGElem[static_cast<size_t>(k)]));
            EXPECT_EQ(co.cosetOf[static_cast<size_t>(x)], c);
            earlier.insert(x);
        }
    }

    // Normal: every conjugate of a member of UG stays in UG.
    bool normal = true;
    const std::set<int32_t> members(co.order.begin(), co.order.begin() + OrdUG);
    for (int32_t g = 1; g <= G->OrdG; ++g)
        for (int32_t u : members) {
            const Perm gi = P.of(G->ElemInv[static_cast<size_t>(g)]);
            // This is g⁻¹, then u, then g. With UG = {1, (1 2)} in S(4), g = (2 3) turns (1 2)
            // into (1 3), which is outside, so UG is not normal.
            normal = normal && members.count(P.number(P.then(P.then(gi, P.of(u)), P.of(g))));
        }
    EXPECT_EQ(co.normal, normal);
    // Only for a normal subgroup does the product of two cosets lie in a single coset, so the
    // factor table is built and compared only then.
    if (!normal) return;

    // The blocks of the table form G/UG's table: every cell of block (i, j)
    // lies in the coset the factor table names.
    CosetResult cosets = BuildCosets(*G, UGElem, OrdUG);
    const OperationTable fag = BuildFaGTable(*G, cosets.CosetTab, cosets.OrdFaG, OrdUG);
    for (size_t a = 0; a < co.order.size(); ++a)
        for (size_t b = 0; b < co.order.size(); ++b) {
            // Integer division gives the block: with OrdUG = 4, index 5 lies in block 5 / 4 + 1 =
            // 2.
            const int32_t i = static_cast<int32_t>(a) / OrdUG + 1, j = static_cast<int32_t>(b) / OrdUG + 1;
            const int32_t cell = G->MulTab(co.order[a], co.order[b]);
            // The factor table names a coset by its label, its smallest element, not by its block
            // number, so the cell goes through cosetOf and then labels before the comparison.
            ASSERT_EQ(co.labels[static_cast<size_t>(co.cosetOf[static_cast<size_t>(cell)])], fag(i, j));
        }
}

// Both outcomes of the normality test occur: the transposition, S3 and C5 are not normal in their
// groups, the others are.
const CosetCase kCosetCases[] = {
    {"S4ByA4", [] { return Symmetric(4); }, {{{1, 2, 3}}, {{2, 3, 4}}}},
    {"S4ByKlein", [] { return Symmetric(4); }, {{{1, 2}, {3, 4}}, {{1, 3}, {2, 4}}}},
    {"S4ByTransposition", [] { return Symmetric(4); }, {{{1, 2}}}},
    {"S4ByS3", [] { return Symmetric(4); }, {{{1, 2, 3}}, {{1, 2}}}},
    {"D6ByRotations", [] { return Dihedral(6); }, {{{1, 2, 3, 4, 5, 6}}}},
    {"Q8ByCentre", [] { return Quaternion(); }, {{{1, 3}, {2, 4}, {5, 7}, {6, 8}}}},
    {"C12ByC3", [] { return Cyclic(12); }, {{{1, 5, 9}, {2, 6, 10}, {3, 7, 11}, {4, 8, 12}}}},
    {"A5ByC5", [] { return Alternating5(); }, {{{1, 2, 3, 4, 5}}}},
    {"S4ByTrivial", [] { return Symmetric(4); }, {{}}},
    {"S4ByItself", [] { return Symmetric(4); }, {{{1, 2, 3, 4}}, {{1, 2}}}},
};

// The name becomes part of the test's name, so case names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Subgroups, CosetOrderOf, ::testing::ValuesIn(kCosetCases),
                         [](const auto &p) { return std::string(p.param.name); });

}  // namespace
