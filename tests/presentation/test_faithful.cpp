// From a presentation to a permutation group: the action found is faithful
// (its closure, found without the program, has the full order) and the
// group is the one the presentation names (the maps' isomorphism test).
#include <gtest/gtest.h>

#include <map>

#include "group/analysis.h"
#include "group/closure.h"
#include "maps/isomorphism.h"
#include "presentation/cosets.h"
#include "presentation/faithful.h"
#include "presentation/known.h"
#include "testkit/groups.h"

namespace zyk::testing {
namespace {

std::shared_ptr<BaseGroup> GroupOf(int32_t degree, const std::vector<std::vector<int32_t>> &perms) {
    auto G = std::make_shared<BaseGroup>();
    G->PGrad = degree;
    G->Separator = std::string(80, '-');
    const ClosureResult c =
        GenerateClosure(perms, degree, G->ElemPerm, [](Limit limit) { return limit == Limit::Capacity; });
    G->OrdG = c.ElemCount;
    BuildElementTexts(*G);
    AnalyseGroup(*G, c);
    return G;
}

FaithfulAction ActionFor(const Presentation &p, int64_t order) {
    const CosetResult r = EnumerateCosets(static_cast<int32_t>(p.generators.size()), p.relators, {});
    EXPECT_TRUE(r.Decided());
    EXPECT_EQ(r.index, order);
    return r.Decided() ? FindFaithfulAction(r.permutations) : FaithfulAction{};
}

TEST(Faithful, EveryKnownGroupActsFaithfullyOnFewPoints) {
    for (const KnownGroup &k : KnownGroups()) {
        const Presentation p = Read(k.text);
        const FaithfulAction a = ActionFor(p, k.order);
        ASSERT_TRUE(a.found) << k.text;
        EXPECT_LE(a.degree, 99) << k.text;
        ExpectRelatorsHold(p, a.permutations, a.degree);
        EXPECT_EQ(static_cast<int64_t>(closure(AsPerms(a.permutations), a.degree, 6000).size()), k.order) << k.text;
    }
}

TEST(Faithful, GroupsAreTheOnesTheirPresentationsName) {
    struct Case {
        std::string text;
        std::shared_ptr<BaseGroup> known;
        int32_t degree;  // of the action found: at most this (the least transitive one but for H(3))
    } cases[] = {
        {"<a, b | a^7, b^2, (ab)^2>", Dihedral(7), 7},
        {"<a, b | a^4, a^2 = b^2, b^-1 a b = a^-1>", Quaternion(), 8},
        {"<a, b | a^2, b^3, (ab)^3>", Alternating4(), 4},
        {"<a, b | a^2, b^3, (ab)^4>", Symmetric(4), 4},
        {"<a, b | a^2, b^3, (ab)^5>", Alternating5(), 5},
        {"<a, b, c, d, e | ab = c, bc = d, cd = e, de = a, ea = b>", Cyclic(11), 11},
        {"<a, b, c | a^2, b^2, c^2, (ab)^5, (bc)^3, (ac)^2>", MakeGroup(7, {{{1, 2, 3, 4, 5}}, {{1, 2, 3}}, {{6, 7}}}),
         12},
        {CoxeterA(4), Symmetric(5), 5},
        {CoxeterA(5), Symmetric(6), 6},
    };
    for (const Case &c : cases) {
        const Presentation p = Read(c.text);
        const FaithfulAction a = ActionFor(p, c.known->OrdG);
        ASSERT_TRUE(a.found) << c.text;
        EXPECT_LE(a.degree, c.degree) << c.text;
        const auto G = GroupOf(a.degree, a.permutations);
        const IsomorphismResult iso = TestIsomorphism(*G, *c.known);
        EXPECT_TRUE(iso.isomorphic) << c.text << ": " << iso.reason;
    }
}

// PSL(2,p) acts on the p + 1 points of the projective line: the cosets of
// the normaliser of a subgroup of order p, which no pair of short words spans.
TEST(Faithful, ProjectiveLine) {
    for (const int p : {7, 11, 13, 17}) {
        const std::string text =
            "<x, y | x^" + std::to_string(p) + ", y^2, (xy)^3, (x^4 y x^" + std::to_string((p + 1) / 2) + " y)^2>";
        const int64_t order = static_cast<int64_t>(p) * (p * p - 1) / 2;
        const Presentation pr = Read(text);
        const FaithfulAction a = ActionFor(pr, order);
        ASSERT_TRUE(a.found) << text;
        EXPECT_LE(a.degree, p + 1) << text;
        ExpectRelatorsHold(pr, a.permutations, a.degree);
        EXPECT_EQ(static_cast<int64_t>(closure(AsPerms(a.permutations), a.degree, 6000).size()), order) << text;
    }
}

TEST(Faithful, ActionOnTheStudentsSubgroup) {
    const Presentation p = Read("<a, b | a^2, b^3, (ab)^5>");
    const CosetResult r = EnumerateCosets(2, p.relators, {});
    // A point stabiliser of A(5) on 5 points is A(4) = ⟨b, (ab)^-1 b (ab)⟩... any core-free subgroup will do;
    // ⟨ab⟩ has index 12, ⟨b⟩ 20, both core-free in a simple group.
    for (const auto &[word, degree] : std::map<std::string, int32_t>{{"ab", 12}, {"b", 20}, {"a", 30}}) {
        const FaithfulAction a = ActionOnCosets(r.permutations, *ReadWords(word, p.generators).words);
        EXPECT_TRUE(a.found) << word;
        EXPECT_EQ(a.degree, degree) << word;
        ExpectRelatorsHold(p, a.permutations, a.degree);
    }
    // The whole group: one point, not faithful.
    const FaithfulAction whole = ActionOnCosets(r.permutations, *ReadWords("a, b", p.generators).words);
    EXPECT_FALSE(whole.found);
    EXPECT_EQ(whole.degree, 1);
}

TEST(Faithful, NormalSubgroupsAreNotCoreFree) {
    // In D(6) the rotations form a normal subgroup: two points, not faithful.
    const Presentation p = Read("<a, b | a^6, b^2, (ab)^2>");
    const CosetResult r = EnumerateCosets(2, p.relators, {});
    const FaithfulAction a = ActionOnCosets(r.permutations, *ReadWords("a", p.generators).words);
    EXPECT_EQ(a.degree, 2);
    EXPECT_FALSE(a.found);
    EXPECT_FALSE(IsFaithful(r.permutations, a.permutations));
    EXPECT_TRUE(IsFaithful(r.permutations, r.permutations));
}

TEST(Faithful, NoActionOnFewPointsIsSaidSo) {
    // C(2)^7 has 128 elements and no core-free subgroup but the trivial one.
    const Presentation p = Read(
        "<a,b,c,d,e,f,g | a^2,b^2,c^2,d^2,e^2,f^2,g^2,[a,b],[a,c],[a,d],[a,e],[a,f],[a,g],[b,c],[b,d],[b,e],"
        "[b,f],[b,g],[c,d],[c,e],[c,f],[c,g],[d,e],[d,f],[d,g],[e,f],[e,g],[f,g]>");
    const FaithfulAction a = ActionFor(p, 128);
    EXPECT_FALSE(a.found);
}

}  // namespace
}  // namespace zyk::testing
