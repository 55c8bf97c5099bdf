// A presentation of G: G's generators satisfy every relator (worked out on
// their permutations), and the relators alone define a group of order |G|.
#include <gtest/gtest.h>

#include <random>

#include "presentation/cosets.h"
#include "presentation/known.h"
#include "presentation/ofgroup.h"
#include "testkit/groups.h"
#include "testkit/librarygroups.h"
#include "testkit/mapgroups.h"

namespace zyk::testing {
namespace {

void ExpectPresents(const BaseGroup &G, const std::string &label) {
    const GroupPresentation p = PresentationOfGroup(G);
    ASSERT_TRUE(p.checked) << label;
    ASSERT_EQ(p.elements, G.GenRow) << label;
    std::vector<std::vector<int32_t>> gens;
    for (const int32_t g : p.elements) gens.push_back(permOf(G, g));
    const Presentation asRead{p.generators, p.relators};
    ExpectRelatorsHold(asRead, gens, G.PGrad);
    const CosetResult r = EnumerateCosets(static_cast<int32_t>(p.generators.size()), p.relators, {});
    EXPECT_TRUE(r.Decided()) << label;
    EXPECT_EQ(r.index, G.OrdG) << label << " " << p.Text();
    EXPECT_EQ(p.length, TotalLength(p.relators));
}

TEST(PresentationOfG, RandomGroups) {
    std::mt19937 rng(35);
    for (int run = 0; run < 40; ++run) {
        const int32_t degree = 3 + static_cast<int32_t>(rng() % 6);
        std::vector<std::vector<int32_t>> gens;
        const int count = 1 + static_cast<int>(rng() % 3);
        for (int i = 0; i < count; ++i) gens.push_back(randomGenerator(degree, rng));
        auto G = std::make_shared<BaseGroup>();
        G->PGrad = degree;
        G->Separator = std::string(80, '-');
        const ClosureResult c =
            GenerateClosure(gens, degree, G->ElemPerm, [](Limit limit) { return limit == Limit::Capacity; });
        if (!c.complete) continue;  // more than 5050 elements: no G
        G->OrdG = c.ElemCount;
        BuildElementTexts(*G);
        AnalyseGroup(*G, c);
        ExpectPresents(*G, "random group " + std::to_string(run) + " of order " + std::to_string(G->OrdG));
    }
}

// The named groups; their products of two are the benchmark's.
TEST(PresentationOfG, EveryLibraryGroup) {
#ifdef ZYKLOMAT_SANITIZED
    // Minutes of enumeration under the sanitizers would say nothing new about
    // memory: the other tests and the fuzzer run the same code there.
    GTEST_SKIP() << "runs in the optimised build";
#endif
    for (const FamilyInfo &f : Families())
        for (int32_t n = f.hasParameter ? f.minN : 0; n <= (f.hasParameter ? f.maxN : 0); ++n) {
            const LibraryResult r = BuildNamedGroup({f.family, n});
            if (!r.ok() || r.group->order > 5050) continue;
            ExpectPresents(*BuildLibraryGroup(r.group->group), ShortName({f.family, n}));
        }
}

TEST(PresentationOfG, TextsOfTheDihedralGroup) {
    const GroupPresentation p = PresentationOfGroup(*Dihedral(4));
    EXPECT_EQ(p.Text(), "⟨a, b | b², a⁴, (ab)²⟩");
    EXPECT_EQ(p.Latex(), "\\langle a, b \\mid b^{2}, a^{4}, (ab)^{2} \\rangle");
    EXPECT_EQ(p.Gap(), "F := FreeGroup(\"a\", \"b\");; a := F.1;; b := F.2;; G := F/[b^2, a^4, (a*b)^2];");
    EXPECT_EQ(p.length, 10);
}

TEST(PresentationOfG, TrivialAndCyclic) {
    EXPECT_EQ(PresentationOfGroup(*Cyclic(1)).Text(), "⟨ | ⟩");
    EXPECT_EQ(PresentationOfGroup(*Cyclic(7)).Text(), "⟨a | a⁷⟩");
}

TEST(PresentationOfG, StopEndsTheSearch) {
    const GroupPresentation p = PresentationOfGroup(*Symmetric(6), [] { return true; });
    EXPECT_FALSE(p.complete);
    EXPECT_FALSE(p.checked);
}

}  // namespace
}  // namespace zyk::testing
