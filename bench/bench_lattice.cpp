// All subgroup classes with the maximal-subgroup edges, on the groups of
// the range with the most work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "lattice/subgrouplattice.h"
#include "testkit/groups.h"

namespace {

using namespace zyk;
using testing::Cycles;

void runLattice(benchmark::State &state, int32_t degree, const std::vector<Cycles> &gens) {
    const auto G = testing::MakeGroup(degree, gens);
    double longestGap = 0;
    for (auto _ : state) {
        // The longest stretch of work between two looks at the cancel flag.
        auto last = std::chrono::steady_clock::now();
        const SubgroupLattice L = ComputeSubgroupLattice(*G, {}, [&] {
            const auto now = std::chrono::steady_clock::now();
            longestGap = std::max(longestGap, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
            return false;
        });
        state.counters["order"] = G->OrdG;
        state.counters["classes"] = static_cast<double>(L.classes.size());
        state.counters["subgroups"] = static_cast<double>(L.total);
        state.counters["edges"] = static_cast<double>(L.edges.size());
        state.counters["complete"] = L.complete;
    }
    state.counters["cancel_gap_ms"] = longestGap;
}

void BM_Lattice_S7(benchmark::State &state) { runLattice(state, 7, {{{1, 2}}, {{1, 2, 3, 4, 5, 6, 7}}}); }
void BM_Lattice_A7(benchmark::State &state) {
    runLattice(state, 7, {{{1, 2, 3}}, {{1, 2, 4}}, {{1, 2, 5}}, {{1, 2, 6}}, {{1, 2, 7}}});
}
// S(4) wr S(2) on 8 points, order 1152.
void BM_Lattice_S4wrS2(benchmark::State &state) {
    runLattice(state, 8, {{{1, 2}}, {{1, 2, 3, 4}}, {{1, 5}, {2, 6}, {3, 7}, {4, 8}}});
}
// S(3) wr S(3) on 9 points, order 1296.
void BM_Lattice_S3wrS3(benchmark::State &state) {
    runLattice(state, 9, {{{1, 2}}, {{1, 2, 3}}, {{1, 4, 7}, {2, 5, 8}, {3, 6, 9}}, {{1, 4}, {2, 5}, {3, 6}}});
}
// C(2) wr S(5) on 10 points, order 3840.
void BM_Lattice_C2wrS5(benchmark::State &state) {
    runLattice(state, 10, {{{1, 2}}, {{1, 3, 5, 7, 9}, {2, 4, 6, 8, 10}}, {{1, 3}, {2, 4}}});
}
// The limit: (Z/2)^8 has 417,199 subgroups, all normal.
void BM_Lattice_C2pow8Limit(benchmark::State &state) {
    runLattice(state, 16, {{{1, 2}}, {{3, 4}}, {{5, 6}}, {{7, 8}}, {{9, 10}}, {{11, 12}}, {{13, 14}}, {{15, 16}}});
}
// (Z/2)^12 on 24 points, order 4096: far beyond any limit.
void BM_Lattice_C2pow12Limit(benchmark::State &state) {
    std::vector<Cycles> gens;
    for (int32_t k = 0; k < 12; ++k) gens.push_back({{2 * k + 1, 2 * k + 2}});
    runLattice(state, 24, gens);
}

}  // namespace

BENCHMARK(BM_Lattice_S7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lattice_A7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lattice_S4wrS2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lattice_S3wrS3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lattice_C2wrS5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lattice_C2pow8Limit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lattice_C2pow12Limit)->Unit(benchmark::kMillisecond);
