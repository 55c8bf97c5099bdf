// Coset enumeration against groups of known order: the permutations on the
// cosets satisfy the relators and generate a group of the stated order,
// found by a closure of their own.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "presentation/cosets.h"
#include "presentation/known.h"

namespace zyk::testing {
namespace {

// Runs EnumerateCosets on presentations whose groups are known and holds the result to facts found
// apart from it: the index, the relators on the permutations and, for small groups, a closure. The
// parameter is the strategy, so Hlt and Felsch must agree on the known orders. The later tests
// cover subgroups given by words and the ways a run ends or reports when the group is infinite.
class KnownOrders : public ::testing::TestWithParam<CosetStrategy> {};

TEST_P(KnownOrders, IndexOfTheTrivialSubgroupIsTheOrder) {
    for (const KnownGroup &k : KnownGroups()) {
        const Presentation p = Read(k.text);
        CosetOptions options;
        options.strategy = GetParam();
        // With no subgroup words the subgroup is trivial, so each coset is one element and the
        // index equals the order.
        const CosetResult r = EnumerateCosets(static_cast<int32_t>(p.generators.size()), p.relators, {}, options);
        ASSERT_TRUE(r.Decided()) << k.text << ": " << CosetEndText(r);
        EXPECT_EQ(r.index, k.order) << k.text;
        // Cosets can be defined and later found equal, so the count of definitions may exceed the
        // index but cannot fall below it.
        EXPECT_GE(r.cosetsDefined, r.index);
        const auto n = static_cast<int32_t>(r.index);
        ExpectRelatorsHold(p, r.permutations, n);
        // The action has as many points as the group has elements, so a closure holds n
        // permutations of n points. CoxeterA(5) with 720 is still checked; CoxeterA(6) with 5040
        // is left to the index and the relators.
        if (n <= 720) {
            EXPECT_EQ(static_cast<int64_t>(closure(AsPerms(r.permutations), n, 800).size()), k.order);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Strategies, KnownOrders, ::testing::Values(CosetStrategy::Hlt, CosetStrategy::Felsch));

TEST(Cosets, IndexOfASubgroupGivenByWords) {
    struct Case {
        std::string text, over;
        int64_t index;
    } cases[] = {
        {"<a, b | a^2, b^3, (ab)^5>", "b", 20},          {"<a, b | a^2, b^3, (ab)^5>", "ab", 12},
        {"<a, b | a^6, b^2, (ab)^2>", "a", 2},           {"<a, b | a^6, b^2, (ab)^2>", "a^2, b", 2},
        {"<a, b | a^6, b^2, (ab)^2>", "a^3", 6},         {"<a, b | a^2, b^3, (ab)^7, [a,b]^4>", "ab", 24},
        {"<a, b | a^2, b^3, (ab)^7, [a,b]^4>", "b", 56}, {"<a, b | a^2, b^3, (ab)^5>", "a, b", 1},
    };
    // The expected index is the group's order divided by the subgroup's: ab has order 5 in the
    // group of order 60, giving 12. In the dihedral group of order 12, a^2 and b span 6 elements,
    // giving 2.
    for (const Case &c : cases) {
        const Presentation p = Read(c.text);
        const WordsRead over = ReadWords(c.over, p.generators);
        ASSERT_TRUE(over.ok()) << c.over;
        for (const CosetStrategy s : {CosetStrategy::Hlt, CosetStrategy::Felsch}) {
            CosetOptions options;
            options.strategy = s;
            const CosetResult r =
                EnumerateCosets(static_cast<int32_t>(p.generators.size()), p.relators, *over.words, options);
            ASSERT_TRUE(r.Decided()) << c.text << " over " << c.over;
            const auto n = static_cast<int32_t>(r.index);
            // Relators hold on the cosets of every subgroup, even where the action is not
            // faithful, so this alone cannot confirm the index.
            ExpectRelatorsHold(p, r.permutations, n);
            // The subgroup fixes its own coset, and the generators move it transitively.
            for (const Word &w : *over.words) EXPECT_EQ(WordPerm(r.permutations, w, n)[1], 1);
            EXPECT_EQ(r.index, c.index) << c.text << " over " << c.over;
        }
    }
}

// Groups that are infinite end at the limit with the message, and soon.
TEST(Cosets, InfiniteGroupsEndAtTheLimit) {
    for (const std::string text : {"<a, b | >", "<a, b | a^2, b^3, (ab)^7>"}) {
        const Presentation p = Read(text);
        for (const CosetStrategy s : {CosetStrategy::Hlt, CosetStrategy::Felsch}) {
            CosetOptions options;
            options.strategy = s;
            const CosetResult r = EnumerateCosets(2, p.relators, {}, options);
            EXPECT_EQ(r.end, CosetEnd::Limit) << text;
            // The options leave the limit alone, so this also pins the default at a million or
            // more.
            EXPECT_GE(r.limit, 1000000);
            EXPECT_GE(r.cosetsDefined, r.limit);
            EXPECT_EQ(CosetEndText(r),
                      "nicht entschieden: mehr als " + std::to_string(r.limit) +
                          " Nebenklassen definiert – die Gruppe ist vielleicht unendlich oder sehr groß");
        }
    }
}

TEST(Cosets, StopEndsAtOnce) {
    const Presentation p = Read("<a, b | a^2, b^3, (ab)^7>");
    for (const CosetStrategy s : {CosetStrategy::Hlt, CosetStrategy::Felsch}) {
        int calls = 0;
        CosetOptions options;
        options.strategy = s;
        // Answers true from the fourth call on. The counter starts afresh for each strategy.
        options.stop = [&calls] { return ++calls > 3; };
        const CosetResult r = EnumerateCosets(2, p.relators, {}, options);
        EXPECT_EQ(r.end, CosetEnd::Stopped);
        // The group is infinite, so a run that ignored stop would go on to the limit, far above
        // this bound.
        EXPECT_LT(r.cosetsDefined, 100000);
        EXPECT_EQ(CosetEndText(r), "nicht entschieden: abgebrochen");
    }
}

TEST(Cosets, ProgressReportsTheCosetsDefined) {
    const Presentation p = Read("<a, b | a^2, b^3, (ab)^7>");
    int64_t last = 0;
    CosetOptions options;
    // A limit below the default keeps this run on an infinite group short.
    options.limit = 300000;
    options.progress = [&last](int64_t defined, int64_t alive) {
        EXPECT_GE(defined, last);
        // Merged cosets leave the living ones but stay counted as defined.
        EXPECT_LE(alive, defined);
        last = defined;
    };
    const CosetResult r = EnumerateCosets(2, p.relators, {}, options);
    // The last report must carry the final total, so reporting only at intervals would not be
    // enough.
    EXPECT_EQ(last, r.cosetsDefined);
}

}  // namespace
}  // namespace zyk::testing
