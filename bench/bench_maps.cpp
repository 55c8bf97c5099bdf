// Maps between groups: the isomorphism test and the automorphism count on
// the largest groups in range.
#include <benchmark/benchmark.h>

#include "maps/automorphisms.h"
#include "maps/isomorphism.h"
#include "support/groups.h"
#include "tests/maps/mapgroups.h"

namespace {

using namespace zyk;

// k copies of a group given by its generators on `degree` points, side by side.
std::shared_ptr<BaseGroup> power(const std::vector<testing::Cycles> &gens, int32_t degree, int32_t k) {
    std::vector<testing::Cycles> all;
    for (int32_t c = 0; c < k; ++c)
        for (const testing::Cycles &g : gens) {
            // A copy, because the shift below changes the points and the next round needs the
            // originals.
            testing::Cycles shifted = g;
            for (auto &cycle : shifted)
                for (int32_t &p : cycle) p += c * degree;
            all.push_back(shifted);
        }
    return testing::MakeGroup(degree * k, all);
}

// Reads the generators of a finished group back as 1-based cycles, the form MakeGroup takes, so
// that power() can shift them.
std::vector<testing::Cycles> generatorCycles(const BaseGroup &G) {
    std::vector<testing::Cycles> r;
    for (const int32_t g : G.GenRow) {
        testing::Cycles cs;
        std::vector<bool> seen(static_cast<size_t>(G.PGrad) + 1, false);
        for (int32_t s = 1; s <= G.PGrad; ++s) {
            std::vector<int32_t> c;
            // Follows the images from s until they close at s. If an earlier cycle already held s,
            // the loop does not run and c stays empty.
            for (int32_t q = s; !seen[static_cast<size_t>(q)]; q = G.ElemPerm.Row(g)[q]) {
                seen[static_cast<size_t>(q)] = true;
                c.push_back(q);
            }
            // Drops fixed points and the empty lists of points already seen. For (1 3), s = 1
            // gives {1, 3}, s = 2 gives {2} and s = 3 gives nothing, so one cycle remains.
            if (c.size() > 1) cs.push_back(c);
        }
        r.push_back(cs);
    }
    return r;
}

const BaseGroup &s7() {
    static const auto G = testing::Symmetric(7);
    return *G;
}
const BaseGroup &s7renamed() {
    static const auto G = testing::Relabelled(s7(), 7);
    return *G;
}
// (C(4) x| C(4))^3 and (C(2) x Q(8))^3: order 4096, both not commutative,
// equally many elements of each order.
const BaseGroup &semidirectCubed() {
    // The 16 must cover all points the generators move, or neighbouring copies would overlap.
    static const auto G = power(generatorCycles(*testing::C4semiC4()), 16, 3);
    return *G;
}
const BaseGroup &quaternionCubed() {
    // The first two generators give Q(8) on points 1 to 8, the third C(2) on 9 and 10. Three
    // copies take 30 points and have order 16^3 = 4096.
    static const auto G =
        power({{{1, 2, 3, 4}, {5, 6, 7, 8}}, {{1, 5, 3, 7}, {2, 8, 4, 6}}, {{9, 10}}}, 10, 3);
    return *G;
}
const BaseGroup &semidirectCubedRenamed() {
    static const auto G = testing::Relabelled(semidirectCubed(), 4096);
    return *G;
}

// The expected verdict is checked in each pass, so a wrong answer is reported as an error and not
// as a time.
void isomorphism(benchmark::State &state, const BaseGroup &G, const BaseGroup &H, bool expected) {
    for (auto _ : state) {
        const IsomorphismResult r = TestIsomorphism(G, H);
        if (r.isomorphic != expected) state.SkipWithError("wrong verdict");
        benchmark::DoNotOptimize(r);
    }
}

void automorphisms(benchmark::State &state, const BaseGroup &G) {
    for (auto _ : state) {
        const AutomorphismReport r = CountAutomorphisms(G);
        if (!r.complete) state.SkipWithError("incomplete");
        // Decimal digits less one, the logarithm rounded down: the 5040 automorphisms of S(7) have
        // four digits and show as 3.
        state.counters["log10|Aut|"] = static_cast<double>(r.order.get_str().size() - 1);
        benchmark::DoNotOptimize(r);
    }
}

// The groups are built while the arguments are evaluated, before the timed loop starts.
void BM_IsomorphismS7Renamed(benchmark::State &state) { isomorphism(state, s7(), s7renamed(), true); }
void BM_Isomorphism4096SameOrderStatistics(benchmark::State &state) {
    // Counting elements by order cannot separate this pair, so the negative verdict has to come
    // from a finer difference.
    isomorphism(state, semidirectCubed(), quaternionCubed(), false);
}
void BM_Isomorphism4096Renamed(benchmark::State &state) {
    isomorphism(state, semidirectCubed(), semidirectCubedRenamed(), true);
}
void BM_AutomorphismsS7(benchmark::State &state) { automorphisms(state, s7()); }
void BM_AutomorphismsA7(benchmark::State &state) {
    static const auto G = testing::Alternating(7);
    automorphisms(state, *G);
}
void BM_AutomorphismsC2To8(benchmark::State &state) {
    static const auto G = testing::ElementaryAbelian2(8);
    automorphisms(state, *G);
}

BENCHMARK(BM_IsomorphismS7Renamed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Isomorphism4096SameOrderStatistics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Isomorphism4096Renamed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutomorphismsS7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutomorphismsA7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutomorphismsC2To8)->Unit(benchmark::kMillisecond);

}  // namespace
