/*
 * Checks the permutations a group induces on the cosets of a subgroup and on the k-element subsets
 * of its points. The tests rebuild each coset or subset from plain permutations and follow it
 * under group elements, then compare with the numbering, images, kernel and image order that the
 * program gives. Generator texts are read back and must generate the same image. A refused or
 * stopped run shows itself by degree 0, and the last test feeds an induced action into the
 * colouring count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "acting.h"
#include "action/counting.h"
#include "action/induced.h"
#include "action/orbits.h"
#include "notation/cycleparser.h"

using namespace zyk;
using namespace zyk::testing;

namespace {

// A linear search through the element numbers, which start at 1. The result 0 means that p is not
// in G and is not a usable element number.
int32_t numberOf(const BaseGroup &G, const Perm &p) {
    for (int32_t g = 1; g <= G.OrdG; ++g)
        if (permOf(G, g) == p) return g;
    return 0;
}

// The index and the order of the core are written down by hand for each case, so they check the
// program and the brute-force core below independently.
struct CosetCase {
    const char *name;
    std::shared_ptr<BaseGroup> G;
    std::vector<Perm> subgroupGenerators;
    int32_t index;
    int32_t coreOrder;
};

// A normal subgroup is its own core, as with V4 in S(4) and the rotations by thirds in D(6). Where
// the core order is 1 the action is faithful. The last two cases are the extremes, with one coset
// and with a coset for each element.
std::vector<CosetCase> cosetCases() {
    return {
        {"S4 over a point stabiliser", Symmetric(4), {cycles(4, {{1, 2, 3}}), cycles(4, {{1, 2}})}, 4, 1},
        {"S4 over V4", Symmetric(4), {cycles(4, {{1, 2}, {3, 4}}), cycles(4, {{1, 3}, {2, 4}})}, 6, 4},
        {"S4 over a transposition", Symmetric(4), {cycles(4, {{1, 2}})}, 12, 1},
        {"D6 over a reflection", Dihedral(6), {cycles(6, {{1, 6}, {2, 5}, {3, 4}})}, 6, 1},
        {"D6 over the rotations by thirds", Dihedral(6), {cycles(6, {{1, 3, 5}, {2, 4, 6}})}, 4, 3},
        {"A5 over A4", Alternating5(), {cycles(5, {{1, 2, 3}}), cycles(5, {{2, 3, 4}})}, 5, 1},
        {"Q8 over its centre", Quaternion(), {cycles(8, {{1, 3}, {2, 4}, {5, 7}, {6, 8}})}, 4, 2},
        {"C5 over itself", Cyclic(5), {cycles(5, {{1, 2, 3, 4, 5}})}, 1, 5},
        {"C5 over the identity", Cyclic(5), {}, 5, 1},
    };
}

TEST(CosetAction, IsTheHomomorphismOnTheCosetsWithTheCoreAsKernel) {
    for (const CosetCase &c : cosetCases()) {
        const BaseGroup &G = *c.G;
        const int32_t n = G.PGrad;
        std::vector<int32_t> gens;
        for (const Perm &p : c.subgroupGenerators) gens.push_back(numberOf(G, p));
        const Subgroup UG = Generated(G, gens);
        // The same subgroup a second time, closed from its generators as permutations and without
        // the program's element numbers. An empty generator list has to give the identity alone on
        // both sides.
        const std::set<Perm> members = closure(c.subgroupGenerators, n);
        ASSERT_EQ(static_cast<size_t>(UG.order()), members.size()) << c.name;

        const CosetAction action = ActionOnCosets(G, UG.elements);
        // Later loops use the degree to index labels and cosets, so a wrong one ends the test
        // here.
        ASSERT_EQ(action.degree, c.index) << c.name;

        // Coset c as a set of permutations: label then u, for u in UG.
        std::vector<std::set<Perm>> cosets(static_cast<size_t>(action.degree) + 1);
        for (int32_t k = 1; k <= action.degree; ++k)
            for (const Perm &u : members)
                cosets[static_cast<size_t>(k)].insert(then(permOf(G, action.labels[static_cast<size_t>(k)]), u));
        // As a set of sets, equal cosets would fall together; the full number shows that no two
        // labels stand for the same coset.
        EXPECT_EQ(std::set<std::set<Perm>>(cosets.begin() + 1, cosets.end()).size(), static_cast<size_t>(c.index));
        for (int32_t g = 1; g <= G.OrdG; ++g)
            EXPECT_TRUE(cosets[static_cast<size_t>(action.cosetOf[static_cast<size_t>(g)])].count(permOf(G, g)))
                << c.name;

        // Indexed by element number with slot 0 left empty, which is why the set of images further
        // down starts at begin() + 1.
        std::vector<Perm> images(static_cast<size_t>(G.OrdG) + 1);
        for (int32_t g = 1; g <= G.OrdG; ++g) {
            images[static_cast<size_t>(g)] = CosetPermutation(G, action, g);
            const Perm &image = images[static_cast<size_t>(g)];
            ASSERT_TRUE(isPermutation(image)) << c.name;
            // g sends the coset C to g⁻¹·C, elementwise.
            const Perm inverseOfG = inverse(permOf(G, g));
            // The inverse makes products come out in the right order: x and then y takes C to
            // y⁻¹·x⁻¹·C, which is (x then y)⁻¹·C. With g·C instead, the images would multiply in
            // reverse.
            for (int32_t k = 1; k <= action.degree; ++k) {
                std::set<Perm> moved;
                for (const Perm &x : cosets[static_cast<size_t>(k)]) moved.insert(then(inverseOfG, x));
                EXPECT_EQ(moved, cosets[static_cast<size_t>(image[static_cast<size_t>(k)])]) << c.name;
            }
        }
        // x then y acts as x's image, then y's.
        for (int32_t x = 1; x <= G.OrdG; ++x)
            for (int32_t y = 1; y <= G.OrdG; ++y)
                ASSERT_EQ(images[static_cast<size_t>(G.MulTab(x, y))],
                          then(images[static_cast<size_t>(x)], images[static_cast<size_t>(y)]))
                    << c.name << ": " << x << " then " << y;

        // The core: the elements lying in every conjugate of UG.
        std::vector<int32_t> core;
        // Tests whether x, g, x⁻¹ in turn lands in UG for every x, so g lies in all conjugates.
        // The loop leaves at the first x that fails. Elements are collected in ascending order,
        // and the kernel must be in that order too.
        for (int32_t g = 1; g <= G.OrdG; ++g) {
            bool inEveryConjugate = true;
            for (int32_t x = 1; x <= G.OrdG && inEveryConjugate; ++x) {
                const Perm px = permOf(G, x);
                inEveryConjugate = members.count(then(then(px, permOf(G, g)), inverse(px))) > 0;
            }
            if (inEveryConjugate) core.push_back(g);
        }
        EXPECT_EQ(action.kernel, core) << c.name;
        EXPECT_EQ(static_cast<int32_t>(core.size()), c.coreOrder) << c.name;
        // The image is G modulo the kernel: S(4) over V4 gives 24 / 4 = 6.
        EXPECT_EQ(action.imageOrder, G.OrdG / c.coreOrder) << c.name;

        // The generator texts, read back, generate the image; task 1's reader takes them as they are.
        std::vector<Perm> typed;
        for (size_t i = 0; i < action.generatorTexts.size(); ++i) {
            const std::string &text = action.generatorTexts[i];
            typed.push_back(fromCycles(text, action.degree));
            // The reader is told how many cycles to expect, which is the number of opening
            // brackets in the text.
            const auto brackets = std::count(text.begin(), text.end(), '(');
            const ParsedGenerator read = ParseCheckedCycles(text, static_cast<int32_t>(brackets), action.degree);
            EXPECT_FALSE(read.Rejected()) << c.name << ": " << text;
            EXPECT_EQ(read.image, typed.back()) << c.name << ": " << text;
            EXPECT_EQ(action.generatorImages[i], typed.back()) << c.name << ": " << text;
        }
        std::set<Perm> image(images.begin() + 1, images.end());
        // Generating the image is more than each text being right: a missing generator would pass
        // the comparisons above and fail here.
        EXPECT_EQ(closure(typed, action.degree), image) << c.name;
        EXPECT_EQ(static_cast<int64_t>(image.size()), action.imageOrder) << c.name;
        EXPECT_EQ(action.takeable(), action.degree <= 99);
    }
}

TEST(CosetAction, TakesUGAsTask3MadeIt) {
    // Task 3's list counts from 1 with slot 0 unused.
    const std::shared_ptr<const BaseGroup> S4 = Symmetric(4);
    // Filled by hand in the layout with the unused slot: a 0 in front, then the identity as number
    // 1 and the three double transpositions.
    MadeSubgroup UG;
    UG.G = S4;
    UG.elements = {0, 1, numberOf(*S4, cycles(4, {{1, 2}, {3, 4}})), numberOf(*S4, cycles(4, {{1, 3}, {2, 4}})),
                   numberOf(*S4, cycles(4, {{1, 4}, {2, 3}}))};
    const CosetAction action = ActionOnCosets(UG);
    EXPECT_EQ(action.degree, 6);
    // Drops slot 0 and sorts, since the numbers were looked up in no particular order while the
    // kernel is ascending.
    std::vector<int32_t> V4(UG.elements.begin() + 1, UG.elements.end());
    std::sort(V4.begin(), V4.end());
    EXPECT_EQ(action.kernel, V4);  // normal: the core is V4 itself
}

TEST(CosetAction, LargeIndexIsNotTakeable) {
    // S(5) on the 120 cosets of the identity: the regular representation.
    const auto S5 = Symmetric(5);
    const CosetAction action = ActionOnCosets(*S5, {1});
    EXPECT_EQ(action.degree, 120);
    // 120 is above the limit of 99 points. The action itself is still complete, as the kernel and
    // the image order show.
    EXPECT_FALSE(action.takeable());
    EXPECT_EQ(action.kernel, std::vector<int32_t>{1});
    EXPECT_EQ(action.imageOrder, 120);
}

TEST(SubsetAction, NumbersTheSubsetsLexicographically) {
    const auto S5 = Symmetric(5);
    const SubsetAction pairs = ActionOnSubsets(*S5, 2);
    EXPECT_EQ(pairs.subsets, (std::vector<std::vector<int32_t>>{
                                 {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}}));
    // k = 1 and k = n are the edges: the points themselves, and a single subset.
    for (const auto &[n, k] : {std::pair{7, 1}, std::pair{7, 3}, std::pair{9, 2}, std::pair{3, 3}}) {
        const SubsetAction a = ActionOnSubsets(*Cyclic(n), k);
        std::vector<std::vector<int32_t>> all;
        // Bit p - 1 stands for point p, so mask 5 is {1, 3}. At most 9 points means at most 512
        // masks.
        for (uint32_t mask = 0; mask < (1U << n); ++mask) {
            std::vector<int32_t> s;
            for (int32_t p = 1; p <= n; ++p)
                if (mask >> (p - 1) & 1U) s.push_back(p);
            if (static_cast<int32_t>(s.size()) == k) all.push_back(s);
        }
        // Masks do not count up in lexicographic order: {2, 3} is mask 6 and comes before {1, 4},
        // which is mask 9.
        std::sort(all.begin(), all.end());
        EXPECT_EQ(a.subsets, all) << n << " " << k;
        EXPECT_EQ(a.degree, static_cast<int32_t>(all.size()));
        // SubsetNumber has to invert the list. Its numbers start at 1, the vector at 0.
        for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(SubsetNumber(n, all[i]), static_cast<int32_t>(i) + 1);
    }
}

TEST(SubsetAction, MovesEachSubsetByItsPoints) {
    struct Case {
        std::shared_ptr<BaseGroup> G;
        int32_t k;
        int64_t imageOrder;
    };
    // S(3) on its only 3-element subset has a trivial image, so the image order is not simply the
    // group order.
    for (const Case &c : {Case{Symmetric(4), 2, 24}, Case{Dihedral(6), 3, 12}, Case{Alternating5(), 2, 60},
                          Case{Symmetric(3), 3, 1}, Case{Cyclic(5), 1, 5}}) {
        const BaseGroup &G = *c.G;
        const SubsetAction a = ActionOnSubsets(G, c.k);
        std::set<Perm> image;
        for (int32_t g = 1; g <= G.OrdG; ++g) {
            const Perm p = permOf(G, g);
            const std::vector<int32_t> moved = SubsetPermutation(G, a, g);
            for (size_t i = 0; i < a.subsets.size(); ++i) {
                std::vector<int32_t> s;
                for (const int32_t x : a.subsets[i]) s.push_back(p[static_cast<size_t>(x)]);
                // The images of ascending points need not ascend, while a subset is stored in
                // ascending order: {1, 3} with 1 to 4 and 3 to 2 gives 4, 2 and must be found as
                // {2, 4}.
                std::sort(s.begin(), s.end());
                // Entry i + 1 of moved belongs to subset i of the list, and its value is again a
                // number from 1, hence the two shifts.
                EXPECT_EQ(a.subsets[static_cast<size_t>(moved[i + 1] - 1)], s);
            }
            image.insert(moved);
        }
        // The images of products are the products of the images.
        for (int32_t x = 1; x <= G.OrdG; x += 3)
            for (int32_t y = 1; y <= G.OrdG; y += 2)
                EXPECT_EQ(SubsetPermutation(G, a, G.MulTab(x, y)),
                          then(SubsetPermutation(G, a, x), SubsetPermutation(G, a, y)));
        EXPECT_EQ(static_cast<int64_t>(image.size()), c.imageOrder);
        EXPECT_EQ(a.imageOrder, c.imageOrder);
        std::vector<Perm> typed;
        for (const std::string &text : a.generatorTexts) typed.push_back(fromCycles(text, a.degree));
        EXPECT_EQ(closure(typed, a.degree), image);
    }
}

TEST(SubsetAction, RefusesWhatItCannotBuild) {
    const auto S4 = Symmetric(4);
    EXPECT_EQ(ActionOnSubsets(*S4, 0).degree, 0);
    EXPECT_EQ(ActionOnSubsets(*S4, 4).degree, 0);  // beyond 3
    // There are no three points to choose from two, so this is refused by the degree and not by
    // the limit on k.
    EXPECT_EQ(ActionOnSubsets(*Symmetric(2), 3).degree, 0);
    EXPECT_EQ(ActionOnSubsets(*S4, 2, [] { return true; }).degree, 0);
}

// A stop asked for at any point of the run leaves nothing half made.
TEST(InducedAction, AStopAnywhereLeavesItEmpty) {
    const auto S4 = Symmetric(4);
    for (const int asks : {1, 20, 40, 49}) {
        int asked = 0;
        // Answers yes from the given question onwards. The run on 24 cosets must therefore ask at
        // least 49 times for the largest value to take effect.
        const Progress stopAt = [&] { return ++asked >= asks; };
        EXPECT_EQ(ActionOnCosets(*S4, {1}, stopAt).degree, 0) << asks;
        asked = 0;
        // Capped at 5, as the run on the six pairs need only ask that often for the stop to be
        // met.
        EXPECT_EQ(ActionOnSubsets(*S4, 2, [&] { return ++asked >= std::min(asks, 5); }).degree, 0) << asks;
    }
    int asked = 0;
    // The same run with a threshold it does not reach completes, so the empty results above come
    // from the stop.
    EXPECT_EQ(ActionOnCosets(*S4, {1}, [&] { return ++asked > 1000; }).degree, 24);
}

// Graphs on m vertices are the orbits of S(m) on the sets of edges: the
// colourings of the pairs with two colours. 11 on 4 vertices, 34 on 5.
TEST(SubsetAction, CountsTheGraphs) {
    for (const auto &[m, graphs] : {std::pair{4, 11}, std::pair{5, 34}}) {
        const SubsetAction pairs = ActionOnSubsets(*Symmetric(m), 2);
        std::vector<Cycles> gens;
        // MakeGroup takes cycles, so each image list is split into them. Fixed points are left
        // out, and an identity becomes an empty list.
        for (const auto &images : pairs.generatorImages) {
            Cycles cs;
            std::vector<bool> seen(images.size(), false);
            for (size_t p = 1; p < images.size(); ++p) {
                std::vector<int32_t> c;
                for (size_t q = p; !seen[q]; q = static_cast<size_t>(images[q])) {
                    seen[q] = true;
                    c.push_back(static_cast<int32_t>(q));
                }
                if (c.size() > 1) cs.push_back(c);
            }
            gens.push_back(cs);
        }
        const auto onEdges = MakeGroup(pairs.degree, gens);
        const BurnsideTable table = Burnside(*onEdges, ConjugacyClasses(*onEdges, WholeGroup(*onEdges)));
        // One colour means that the edge is there, the other that it is not. On 4 vertices the six
        // pairs give (64 + 6·16 + 3·16 + 8·4 + 6·4) / 24 = 264 / 24 = 11.
        EXPECT_EQ(CountColourings(CycleIndex(table), 2), graphs) << m;
    }
}

}  // namespace
