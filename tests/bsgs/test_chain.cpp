// The chain and its figures against the element list that task 1 makes
// (the closure of group/), against definitions worked out on the elements,
// and against published orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "bsgs/figures.h"
#include "bsgs/membership.h"
#include "bsgs/stabchain.h"
#include "bsgs/words.h"
#include "group/closure.h"
#include "library/namedgroups.h"
#include "testkit/librarygroups.h"
#include "testkit/perms.h"

namespace zyk::bsgs {
namespace {

using testing::fromCycles;
using TPerm = testing::Perm;

// Keeps the order of g.generators, because a word's letter k means gens[k - 1] in evaluate. A
// group without generators gives an empty vector.
std::vector<ImageArray> gensOf(const GroupText &g) {
    std::vector<ImageArray> gens;
    for (const std::string &t : g.generators) gens.push_back(fromCycles(t, g.degree));
    return gens;
}

// Every element as an image array (slot 0 unused), by the program's closure.
std::vector<TPerm> elementsOf(const GroupText &g) {
    PermTable table;
    const ClosureResult c = GenerateClosure(gensOf(g), g.degree, table, [](Limit l) { return l == Limit::Capacity; });
    // EXPECT and not ASSERT, since gtest's ASSERT macros need a function returning void. After an
    // incomplete closure the rows found so far are still returned, so the caller's comparisons run
    // on a short list.
    EXPECT_TRUE(c.complete) << g.name;
    std::vector<TPerm> out;
    for (int32_t k = 1; k <= c.ElemCount; ++k) {
        // The leading 0 fills the unused slot, so that p[i] is the image of point i and whole
        // vectors can be compared with the arrays from fromCycles.
        TPerm p{0};
        for (int32_t i = 1; i <= g.degree; ++i) p.push_back(table.Row(k)[i]);
        out.push_back(std::move(p));
    }
    return out;
}

StabChain chainOf(const GroupText &g) {
    // Build returns an optional. If it is empty, the failure is recorded and a chain made from the
    // degree alone is returned, so that the calling test can go on.
    std::optional<StabChain> c = StabChain::Build(g.degree, gensOf(g));
    EXPECT_TRUE(c);
    return c ? *c : StabChain(g.degree);
}

// The word [generator, exponent] applied letter by letter, the first first.
TPerm evaluate(const std::vector<std::pair<int32_t, int32_t>> &word, const std::vector<ImageArray> &gens,
               int32_t degree) {
    // An empty word leaves the identity, and so does an exponent of 0. The run [2, -3] applies the
    // inverse of gens[1] three times.
    TPerm p = testing::identity(degree);
    for (const auto &[g, e] : word) {
        const TPerm &x = gens[static_cast<size_t>(g - 1)];
        for (int32_t k = 0; k < std::abs(e); ++k) p = testing::then(p, e > 0 ? x : testing::inverse(x));
    }
    return p;
}

// Since the list holds the whole group, the images of p under its elements are already the full
// orbit and no closure step is needed. Orbits come in the order of their least point, each sorted:
// the group of (2 4)(3 5 6) on 6 points gives {1}, {2, 4}, {3, 5, 6}. The comparison with Orbits
// below is exact, so it relies on this order too.
PointSets orbitsByElements(const std::vector<TPerm> &elements, int32_t degree) {
    PointSets orbits;
    std::vector<bool> seen(static_cast<size_t>(degree) + 1, false);
    for (int32_t p = 1; p <= degree; ++p) {
        if (seen[static_cast<size_t>(p)]) continue;
        std::set<int32_t> orbit;
        for (const TPerm &g : elements) orbit.insert(g[static_cast<size_t>(p)]);
        for (const int32_t q : orbit) seen[static_cast<size_t>(q)] = true;
        orbits.emplace_back(orbit.begin(), orbit.end());
    }
    return orbits;
}

// The named groups of the library and their products, at most 5050 elements.
TEST(AgainstElementList, EveryLibraryGroupHasItsOrderAndOrbits) {
    size_t groups = 0;
    for (const testing::LibraryEntry &entry : testing::LibraryGroups()) {
        SCOPED_TRACE(entry.label);
        const std::vector<TPerm> elements = elementsOf(entry.text);
        const StabChain chain = chainOf(entry.text);
        // The cast picks a type that GMP's mpz_class can be compared with; it has no overload for
        // unsigned long long, which size_t is on some platforms.
        EXPECT_EQ(chain.Order(), static_cast<unsigned long>(elements.size()));
        std::vector<Perm> gens;
        for (const ImageArray &g : gensOf(entry.text)) gens.push_back(FromImages(g));
        EXPECT_EQ(Orbits(entry.text.degree, gens), orbitsByElements(elements, entry.text.degree));
        ++groups;
    }
    // Without a lower bound the test would also pass on an empty or badly shortened library.
    EXPECT_GT(groups, 300U);
}

// Every element a member, its word evaluated independently; a permutation
// outside G refused. The named groups only: products repeat their factors.
TEST(AgainstElementList, EveryElementIsAMemberWithACheckedWord) {
    for (const FamilyInfo &f : Families()) {
        // A family without a parameter runs once, with n = 0. One with a parameter runs from minN
        // to at most 12, which keeps the element lists short; if its minN were above 12 it would
        // not run at all.
        for (int32_t n = f.hasParameter ? f.minN : 0; n <= (f.hasParameter ? std::min(f.maxN, 12) : 0); ++n) {
            const LibraryResult r = BuildNamedGroup({f.family, n});
            // Large groups are skipped because the checks below go through the full element list.
            if (!r.ok() || r.group->large) continue;
            const GroupText &g = r.group->group;
            SCOPED_TRACE(g.name);
            const StabChain chain = chainOf(g);
            const std::optional<WordTables> words = WordTables::Build(chain);
            ASSERT_TRUE(words);
            EXPECT_TRUE(words->Complete());
            const std::vector<TPerm> elements = elementsOf(g);
            const std::vector<ImageArray> gens = gensOf(g);
            for (const TPerm &e : elements) {
                const Membership m = TestMembership(chain, &*words, e);
                ASSERT_TRUE(m.member);
                ASSERT_FALSE(m.wordMissing);
                // The word is multiplied out from the generators alone, without the chain or the
                // word tables, so a mistake in those cannot confirm itself.
                ASSERT_EQ(evaluate(m.word, gens, g.degree), e);
                // The length counts letters, not runs: a word with the exponents 2 and -3 has
                // length 5.
                int64_t length = 0;
                for (const auto &run : m.word) length += std::abs(run.second);
                EXPECT_EQ(m.length, length);
            }
            // A transposition outside G, where there is one.
            const std::set<TPerm> all(elements.begin(), elements.end());
            // The neighbour transpositions (1 2), (2 3), ... generate the full symmetric group. If
            // all of them lie in G, then G is that group, no permutation of the degree is outside
            // it, and the loop ends without a check. Otherwise the first one outside is enough.
            for (int32_t a = 1; a < g.degree; ++a) {
                const TPerm t = testing::cycles(g.degree, {{a, a + 1}});
                if (all.count(t) != 0) continue;
                EXPECT_FALSE(TestMembership(chain, &*words, t).member);
                break;
            }
        }
    }
}

// A permutation of another degree, or no permutation at all, is no member.
TEST(Membership, RefusesWhatIsNoPermutationOfTheDegree) {
    // These two generators give all of S(4), so a refusal below can only come from the form of the
    // argument: first a degree of 5, then the image 1 appearing twice, then an image 7 beyond the
    // degree.
    const StabChain chain = chainOf({"", 4, {"(1 2)", "(1 2 3 4)"}});
    EXPECT_TRUE(chain.Contains(fromCycles("(1 3)", 4)));
    EXPECT_FALSE(chain.Contains(fromCycles("(1 3)", 5)));
    EXPECT_FALSE(chain.Contains(ImageArray{0, 1, 1, 3, 4}));
    EXPECT_FALSE(chain.Contains(ImageArray{0, 2, 1, 3, 7}));
}

// The order is decimal text because it can exceed 64 bits: 43252003274489856000 is already more
// than 2^64, and 99! has 156 digits. Families without a parameter have n = 0.
struct Published {
    Family family;
    int32_t n;
    const char *order;
    const char *name;  // the name the order proves, "" for none
};

TEST(PublishedOrders, LibraryGroupsHaveThem) {
    for (const Published &c : {
             Published{Family::Rubik, 0, "43252003274489856000", ""},
             Published{Family::PocketCube, 0, "3674160", ""},
             Published{Family::FifteenPuzzle, 0, "653837184000", "A(15)"},
             Published{Family::Mathieu11, 0, "7920", ""},
             Published{Family::Mathieu12, 0, "95040", ""},
             Published{Family::Mathieu22, 0, "443520", ""},
             Published{Family::Mathieu23, 0, "10200960", ""},
             Published{Family::Mathieu24, 0, "244823040", ""},
             Published{Family::ProjectiveLinear, 97, "456288", ""},
             Published{Family::ProjectiveLinear, 5, "60", ""},
             Published{
                 Family::Symmetric, 99,
                 "933262154439441526816992388562667004907159682643816214685929638952175999932299156089414639761565"
                 "182862536979208272237582511852109168640000000000000000000000",
                 "S(99)"},
             Published{
                 Family::Alternating, 99,
                 "466631077219720763408496194281333502453579841321908107342964819476087999966149578044707319880782"
                 "591431268489604136118791255926054584320000000000000000000000",
                 "A(99)"},
         }) {
        const LibraryResult r = BuildNamedGroup({c.family, c.n});
        ASSERT_TRUE(r.ok());
        SCOPED_TRACE(r.group->group.name);
        // The ProjectiveLinear groups are exempt because they are small enough that the library
        // need not mark them large; their orders here are n(n^2 - 1)/2, which is 60 for n = 5 and
        // 456288 for n = 97.
        EXPECT_TRUE(r.group->large || c.family == Family::ProjectiveLinear);
        // The library's stated order and the one computed from its generators are each held
        // against the table, so a wrong text and a wrong generator both show.
        EXPECT_EQ(r.group->orderText, c.order);
        const StabChain chain = chainOf(r.group->group);
        EXPECT_EQ(chain.Order().get_str(), c.order);
        const std::optional<std::string> name = ProvedName(chain);
        // An empty optional and "" count as the same here, so a row with "" fails as soon as
        // ProvedName returns a name for that group.
        EXPECT_EQ(name.value_or(""), c.name);
    }
    // 2^49 49!, the symmetries of the 49-dimensional cube.
    mpz_class wreath;
    mpz_fac_ui(wreath.get_mpz_t(), 49);
    // Shifting left by 49 bits multiplies by 2^49: each of the 49 axes can be flipped on its own,
    // and 49! permutes the axes. For 2 axes the same formula gives 4 · 2 = 8, the symmetries of
    // the square.
    wreath <<= 49;
    const LibraryResult r = BuildNamedGroup({Family::WreathC2, 49});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.group->group.name, "Kranzprodukt C(2)≀S(49)");
    EXPECT_EQ(r.group->orderText, wreath.get_str());
    EXPECT_EQ(chainOf(r.group->group).Order(), wreath);
}

// Two random permutations of 99 points generate S(99) or A(99) (with these
// seeds they do), as their parity says.
TEST(RandomGenerators, OfS99GiveS99OrA99ByTheirParity) {
    mpz_class s99;
    mpz_fac_ui(s99.get_mpz_t(), 99);
    int evenPairs = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        std::mt19937 rng(seed);
        std::vector<Perm> gens(2, IdentityPerm(99));
        for (Perm &g : gens) std::shuffle(g.begin(), g.end(), rng);
        // Products of even permutations are even, so two even generators stay inside A(99). One
        // odd generator is enough to leave it, and then only S(99) remains.
        const bool even = IsEven(gens[0]) && IsEven(gens[1]);
        evenPairs += even ? 1 : 0;
        const std::optional<StabChain> chain = StabChain::Build(99, gens, {}, std::nullopt, {});
        ASSERT_TRUE(chain);
        EXPECT_EQ(chain->Order(), even ? mpz_class(s99 / 2) : s99) << seed;
        EXPECT_EQ(ProvedName(*chain).value_or(""), even ? "A(99)" : "S(99)");
    }
    // Makes sure that the A(99) branch ran at least once. Both permutations are even in about a
    // quarter of random pairs, so about 3 of the 12 are to be expected.
    EXPECT_GT(evenPairs, 0);
}

TEST(SmallCases, TrivialOneGeneratorAndGeneratorsMovingNothing) {
    struct Case {
        GroupText group;
        int order;
        size_t orbits;
    };
    // In the last case the cycles of length 2 and 3 give the order lcm(2, 3) = 6, and the fixed
    // point 1 counts as an orbit of its own: {1}, {2, 4}, {3, 5, 6}. Generators that move nothing
    // give order 1 and one orbit for each point.
    for (const Case &c : {Case{{"", 1, {}}, 1, 1}, Case{{"", 1, {"(1)"}}, 1, 1}, Case{{"", 5, {"(1)", "(1)"}}, 1, 5},
                          Case{{"", 5, {"(1 2 3 4 5)"}}, 5, 1}, Case{{"", 6, {"(2 4)(3 5 6)"}}, 6, 3}}) {
        SCOPED_TRACE(c.group.generators.empty() ? "none" : c.group.generators.front());
        const std::optional<LargeGroup> large = ComputeLargeGroup(c.group.degree, gensOf(c.group));
        ASSERT_TRUE(large);
        const LargeFigures &f = large->figures;
        EXPECT_EQ(f.order, std::to_string(c.order));
        EXPECT_EQ(f.orbits.size(), c.orbits);
        EXPECT_EQ(f.transitive, c.orbits == 1);
        // Primitivity is a question for transitive groups only, so for the others the optional has
        // to stay empty rather than hold false.
        EXPECT_EQ(f.primitive.has_value(), c.orbits == 1);
        // The stabiliser orders end in 1, and |G| is the product of the orbit lengths.
        mpz_class product = 1;
        // For a trivial group the list may be empty or hold only ones; the product stays 1 either
        // way.
        for (const int32_t l : f.orbitLengths) product *= l;
        EXPECT_EQ(product.get_str(), f.order);
        if (!f.stabiliserOrders.empty()) {
            EXPECT_EQ(f.stabiliserOrders.back(), "1");
        }
        // All these groups are cyclic, hence soluble. Their derived group is trivial, so only the
        // group of order 1 equals its own derived group and is perfect.
        EXPECT_TRUE(f.soluble);
        EXPECT_EQ(f.perfect, c.order == 1);
        const std::optional<WordTables> words = WordTables::Build(large->chain);
        ASSERT_TRUE(words);
        const Membership id = TestMembership(large->chain, &*words, testing::identity(c.group.degree));
        EXPECT_TRUE(id.member);
        EXPECT_EQ(id.length, 0);
    }
}

// Small groups: library groups on at most 8 points and random subgroups of S(6) and S(8).
std::vector<GroupText> smallGroups() {
    // Callers label their traces with generators.front(), so a group added here needs at least one
    // generator. The fixed seed below repeats the same random sequence on each run.
    std::vector<GroupText> out;
    for (const testing::LibraryEntry &e : testing::LibraryGroups(8)) out.push_back(e.text);
    std::mt19937 rng(17);
    for (int k = 0; k < 40; ++k) {
        const int32_t degree = k % 2 == 0 ? 6 : 8;
        GroupText g{"random", degree, {}};
        for (int i = 0; i < 2; ++i) {
            // Few moved points, so that small and imprimitive groups come too.
            Perm p = IdentityPerm(degree);
            // Between 2 and degree points are shuffled: for degree 6 the remainder is 0 to 4, so
            // moved is 2 to 6. The points after that prefix stay fixed.
            const auto moved = static_cast<ptrdiff_t>(2 + rng() % static_cast<uint32_t>(degree - 1));
            std::shuffle(p.begin(), p.begin() + moved, rng);
            g.generators.push_back(CycleString(p));
        }
        // Only what the element list holds.
        PermTable table;
        if (GenerateClosure(gensOf(g), degree, table, [](Limit l) { return l == Limit::Capacity; }).complete)
            out.push_back(g);
    }
    return out;
}

// A block is mapped by each element either onto itself or clear of itself. With the corners of a
// square numbered in a circle, {1, 3} goes to {1, 3} or {2, 4} and is a block; {1, 2} is turned to
// {2, 3}, shares only the 2 with it, and is none. std::set keeps both ranges sorted, as
// set_intersection requires.
bool isBlock(const std::vector<TPerm> &elements, const std::set<int32_t> &block) {
    for (const TPerm &g : elements) {
        std::set<int32_t> image;
        for (const int32_t p : block) image.insert(g[static_cast<size_t>(p)]);
        std::vector<int32_t> common;
        std::set_intersection(image.begin(), image.end(), block.begin(), block.end(), std::back_inserter(common));
        if (!common.empty() && image != block) return false;
    }
    return true;
}

TEST(Definitions, BlocksAndPrimitivityAgainstEverySubset) {
    size_t imprimitive = 0, primitive = 0;
    for (const GroupText &g : smallGroups()) {
        SCOPED_TRACE(g.generators.front());
        const std::vector<TPerm> elements = elementsOf(g);
        // Intransitive groups are left out, since primitivity is defined for transitive ones.
        if (orbitsByElements(elements, g.degree).size() != 1) continue;
        // Some block with point 1 besides {1} and the whole set, by brute force.
        bool blockFound = false;
        // Bit p - 2 of the mask stands for point p. Mask 0 would be {1} and the mask of all ones
        // the whole set, so both ends are left out: degree 4 tries the masks 1 to 6, and mask 2 is
        // {1, 3}. Sets with point 1 suffice, because in a transitive group every block system has
        // a block containing it.
        for (uint32_t mask = 1; mask < (1U << (g.degree - 1)) - 1 && !blockFound; ++mask) {
            std::set<int32_t> block{1};
            for (int32_t p = 2; p <= g.degree; ++p)
                if ((mask >> (p - 2)) & 1U) block.insert(p);
            blockFound = isBlock(elements, block);
        }
        std::vector<Perm> gens;
        for (const ImageArray &x : gensOf(g)) gens.push_back(FromImages(x));
        const std::optional<PointSets> blocks = NontrivialBlocks(g.degree, gens);
        EXPECT_EQ(blocks.has_value(), blockFound);
        if (blocks) {
            ++imprimitive;
            // One block would be the whole set and as many blocks as points would be single
            // points; both are trivial systems.
            EXPECT_GT(blocks->size(), 1U);
            EXPECT_LT(blocks->size(), static_cast<size_t>(g.degree));
            for (const std::vector<int32_t> &b : *blocks) {
                EXPECT_EQ(b.size(), blocks->front().size());
                EXPECT_TRUE(isBlock(elements, std::set<int32_t>(b.begin(), b.end())));
            }
        } else {
            ++primitive;
        }
    }
    // Both outcomes must occur several times, otherwise one side of the comparison would go nearly
    // untested.
    EXPECT_GT(imprimitive, 5U);
    EXPECT_GT(primitive, 5U);
}

// G is k-transitive when the images of (1, ..., k) are all n!/(n-k)! tuples.
TEST(Definitions, TransitivityAgainstTheImagesOfTuples) {
    std::set<int32_t> seen;
    for (const GroupText &g : smallGroups()) {
        SCOPED_TRACE(g.generators.front());
        const std::vector<TPerm> elements = elementsOf(g);
        int32_t expected = 0;
        if (orbitsByElements(elements, g.degree).size() == 1) {
            // The search stops at 5, and the equality below holds Transitivity to the same
            // ceiling. For degree 4 and k = 2 there must be 4 · 3 = 12 different image pairs.
            for (int32_t k = 1; k <= std::min(5, g.degree); ++k) {
                std::set<std::vector<int32_t>> tuples;
                for (const TPerm &e : elements) tuples.insert(std::vector<int32_t>(e.begin() + 1, e.begin() + 1 + k));
                size_t all = 1;
                for (int32_t i = 0; i < k; ++i) all *= static_cast<size_t>(g.degree - i);
                // A group that is not k-transitive is not (k+1)-transitive either, so the first
                // failure settles the answer. An intransitive group keeps 0.
                if (tuples.size() != all) break;
                expected = k;
            }
        }
        const std::optional<int32_t> k = Transitivity(chainOf(g));
        ASSERT_TRUE(k);
        EXPECT_EQ(*k, expected);
        seen.insert(expected);
    }
    // An answer that is the same for many groups proves little, so at least four different degrees
    // of transitivity, 0 included, have to turn up.
    EXPECT_GE(seen.size(), 4U);
}

// The derived series by the element list: G' is the closure of all commutators.
TEST(Definitions, DerivedOrdersAgainstCommutatorsOfAllElements) {
    for (const GroupText &g : smallGroups()) {
        SCOPED_TRACE(g.generators.front());
        std::vector<mpz_class> expected;
        std::vector<TPerm> current = elementsOf(g);
        // All pairs of elements: only where that stays quick.
        if (current.size() > 800) continue;
        for (;;) {
            // Each round records one term of the series and then passes to its derived group. S(4)
            // gives 24, 12, 4, 1; a perfect group gives only its own order.
            expected.push_back(static_cast<unsigned long>(current.size()));
            std::set<std::string> commutators;
            GroupText next{"", g.degree, {}};
            for (const TPerm &x : current)
                for (const TPerm &y : current) {
                    const TPerm c =
                        testing::then(testing::then(testing::inverse(x), testing::inverse(y)), testing::then(x, y));
                    // Many pairs share a commutator. The set of cycle strings lets each through
                    // once, so the closure gets at most one generator for each element instead of
                    // one for each pair.
                    if (commutators.insert(CycleString(FromImages(c))).second)
                        next.generators.push_back(CycleString(FromImages(c)));
                }
            const std::vector<TPerm> derived = elementsOf(next);
            // The derived group lies inside the current one, so equal size means equal groups and
            // the series has become constant. Without this exit the loop would not end, as the
            // trivial group repeats itself too.
            if (derived.size() == current.size()) break;
            current = derived;
        }
        const std::optional<std::vector<mpz_class>> orders = DerivedOrders(chainOf(g));
        ASSERT_TRUE(orders);
        EXPECT_EQ(*orders, expected);
    }
}

// |G_p| and its generators against the elements that fix p.
TEST(Definitions, PointStabiliserAgainstTheElementsFixingThePoint) {
    for (const GroupText &g : smallGroups()) {
        SCOPED_TRACE(g.generators.front());
        const std::vector<TPerm> elements = elementsOf(g);
        const StabChain chain = chainOf(g);
        for (const int32_t p : {1, g.degree}) {
            std::set<TPerm> fixing;
            for (const TPerm &e : elements)
                if (e[static_cast<size_t>(p)] == p) fixing.insert(e);
            const std::optional<PointStabiliser> s = StabiliserOfPoint(chain, p);
            ASSERT_TRUE(s);
            EXPECT_EQ(s->order, static_cast<unsigned long>(fixing.size()));
            GroupText sub{"", g.degree, {}};
            for (const ImageArray &x : s->generators) {
                // Each generator must fix p and lie in G, so together they cannot generate too
                // much; the closure size below shows that they do not generate too little.
                EXPECT_EQ(fixing.count(x), 1U);
                sub.generators.push_back(CycleString(FromImages(x)));
            }
            EXPECT_EQ(elementsOf(sub).size(), fixing.size());
        }
    }
}

// A random position of the cube has a word of at most 500 moves.
TEST(Words, RubikPositionsHaveShortWords) {
    const LibraryResult r = BuildNamedGroup({Family::Rubik, 0});
    const StabChain chain = chainOf(r.group->group);
    const std::optional<WordTables> words = WordTables::Build(chain);
    ASSERT_TRUE(words);
    ASSERT_TRUE(words->Complete());
    const std::vector<ImageArray> gens = gensOf(r.group->group);
    RandomElements random(chain.Generators(), 48, 99);
    // Each position is checked twice over: the word must be short, and multiplied out it must give
    // exactly that position.
    for (int k = 0; k < 50; ++k) {
        const ImageArray position = ToImages(random.Next());
        const Membership m = TestMembership(chain, &*words, position);
        ASSERT_TRUE(m.member);
        EXPECT_LE(m.length, 500);
        EXPECT_EQ(evaluate(m.word, gens, 48), position);
    }
    // A single twisted corner is no position of the cube.
    EXPECT_FALSE(chain.Contains(fromCycles("(1 9 35)", 48)));
}

// A stopped computation gives nothing, at whichever question it is stopped.
TEST(Figures, StoppingGivesNothing) {
    const LibraryResult r = BuildNamedGroup({Family::Mathieu24, 0});
    const std::vector<ImageArray> gens = gensOf(r.group->group);
    // A first run that is never stopped counts how often the computation asks; the later runs
    // place their stops by this count, which assumes that the same input asks the same questions
    // again.
    int questions = 0;
    LargeWork counting;
    counting.stop = [&questions] {
        ++questions;
        return false;
    };
    ASSERT_TRUE(ComputeLargeGroup(24, gens, std::nullopt, counting));
    // With at least 4 questions the four stopping places below are all different: for 4 they are
    // 0, 1, 2 and 3.
    ASSERT_GT(questions, 3);
    for (const int after : {0, questions / 3, 2 * questions / 3, questions - 1}) {
        int asked = 0;
        LargeWork work;
        // Answers no exactly after times, then yes from there on. With 0 the very first question
        // stops the work, with questions - 1 only the last one does.
        work.stop = [&asked, after] { return asked++ >= after; };
        EXPECT_FALSE(ComputeLargeGroup(24, gens, std::nullopt, work)) << after;
    }
    const std::optional<LargeGroup> whole = ComputeLargeGroup(24, gens, std::string("M(24)"));
    ASSERT_TRUE(whole);
    // Proved names win over the library's; M(24) has none proved.
    EXPECT_EQ(whole->figures.name.value_or(""), "M(24)");
    EXPECT_EQ(whole->figures.nameSource.value_or(""), "Bibliothek");
    EXPECT_EQ(whole->figures.transitivity, 5);
    EXPECT_EQ(whole->figures.primitive, true);
    EXPECT_TRUE(whole->figures.perfect);
    // The group is transitive on 24 points, so the stabiliser has order 244823040 / 24 = 10200960.
    // The two calls after this ask for points just outside 1 to 24.
    EXPECT_EQ(whole->figures.pointStabiliserOrder, "10200960");
    EXPECT_FALSE(StabiliserOfPoint(whole->chain, 25));
    EXPECT_FALSE(StabiliserOfPoint(whole->chain, 0));
}

TEST(Figures, FactoredOrders) {
    // The _mpz literal is needed because this number does not fit into 64 bits. An exponent of 1
    // is not written, and the order 1, which has no prime factors, is given as "1" and not as
    // empty text.
    EXPECT_EQ(FactoredText(43252003274489856000_mpz), "2^27 · 3^14 · 5^3 · 7^2 · 11");
    EXPECT_EQ(FactoredText(1), "1");
    EXPECT_EQ(FactoredText(7920), "2^4 · 3^2 · 5 · 11");
}

}  // namespace
}  // namespace zyk::bsgs
