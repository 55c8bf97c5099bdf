/*
 * Checks the result of ComputeSubgroupLattice against answers reached by other routes: known
 * subgroup counts, brute-force enumeration, and facts that follow from group theory. PermGroup
 * copies a group's permutations and numbers them as the group does, so a member list from the
 * library and one computed here can be compared directly. BruteLattice builds on it to enumerate
 * and class the subgroups of small groups, while expectClassesHoldByDefinition needs no
 * enumeration and so also serves larger ones. The last tests cut the search short through limits
 * or cancellation, or watch its progress, and check what may still be relied on. Member lists must
 * stay ascending throughout, since they are compared, searched and used as map keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <unordered_map>

#include "lattice/subgrouplattice.h"
#include "testkit/groups.h"

using namespace zyk;
using namespace zyk::testing;

namespace {

using Perm = std::vector<int32_t>;     // slot 0 unused
using Members = std::vector<int32_t>;  // element numbers, ascending

// Permutations and their element numbers, with products taken on the
// permutations themselves rather than from the product table. Points fit in
// four bits (degree at most 16), so a permutation is looked up by one word.
struct PermGroup {
    int32_t degree = 0;
    std::vector<Perm> perms;  // perms[k] for element k
    // Inverse of perms: number[key(p)] is k exactly when perms[k] is p.
    std::unordered_map<uint64_t, int32_t> number;

    // Element numbers run from 1 to OrdG, so perms gets one extra slot and perms[0] stays empty.
    // The degree bound matters beyond speed: key() has room for 16 points and the scratch arrays
    // below have 17 slots.
    explicit PermGroup(const BaseGroup &G) : degree(G.PGrad), perms(static_cast<size_t>(G.OrdG) + 1) {
        EXPECT_LE(degree, 16);
        for (int32_t k = 1; k <= G.OrdG; ++k) {
            Perm p(static_cast<size_t>(degree) + 1, 0);
            for (int32_t i = 1; i <= degree; ++i) p[static_cast<size_t>(i)] = G.ElemPerm.Row(k)[i];
            number[key(p.data())] = k;
            perms[static_cast<size_t>(k)] = p;
        }
    }
    // Packs the images of points 1 to degree, each less one, into four bits apiece with point 1
    // highest. For 1->2, 2->3, 3->1 the digits are 1, 2, 0 and the key is 0x120. Sixteen points
    // fill the 64 bits exactly, and keys of one degree are distinct.
    uint64_t key(const int32_t *images) const {
        uint64_t k = 0;
        for (int32_t i = 1; i <= degree; ++i) k = k << 4 | static_cast<uint64_t>(images[i] - 1);
        return k;
    }
    int32_t order() const { return static_cast<int32_t>(perms.size()) - 1; }
    const Perm &perm(int32_t k) const { return perms[static_cast<size_t>(k)]; }
    // a then b
    int32_t then(int32_t a, int32_t b) const {
        // Indexed by point from 1, so 17 slots cover the largest degree.
        int32_t c[17] = {};
        const Perm &pa = perm(a), &pb = perm(b);
        for (int32_t i = 1; i <= degree; ++i) c[i] = pb[static_cast<size_t>(pa[static_cast<size_t>(i)])];
        // Looking up with at() throws if the product is not an element of the group, so a set that
        // is not closed cannot pass unnoticed.
        return number.at(key(c));
    }
    // x^-1 s x: the point x(i) goes to x(s(i)).
    int32_t conjugate(int32_t s, int32_t x) const {
        int32_t c[17] = {};
        const Perm &ps = perm(s), &px = perm(x);
        // Filling c at x(i) avoids computing the inverse of x. With s = (1 2) and x = (1 3), the
        // steps give c[3] = x(2) = 2, c[2] = x(1) = 3 and c[1] = x(3) = 1, which is (2 3).
        for (int32_t i = 1; i <= degree; ++i)
            c[px[static_cast<size_t>(i)]] = px[static_cast<size_t>(ps[static_cast<size_t>(i)])];
        return number.at(key(c));
    }
    // Breadth-first search from element 1, which has to be the identity, multiplying on the right
    // by the generators. Inverses need no separate step because in a finite group they are powers.
    // An empty generator list gives the trivial subgroup {1}.
    Members closure(const std::vector<int32_t> &gens) const {
        std::set<int32_t> seen{1};
        std::vector<int32_t> queue{1};
        // The queue grows inside the loop, so it is walked by index; iterators would be
        // invalidated by push_back.
        for (size_t head = 0; head < queue.size(); ++head)
            for (int32_t g : gens) {
                const int32_t next = then(queue[head], g);
                if (seen.insert(next).second) queue.push_back(next);
            }
        // The set iterates in ascending order, which gives the sorted list that Members promises.
        return Members(seen.begin(), seen.end());
    }
    Members conjugateSet(const Members &H, int32_t x) const {
        Members out;
        for (int32_t h : H) out.push_back(conjugate(h, x));
        // Conjugation does not preserve the order of element numbers, so without this sort equal
        // subgroups could compare as different.
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Both lists must be ascending, as std::includes requires. Equal sets are excluded by the size
// test.
bool properSubset(const Members &a, const Members &b) {
    return a.size() < b.size() && std::includes(b.begin(), b.end(), a.begin(), a.end());
}

// Every subgroup, by adding one element at a time to the subgroups found,
// starting from the trivial one: each subgroup is reached through a chain of
// at most log2 |G| generators.
struct BruteLattice {
    std::vector<Members> subgroups;
    std::map<Members, int32_t> index;
    // Parallel to subgroups; classes are numbered from 0 in the order they are met, unlike the
    // 1-based class numbers in SubgroupLattice::edges.
    std::vector<int32_t> classOf;  // class of each subgroup under conjugation
    int32_t classes = 0;

    explicit BruteLattice(const PermGroup &P) {
        // Runs parallel to subgroups: gens[i] generates subgroups[i]. It starts with one empty
        // list, for the trivial subgroup.
        std::vector<std::vector<int32_t>> gens{{}};
        subgroups.push_back({1});
        index[{1}] = 0;
        for (size_t i = 0; i < subgroups.size(); ++i)
            for (int32_t g = 1; g <= P.order(); ++g) {
                // An element already inside would only generate the same subgroup again.
                if (std::binary_search(subgroups[i].begin(), subgroups[i].end(), g)) continue;
                std::vector<int32_t> more = gens[i];
                more.push_back(g);
                Members K = P.closure(more);
                // Many generator lists lead to the same subgroup; the first one found is kept, and
                // the index decides by members alone.
                if (index.count(K)) continue;
                index[K] = static_cast<int32_t>(subgroups.size());
                subgroups.push_back(K);
                gens.push_back(more);
            }
        classOf.assign(subgroups.size(), -1);
        for (size_t i = 0; i < subgroups.size(); ++i) {
            if (classOf[i] >= 0) continue;
            // Conjugating by all elements of the group reaches the whole class, so a later
            // subgroup with classOf still at -1 belongs to a new one. The at() lookup throws if a
            // conjugate is absent from the enumeration.
            for (int32_t x = 1; x <= P.order(); ++x)
                classOf[static_cast<size_t>(index.at(P.conjugateSet(subgroups[i], x)))] = classes;
            ++classes;
        }
    }
    // No subgroup strictly between a and b.
    bool covers(const Members &a, const Members &b) const {
        if (!properSubset(a, b)) return false;
        for (const Members &c : subgroups)
            if (properSubset(a, c) && properSubset(c, b)) return false;
        return true;
    }
};

// Runs the search without limits of its own and expects it to finish. The checks are EXPECT_ ones
// because the ASSERT_ macros need a function returning void.
SubgroupLattice lattice(const BaseGroup &G) {
    SubgroupLattice L = ComputeSubgroupLattice(G);
    EXPECT_TRUE(L.complete);
    EXPECT_EQ(L.stop, LatticeStop::None);
    return L;
}

// What must hold of any complete answer, checked on the permutations.
void expectClassesHoldByDefinition(const PermGroup &P, const std::vector<int32_t> &gensOfG, const SubgroupLattice &L) {
    ASSERT_FALSE(L.classes.empty());
    EXPECT_EQ(L.classes.front().order, 1);
    EXPECT_EQ(L.classes.back().order, P.order());
    int64_t sum = 0;
    for (size_t i = 0; i < L.classes.size(); ++i) {
        const SubgroupClass &c = L.classes[i];
        SCOPED_TRACE("class " + std::to_string(i + 1));
        if (i > 0) {
            EXPECT_LE(L.classes[i - 1].order, c.order);
        }
        EXPECT_TRUE(std::is_sorted(c.members.begin(), c.members.end()));
        EXPECT_EQ(static_cast<int32_t>(c.members.size()), c.order);
        EXPECT_EQ(P.closure(c.generators), c.members);
        // A subgroup is normal exactly when it is its own only conjugate.
        EXPECT_EQ(c.normal, c.conjugates == 1);
        sum += c.conjugates;
    }
    // The total counts subgroups, not classes: S3 has classes of size 1, 3, 1 and 1, which makes
    // 6.
    EXPECT_EQ(sum, L.total);
    // Cyclic subgroups of order m: the elements of order m over phi(m) generators each.
    std::vector<int32_t> elementOrder(static_cast<size_t>(P.order()) + 1);
    std::map<int32_t, int64_t> elementsOfOrder, cyclic;
    for (int32_t k = 1; k <= P.order(); ++k) {
        elementOrder[static_cast<size_t>(k)] = static_cast<int32_t>(P.closure({k}).size());
        ++elementsOfOrder[elementOrder[static_cast<size_t>(k)]];
    }
    // A class is cyclic if its representative contains an element whose order equals that of the
    // subgroup. The break counts such a class once, however many generators it has.
    for (const SubgroupClass &c : L.classes)
        for (int32_t s : c.members)
            if (elementOrder[static_cast<size_t>(s)] == c.order) {
                cyclic[c.order] += c.conjugates;
                break;
            }
    // An element of order m generates exactly one cyclic subgroup, which has phi(m) generators. S4
    // has six elements of order 4 and phi(4) = 2, so its cyclic subgroups of order 4 must add up
    // to 3.
    for (const auto &[m, count] : elementsOfOrder) {
        int32_t phi = 0;
        for (int32_t k = 1; k <= m; ++k) phi += std::gcd(k, m) == 1 ? 1 : 0;
        EXPECT_EQ(cyclic[m] * phi, count) << "cyclic subgroups of order " << m;
    }
    // Sylow: for each prime p one class of the full p-power order, its size 1 mod p.
    int32_t rest = P.order();
    // Dividing each prime out completely means a composite p never divides what is left. For order
    // 24 this yields p = 2 with power 8, then p = 3 with power 3. The trivial group skips the
    // loop.
    for (int32_t p = 2; rest > 1; ++p) {
        if (rest % p != 0) continue;
        int32_t power = 1;
        while (rest % p == 0) rest /= p, power *= p;
        const auto sylow =
            std::count_if(L.classes.begin(), L.classes.end(), [&](const SubgroupClass &c) { return c.order == power; });
        EXPECT_EQ(sylow, 1) << "Sylow " << p << "-subgroups";
        for (const SubgroupClass &c : L.classes) {
            if (c.order == power) {
                EXPECT_EQ(c.conjugates % p, 1) << "Sylow " << p << "-subgroups";
            }
        }
    }
    // Each class is one orbit under conjugation by the generators of G, of
    // the stated size, and no subgroup lies in the orbits of two classes.
    ASSERT_EQ(static_cast<int32_t>(P.closure(gensOfG).size()), P.order());
    // Maps each subgroup met so far to the index of the class whose orbit reached it; it is shared
    // by all the orbits so that overlaps between classes show up.
    std::map<Members, size_t> owner;
    for (size_t i = 0; i < L.classes.size(); ++i) {
        std::vector<Members> orbit{L.classes[i].members};
        ASSERT_TRUE(owner.emplace(orbit[0], i).second) << "class " << i + 1 << " lies in an earlier class";
        for (size_t head = 0; head < orbit.size(); ++head)
            for (int32_t x : gensOfG) {
                Members next = P.conjugateSet(orbit[head], x);
                // The map takes a copy of next, which leaves next free to be moved into the orbit
                // below. If the subgroup is already known, at points to the earlier entry and its
                // owner must be this same class.
                const auto [at, added] = owner.emplace(next, i);
                ASSERT_EQ(at->second, i) << "classes " << at->second + 1 << " and " << i + 1 << " are conjugate";
                if (added) orbit.push_back(std::move(next));
            }
        EXPECT_EQ(static_cast<int64_t>(orbit.size()), L.classes[i].conjugates) << "class " << i + 1;
    }
    // Edges go up in order by a divisor, and every class but G has one up, every class but 1 one down.
    std::vector<int> up(L.classes.size()), down(L.classes.size());
    // Edges hold class numbers counted from 1, hence the subtraction before indexing.
    for (const auto &[lo, hi] : L.edges) {
        const SubgroupClass &a = L.classes[static_cast<size_t>(lo - 1)], &b = L.classes[static_cast<size_t>(hi - 1)];
        EXPECT_LT(a.order, b.order);
        EXPECT_EQ(b.order % a.order, 0);
        ++up[static_cast<size_t>(lo - 1)];
        ++down[static_cast<size_t>(hi - 1)];
    }
    // Stops before the last class, which is G and has nothing above it. Writing i + 1 < size also
    // avoids subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < L.classes.size(); ++i) {
        EXPECT_GT(up[i], 0) << "class " << i + 1;
    }
    for (size_t i = 1; i < L.classes.size(); ++i) {
        EXPECT_GT(down[i], 0) << "class " << i + 1;
    }
}

// One row of known counts. The builder is a plain function pointer, so the lambdas in the table
// must not capture anything.
struct Published {
    const char *name;
    std::shared_ptr<BaseGroup> (*build)();
    int64_t subgroups;
    size_t classes;
    int64_t normal;
};

class PublishedCounts : public ::testing::TestWithParam<Published> {};

TEST_P(PublishedCounts, Match) {
    const Published &p = GetParam();
    const auto G = p.build();
    const SubgroupLattice L = lattice(*G);
    EXPECT_EQ(L.total, p.subgroups);
    EXPECT_EQ(L.classes.size(), p.classes);
    EXPECT_EQ(L.NormalCount(), p.normal);
    // A complete search vouches for all orders up to that of the group itself.
    EXPECT_EQ(L.knownUpToOrder, G->OrdG);
    expectClassesHoldByDefinition(PermGroup(*G), G->GenRow, L);
}

// In the abelian rows each subgroup is a class of its own and normal, so the three counts agree.
// The same sum for (Z/2)^2 would be 1 + 3 + 1 = 5.
INSTANTIATE_TEST_SUITE_P(Lattice, PublishedCounts,
                         ::testing::Values(Published{"S1", [] { return Symmetric(1); }, 1, 1, 1},
                                           Published{"S2", [] { return Symmetric(2); }, 2, 2, 2},
                                           Published{"S3", [] { return Symmetric(3); }, 6, 4, 3},
                                           Published{"S4", [] { return Symmetric(4); }, 30, 11, 4},
                                           Published{"S5", [] { return Symmetric(5); }, 156, 19, 3},
                                           Published{"S6", [] { return Symmetric(6); }, 1455, 56, 3},
                                           Published{"A5", [] { return Alternating(5); }, 59, 9, 2},
                                           Published{"A6", [] { return Alternating(6); }, 501, 22, 2},
                                           Published{"A7", [] { return Alternating(7); }, 3786, 40, 2},
                                           // Subgroups of (Z/2)^r: the sums of the Gaussian binomials.
                                           Published{"C2^5", [] { return ElementaryAbelian2(5); }, 374, 374, 374},
                                           Published{"C2^6", [] { return ElementaryAbelian2(6); }, 2825, 2825, 2825}),
                         [](const ::testing::TestParamInfo<Published> &row) {
                             std::string name = row.param.name;
                             // Test names may contain only letters, digits and underscores, so
                             // C2^5 becomes C2_5.
                             std::replace(name.begin(), name.end(), '^', '_');
                             return name;
                         });

TEST(Lattice, SymmetricGroupOfDegree7) {
    const auto G = Symmetric(7);
    const SubgroupLattice L = lattice(*G);
    EXPECT_EQ(L.total, 11300);
    EXPECT_EQ(L.classes.size(), 96u);
    EXPECT_EQ(L.NormalCount(), 3);
    expectClassesHoldByDefinition(PermGroup(*G), G->GenRow, L);
}

// Groups of degree 8 to 10 with many classes, whose counts are not at hand:
// everything that holds by definition and the independent counts of cyclic
// and Sylow subgroups.
TEST(Lattice, WreathProductsHoldByDefinition) {
    // The groups permute blocks of points as well as the points within a block: two blocks of four
    // (order 24 * 24 * 2 = 1152), three blocks of three (6^3 * 6 = 1296) and five blocks of two
    // (2^5 * 120 = 3840).
    for (const auto &G :
         {MakeGroup(8, {{{1, 2}}, {{1, 2, 3, 4}}, {{1, 5}, {2, 6}, {3, 7}, {4, 8}}}),
          MakeGroup(9, {{{1, 2}}, {{1, 2, 3}}, {{1, 4, 7}, {2, 5, 8}, {3, 6, 9}}, {{1, 4}, {2, 5}, {3, 6}}}),
          MakeGroup(10, {{{1, 2}}, {{1, 3, 5, 7, 9}, {2, 4, 6, 8, 10}}, {{1, 3}, {2, 4}}})}) {
        SCOPED_TRACE(G->OrdG);
        expectClassesHoldByDefinition(PermGroup(*G), G->GenRow, lattice(*G));
    }
}

// The generators nest three deep: a list of permutations, each a list of disjoint cycles, each a
// list of points.
struct Small {
    const char *name;
    int32_t degree;
    std::vector<Cycles> gens;
};

class AgainstBruteForce : public ::testing::TestWithParam<Small> {};

// Everything the answer states, against the subgroups found by brute force
// and classed by conjugation on the permutations.
TEST_P(AgainstBruteForce, Agrees) {
    const Small &s = GetParam();
    const auto G = MakeGroup(s.degree, s.gens);
    const PermGroup P(*G);
    const BruteLattice B(P);
    const SubgroupLattice L = lattice(*G);

    EXPECT_EQ(L.total, static_cast<int64_t>(B.subgroups.size()));
    ASSERT_EQ(static_cast<int32_t>(L.classes.size()), B.classes);
    std::vector<int32_t> brute(L.classes.size());  // brute-force class of each listed class
    std::set<int32_t> seen;
    for (size_t i = 0; i < L.classes.size(); ++i) {
        const SubgroupClass &c = L.classes[i];
        // Checked before the at() below, which would throw on a member list that is not a
        // subgroup.
        ASSERT_TRUE(B.index.count(c.members)) << "class " << i + 1 << " is no subgroup";
        brute[i] = B.classOf[static_cast<size_t>(B.index.at(c.members))];
        // Together with the equal class counts asserted above, no repeats here means listed and
        // brute-force classes match one to one.
        EXPECT_TRUE(seen.insert(brute[i]).second) << "class " << i + 1 << " listed twice";
        EXPECT_EQ(c.conjugates, std::count(B.classOf.begin(), B.classOf.end(), brute[i]));
        // The representative can speak for its class because conjugation preserves containment. G
        // itself starts out false, as only proper subgroups count as maximal.
        bool maximal = c.order < P.order();
        for (const Members &K : B.subgroups)
            if (properSubset(c.members, K) && static_cast<int32_t>(K.size()) < P.order()) maximal = false;
        EXPECT_EQ(c.maximal, maximal) << "class " << i + 1;
    }
    // Inverse of brute, from a brute-force class to its 1-based place in the answer, so that the
    // edges below use the answer's own numbering.
    std::vector<int32_t> listed(static_cast<size_t>(B.classes));
    for (size_t i = 0; i < brute.size(); ++i) listed[static_cast<size_t>(brute[i])] = static_cast<int32_t>(i) + 1;

    // A set, because many pairs of subgroups fall on the same pair of classes. In S3 the trivial
    // subgroup lies under three subgroups of order 2, yet that is one edge, (1, 2).
    std::set<std::pair<int32_t, int32_t>> edges;
    for (const Members &a : B.subgroups)
        for (const Members &b : B.subgroups)
            if (B.covers(a, b))
                edges.insert({listed[static_cast<size_t>(B.classOf[static_cast<size_t>(B.index.at(a))])],
                              listed[static_cast<size_t>(B.classOf[static_cast<size_t>(B.index.at(b))])]});
    const std::vector<std::pair<int32_t, int32_t>> expected(edges.begin(), edges.end());
    // Compares vectors, so the answer's edges must also be sorted by lower and then upper class,
    // without duplicates.
    EXPECT_EQ(expected, L.edges);
}

// C6 needs one generator, (1 2 3)(4 5), whose order is lcm(3, 2) = 6. These names serve as test
// names unchanged, so new rows must keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lattice, AgainstBruteForce,
                         ::testing::Values(Small{"C6", 5, {{{1, 2, 3}, {4, 5}}}},
                                           Small{"D4", 4, {{{1, 2, 3, 4}}, {{1, 3}}}},
                                           Small{"C4xC2", 6, {{{1, 2, 3, 4}}, {{5, 6}}}},
                                           Small{"Q8", 8, {{{1, 2, 4, 7}, {3, 6, 8, 5}}, {{1, 3, 4, 8}, {2, 5, 7, 6}}}},
                                           Small{"C2_4", 8, {{{1, 2}}, {{3, 4}}, {{5, 6}}, {{7, 8}}}},
                                           Small{"S4", 4, {{{1, 2}}, {{1, 2, 3, 4}}}},
                                           Small{"C2xA4", 6, {{{1, 2, 3}}, {{1, 2}, {3, 4}}, {{5, 6}}}},
                                           Small{"SL23", 8, {{{1, 4, 7}, {2, 8, 5}}, {{1, 6, 2, 3}, {4, 7, 8, 5}}}},
                                           Small{"C3xS3", 6, {{{1, 2, 3}}, {{4, 5, 6}}, {{4, 5}}}},
                                           Small{"F20", 5, {{{1, 2, 3, 4, 5}}, {{2, 3, 5, 4}}}},
                                           Small{"S3xS3", 6, {{{1, 2, 3}}, {{1, 2}}, {{4, 5, 6}}, {{4, 5}}}},
                                           Small{"C2wrS3", 6, {{{1, 2}}, {{1, 3, 5}, {2, 4, 6}}, {{1, 3}, {2, 4}}}},
                                           Small{"C4wrC2", 8, {{{1, 2, 3, 4}}, {{1, 5}, {2, 6}, {3, 7}, {4, 8}}}},
                                           Small{"A5", 5, {{{1, 2, 3}}, {{1, 2, 3, 4, 5}}}}),
                         [](const ::testing::TestParamInfo<Small> &row) { return std::string(row.param.name); });

// Regardless of the limits and the moment of the stop, the list stays true to
// what it claims: every class up to knownUpToOrder is there.
TEST(Lattice, ElementaryAbelian256StopsAtTheClassLimit) {
    const auto G = ElementaryAbelian2(8);
    const SubgroupLattice L = ComputeSubgroupLattice(*G);
    EXPECT_FALSE(L.complete);
    EXPECT_EQ(L.stop, LatticeStop::TooManyClasses);
    EXPECT_LE(static_cast<int64_t>(L.classes.size()), LatticeLimits{}.maxClasses);
    ASSERT_GE(L.knownUpToOrder, 4);
    // Subgroups of order 2^k of (Z/2)^8: the Gaussian binomial [8 k]_2.
    const std::map<int32_t, int64_t> gaussian{{1, 1}, {2, 255}, {4, 10795}, {8, 97155}};
    std::map<int32_t, int64_t> found;
    for (const SubgroupClass &c : L.classes) {
        // The group is abelian, so all its subgroups are normal even in a partial list.
        EXPECT_TRUE(c.normal);
        found[c.order] += c.conjugates;
    }
    for (const auto &[order, count] : gaussian) {
        // Orders above knownUpToOrder may be only partly listed, so their counts prove nothing and
        // are left out.
        if (order <= L.knownUpToOrder) {
            EXPECT_EQ(found[order], count) << "order " << order;
        }
    }
}

TEST(Lattice, SubgroupLimitStopsWithTheSmallClassesComplete) {
    const auto G = Symmetric(5);
    LatticeLimits limits;
    // S5 has 156 subgroups, so the search must hit this limit, but the trivial subgroup and the 25
    // of order 2 fit well within it.
    limits.maxSubgroups = 60;
    const SubgroupLattice L = ComputeSubgroupLattice(*G, limits);
    EXPECT_FALSE(L.complete);
    EXPECT_EQ(L.stop, LatticeStop::TooManySubgroups);
    EXPECT_LE(L.total, 60);
    // S5 has 10 transpositions and 15 double transpositions.
    ASSERT_GE(L.knownUpToOrder, 2);
    int64_t two = 0;
    for (const SubgroupClass &c : L.classes)
        if (c.order == 2) two += c.conjugates;
    // An element of order 2 generates its own subgroup of order 2, so the count is 10 + 15, spread
    // over two classes.
    EXPECT_EQ(two, 25);
}

TEST(Lattice, CancelStopsAtOnce) {
    const auto G = Symmetric(6);
    // The callback first returns true on call number after + 1, so 0 cancels at the first poll.
    // The last value requires the search of S6 to poll at least 401 times; otherwise it would
    // finish and the stop would not be Cancelled.
    for (int after : {0, 1, 50, 400}) {
        int polls = 0, pollsAfterCancel = 0;
        const SubgroupLattice L = ComputeSubgroupLattice(*G, {}, [&] {
            // Tested before polls is increased, so it counts only calls made after true has
            // already been returned.
            if (polls > after) ++pollsAfterCancel;
            return ++polls > after;
        });
        EXPECT_FALSE(L.complete) << after;
        EXPECT_EQ(L.stop, LatticeStop::Cancelled) << after;
        EXPECT_EQ(pollsAfterCancel, 0) << after;
        // Even a cancelled answer must have edges that refer to listed classes and go up in order.
        for (const auto &[lo, hi] : L.edges) {
            EXPECT_LT(L.classes[static_cast<size_t>(lo - 1)].order, L.classes[static_cast<size_t>(hi - 1)].order);
        }
    }
}

TEST(Lattice, ProgressCountsUpAndRunsAreRepeatable) {
    const auto G = Alternating(6);
    std::vector<std::pair<int64_t, int64_t>> seen;
    const SubgroupLattice a = ComputeSubgroupLattice(
        *G, {}, Progress({}, [&](int64_t done, int64_t total) { seen.emplace_back(done, total); }));
    // Runs without a progress callback, so the comparison below also shows that reporting does not
    // influence the result.
    const SubgroupLattice b = ComputeSubgroupLattice(*G);
    // One report per class searched (all but G itself), the last when all are.
    ASSERT_EQ(seen.size(), a.classes.size() - 1);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_LE(seen[i].first, seen[i].second);
        EXPECT_GT(seen[i].second, 0);
    }
    EXPECT_EQ(a.classes.size(), 22u);
    // A6 has 22 classes and G itself is not searched, so the final report is 21 of 22.
    EXPECT_EQ(seen.back(), std::make_pair(int64_t{21}, int64_t{22}));
    ASSERT_EQ(a.classes.size(), b.classes.size());
    for (size_t i = 0; i < a.classes.size(); ++i) {
        EXPECT_EQ(a.classes[i].members, b.classes[i].members);
        // Generators are compared as well as members, because the same subgroup could be listed
        // with a different choice of generators.
        EXPECT_EQ(a.classes[i].generators, b.classes[i].generators);
    }
    EXPECT_EQ(a.edges, b.edges);
}

}  // namespace
