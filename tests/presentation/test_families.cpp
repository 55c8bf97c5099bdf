// The library's families by their presentations: each text reads, defines
// a group of the stated order, and is isomorphic to the library's group.
#include <gtest/gtest.h>

#include "maps/isomorphism.h"
#include "presentation/cosets.h"
#include "presentation/faithful.h"
#include "presentation/families.h"
#include "presentation/known.h"
#include "presentation/report.h"
#include "testkit/librarygroups.h"

namespace zyk::testing {
namespace {

// Takes a family's presentation text through reading, coset enumeration and the search for a
// faithful action, then asks TestIsomorphism whether the result is the library's group. Both sides
// reach that test as a BaseGroup made by BuildLibraryGroup, the found action by way of cycle
// texts. Further tests pin the exact texts and orders of the families and the fields of
// ReportPresentation, which runs the same chain in one call.
std::shared_ptr<BaseGroup> FromAction(const FaithfulAction &a) {
    GroupText t;
    t.degree = a.degree;
    for (const auto &p : a.permutations) {
        std::vector<int32_t> copy = p;
        t.generators.push_back(FormatHPD(copy, a.degree));
    }
    return BuildLibraryGroup(t);
}

// The result is used without asking ok(), so f and n must name a group the library can build.
// Families without a parameter keep n at 0.
std::shared_ptr<BaseGroup> Named(Family f, int32_t n = 0) {
    return BuildLibraryGroup(BuildNamedGroup({f, n}).group->group);
}

TEST(Families, OrdersAndGroups) {
    struct Case {
        std::string key;
        int32_t n;
        std::string order;
        std::shared_ptr<BaseGroup> known;  // null where the library has no such group
    };
    std::vector<Case> cases = {
        {"Q8", 0, "8", Named(Family::Quaternion)},
        {"Delta233", 0, "12", Named(Family::Tetrahedron)},
        {"Delta234", 0, "24", Named(Family::Cube)},
        {"Delta235", 0, "60", Named(Family::Dodecahedron)},
        {"CoxeterH3", 0, "120",
         BuildLibraryGroup(BuildProduct({Family::Dodecahedron, 0}, {Family::Cyclic, 2}).group->group)},
        {"CoxeterB", 2, "8", Named(Family::Dihedral, 4)},
        {"CoxeterB", 3, "48", nullptr},
        {"CoxeterB", 4, "384", nullptr},
    };
    for (int32_t n = 1; n <= 12; ++n) cases.push_back({"C", n, std::to_string(n), Named(Family::Cyclic, n)});
    for (int32_t n = 3; n <= 12; ++n) cases.push_back({"D", n, std::to_string(2 * n), Named(Family::Dihedral, n)});
    for (int32_t n = 2; n <= 8; ++n) cases.push_back({"Dic", n, std::to_string(4 * n), Named(Family::Dicyclic, n)});
    // CoxeterA with parameter n is the symmetric group on n + 1 points, so the loop works out (n +
    // 1)!: for n = 6 it gives 7! = 5040.
    for (int32_t n = 1; n <= 6; ++n) {
        int64_t f = 1;
        for (int32_t k = 2; k <= n + 1; ++k) f *= k;
        cases.push_back({"CoxeterA", n, std::to_string(f), Named(Family::Symmetric, n + 1)});
    }
    for (const Case &c : cases) {
        const std::string label = c.key + "(" + std::to_string(c.n) + ")";
        const auto fp = PresentationOfFamily(c.key, c.n);
        ASSERT_TRUE(fp.has_value()) << label;
        // Orders are compared as decimal text because they can outgrow 64 bits, as 27! does in the
        // test of the texts.
        EXPECT_EQ(fp->order, c.order) << label;
        const Presentation p = Read(fp->text);
        const CosetResult r = EnumerateCosets(static_cast<int32_t>(p.generators.size()), p.relators, {});
        ASSERT_TRUE(r.Decided()) << label;
        EXPECT_EQ(std::to_string(r.index), c.order) << label << " " << fp->text;
        // Without a library group to compare with, the order is the last thing checked, as for
        // CoxeterB(3) and CoxeterB(4).
        if (!c.known) continue;
        const FaithfulAction a = FindFaithfulAction(r.permutations);
        ASSERT_TRUE(a.found) << label;
        // Equal order is not enough: Q8 and CoxeterB(2) both have 8 elements but are different
        // groups.
        const IsomorphismResult iso = TestIsomorphism(*FromAction(a), *c.known);
        EXPECT_TRUE(iso.isomorphic) << label << ": " << iso.reason;
    }
}

TEST(Families, Texts) {
    EXPECT_EQ(PresentationOfFamily("D", 5)->text, "⟨a, b | a⁵, b², (ab)²⟩");
    EXPECT_EQ(PresentationOfFamily("Dic", 3)->text, "⟨a, b | a⁶, a³ = b², a^b = a⁻¹⟩");
    EXPECT_EQ(PresentationOfFamily("CoxeterA", 3)->text, "⟨s1, s2, s3 | s1², s2², s3², (s1s2)³, (s1s3)², (s2s3)³⟩");
    EXPECT_EQ(PresentationOfFamily("CoxeterA", 26)->order, "10888869450418352160768000000");  // 27!
    EXPECT_EQ(PresentationOfFamily("CoxeterB", 10)->order, "3715891200");                     // 2^10 10!
    // A parameter out of range and an unknown key both give an empty optional.
    EXPECT_FALSE(PresentationOfFamily("D", 100));
    EXPECT_FALSE(PresentationOfFamily("E", 8));
    for (const PresentedFamily &f : PresentedFamilies())
        for (const int32_t n : {f.minN, f.maxN})
            EXPECT_TRUE(ReadPresentation(PresentationOfFamily(f.key, n)->text).ok());
}

TEST(Report, PresentationDumpFields) {
    const Presentation p = Read("<a, b | a^2, b^3, (ab)^5>");
    const PresentationReport r = ReportPresentation(p, {});
    EXPECT_EQ(r.generators, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(r.relators, (std::vector<std::string>{"a^2", "b^3", "(a*b)^5"}));
    EXPECT_TRUE(r.decided);
    EXPECT_EQ(r.index, 60);
    EXPECT_EQ(r.order, "60");
    // The index is 60, yet the degree is 5: with no subgroup given, the report looks for an action
    // on fewer points, and A(5) has one on 5.
    EXPECT_EQ(r.degree, 5);
    EXPECT_TRUE(r.faithful);
    ASSERT_EQ(r.permutations.size(), 2u);
    // On the student's subgroup: 12 cosets of ⟨ab⟩, faithful since A(5) is simple.
    const PresentationReport over = ReportPresentation(p, *ReadWords("ab", p.generators).words);
    EXPECT_EQ(over.subgroup, (std::vector<std::string>{"a*b"}));
    EXPECT_EQ(over.index, 12);
    // The order stays that of the whole group: 12 cosets times the 5 elements of ⟨ab⟩.
    EXPECT_EQ(over.order, "60");
    // A given subgroup fixes the action, so the degree is its index 12, although 5 points would
    // do.
    EXPECT_EQ(over.degree, 12);
    EXPECT_TRUE(over.faithful);
    // Infinite: not decided, with the message.
    const PresentationReport inf = ReportPresentation(Read("<a, b | a^2, b^3, (ab)^7>"), {});
    EXPECT_FALSE(inf.decided);
    // Index and order are absent, not 0, so an undecided run cannot be read as a result.
    EXPECT_FALSE(inf.index.has_value());
    EXPECT_FALSE(inf.order.has_value());
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the limit's number open.
    EXPECT_EQ(inf.reason.rfind("nicht entschieden: mehr als ", 0), 0u);
    EXPECT_GE(inf.cosetsDefined, 1000000);
}

}  // namespace
}  // namespace zyk::testing
