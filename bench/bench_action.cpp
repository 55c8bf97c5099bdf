// G acting: the Burnside table and cycle index of S(7), colourings of 99
// points with 99 colours, and the block systems of imprimitive groups of
// degree 16.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "action/counting.h"
#include "action/induced.h"
#include "action/orbits.h"
#include "testkit/groups.h"

namespace {

using namespace zyk;

const BaseGroup &s7() {
    static const auto G = testing::Symmetric(7);
    return *G;
}

void BM_S7ClassesBurnsideCycleIndex(benchmark::State &state) {
    const BaseGroup &G = s7();
    for (auto _ : state) {
        const std::vector<ConjugacyClass> classes = ConjugacyClasses(G, WholeGroup(G));
        const BurnsideTable table = Burnside(G, classes);
        std::vector<Monomial> index = CycleIndex(table);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_S7ClassesBurnsideCycleIndex)->Unit(benchmark::kMillisecond);

// From the finished G to the exact count: classes, table, cycle index, count.
void countWith99Colours(benchmark::State &state, const BaseGroup &G) {
    for (auto _ : state) {
        const BurnsideTable table = Burnside(G, ConjugacyClasses(G, WholeGroup(G)));
        mpz_class count = CountColourings(CycleIndex(table), 99);
        benchmark::DoNotOptimize(count);
    }
}
void BM_Colourings99C99(benchmark::State &state) {
    static const auto G = testing::Cyclic(99);
    countWith99Colours(state, *G);
}
void BM_Colourings99D99(benchmark::State &state) {
    static const auto G = testing::Dihedral(99);
    countWith99Colours(state, *G);
}
BENCHMARK(BM_Colourings99C99)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Colourings99D99)->Unit(benchmark::kMillisecond);

// 99 points, 33 colours of 3 points each, under D(99).
void BM_WeightedColourings99D99(benchmark::State &state) {
    static const auto G = testing::Dihedral(99);
    const std::vector<Monomial> index = CycleIndex(Burnside(*G, ConjugacyClasses(*G, WholeGroup(*G))));
    for (auto _ : state) {
        WeightedCount count = CountWithWeights(index, std::vector<int32_t>(33, 3));
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_WeightedColourings99D99)->Unit(benchmark::kMillisecond);

// Imprimitive groups of degree 16: D(16) (the largest such group of the
// library's families), the regular (Z/2)^4 (65 systems, the most of them)
// and C(2) wr C(8) of order 2048.
const BaseGroup &degree16(int which) {
    static const auto D16 = testing::Dihedral(16);
    static const auto translations =
        testing::MakeGroup(16, {{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}},
                                {{1, 3}, {2, 4}, {5, 7}, {6, 8}, {9, 11}, {10, 12}, {13, 15}, {14, 16}},
                                {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {9, 13}, {10, 14}, {11, 15}, {12, 16}},
                                {{1, 9}, {2, 10}, {3, 11}, {4, 12}, {5, 13}, {6, 14}, {7, 15}, {8, 16}}});
    static const auto wreath =
        testing::MakeGroup(16, {{{1, 3, 5, 7, 9, 11, 13, 15}, {2, 4, 6, 8, 10, 12, 14, 16}}, {{1, 2}}});
    return which == 0 ? *D16 : which == 1 ? *translations : *wreath;
}

void BM_BlockSystemsDegree16(benchmark::State &state) {
    const BaseGroup &G = degree16(static_cast<int>(state.range(0)));
    const Subgroup H = WholeGroup(G);
    size_t systems = 0;
    for (auto _ : state) {
        std::vector<BlockSystem> s = BlockSystems(G, H);
        systems = s.size();
        benchmark::DoNotOptimize(s);
    }
    state.counters["order"] = G.OrdG;
    state.counters["systems"] = static_cast<double>(systems);
}
BENCHMARK(BM_BlockSystemsDegree16)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The regular (Z/2)^6 on 64 points: a system for each of its 2823 proper
// non-trivial subgroups, far more than any group of the library has.
void BM_BlockSystemsRegular64(benchmark::State &state) {
    static const auto G = [] {
        std::vector<testing::Cycles> gens;
        for (int32_t bit = 0; bit < 6; ++bit) {
            testing::Cycles c;
            for (int32_t x = 0; x < 64; ++x)
                if ((x >> bit & 1) == 0) c.push_back({x + 1, (x | 1 << bit) + 1});
            gens.push_back(c);
        }
        return testing::MakeGroup(64, gens);
    }();
    const Subgroup H = WholeGroup(*G);
    size_t systems = 0;
    for (auto _ : state) {
        std::vector<BlockSystem> s = BlockSystems(*G, H);
        systems = s.size();
        benchmark::DoNotOptimize(s);
    }
    state.counters["systems"] = static_cast<double>(systems);
}
BENCHMARK(BM_BlockSystemsRegular64)->Unit(benchmark::kMillisecond);

void BM_KindOfActionS7(benchmark::State &state) {
    const BaseGroup &G = s7();
    const Subgroup H = WholeGroup(G);
    for (auto _ : state) {
        ActionKind kind = KindOfAction(G, H);
        benchmark::DoNotOptimize(kind);
    }
}
BENCHMARK(BM_KindOfActionS7)->Unit(benchmark::kMillisecond);

// S(7) on its 35 subsets of 3 points.
void BM_SubsetActionS7(benchmark::State &state) {
    for (auto _ : state) {
        SubsetAction a = ActionOnSubsets(s7(), 3);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_SubsetActionS7)->Unit(benchmark::kMillisecond);
// The largest: D(99) on its 156849 subsets of 3 points, with the cycle texts.
void BM_SubsetActionD99(benchmark::State &state) {
    static const auto G = testing::Dihedral(99);
    for (auto _ : state) {
        SubsetAction a = ActionOnSubsets(*G, 3);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_SubsetActionD99)->Unit(benchmark::kMillisecond);
// How long D(99) on its 3-subsets runs on after a stop asked for 20 ms in:
// the window drops the run at once, this is how soon its worker is free.
void BM_SubsetActionD99AfterStop(benchmark::State &state) {
    static const auto G = testing::Dihedral(99);
    using Clock = std::chrono::steady_clock;
    constexpr auto kStopAt = std::chrono::milliseconds(20);
    double longest = 0;
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        SubsetAction a = ActionOnSubsets(*G, 3, [&] { return Clock::now() - begin > kStopAt; });
        const std::chrono::duration<double, std::milli> after = Clock::now() - begin - kStopAt;
        longest = std::max(longest, after.count());
        benchmark::DoNotOptimize(a);
    }
    state.counters["msAfterStop"] = longest;
}
BENCHMARK(BM_SubsetActionD99AfterStop)->Unit(benchmark::kMillisecond);
// S(7) on the 5040 cosets of the identity.
void BM_CosetActionS7OnTheIdentity(benchmark::State &state) {
    for (auto _ : state) {
        CosetAction a = ActionOnCosets(s7(), {1});
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_CosetActionS7OnTheIdentity)->Unit(benchmark::kMillisecond);

}  // namespace
