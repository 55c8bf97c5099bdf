// The structure of the largest groups: classes, centraliser orders, the
// three series, the abelian invariants and the name, together and apart.
#include <benchmark/benchmark.h>

#include <memory>

#include "structure/report.h"
#include "testkit/groups.h"

namespace {

using namespace zyk;

const BaseGroup &s7() {
    static const auto G = testing::MakeGroup(7, {{{1, 2}}, {{1, 2, 3, 4, 5, 6, 7}}});
    return *G;
}
const BaseGroup &a7() {
    static const auto G = [] {
        std::vector<testing::Cycles> gens;
        for (int32_t k = 3; k <= 7; ++k) gens.push_back({{1, 2, k}});
        return testing::MakeGroup(7, gens);
    }();
    return *G;
}
const BaseGroup &commutative5040() {
    static const auto G = testing::MakeGroup(37, {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
                                                  {{17, 18, 19, 20, 21, 22, 23, 24, 25}},
                                                  {{26, 27, 28, 29, 30}},
                                                  {{31, 32, 33, 34, 35, 36, 37}}});
    return *G;
}

void runAll(benchmark::State &state, const BaseGroup &G) {
    for (auto _ : state) {
        StructureReport r = AnalyseStructure(G);
        benchmark::DoNotOptimize(r);
    }
}

void runClasses(benchmark::State &state, const BaseGroup &G) {
    const Subgroup whole = WholeGroup(G);
    for (auto _ : state) benchmark::DoNotOptimize(ConjugacyClasses(G, whole));
}

void runName(benchmark::State &state, const BaseGroup &G) {
    const Subgroup whole = WholeGroup(G);
    const auto classes = ConjugacyClasses(G, whole);
    for (auto _ : state) benchmark::DoNotOptimize(NameGroup(G, whole, &classes));
}

void BM_Structure_S7(benchmark::State &state) { runAll(state, s7()); }
void BM_Structure_A7(benchmark::State &state) { runAll(state, a7()); }
void BM_Structure_Commutative5040(benchmark::State &state) { runAll(state, commutative5040()); }
void BM_StructureClasses_S7(benchmark::State &state) { runClasses(state, s7()); }
void BM_StructureName_S7(benchmark::State &state) { runName(state, s7()); }
void BM_StructureName_A7(benchmark::State &state) { runName(state, a7()); }
void BM_StructureName_Commutative5040(benchmark::State &state) { runName(state, commutative5040()); }

}  // namespace

BENCHMARK(BM_Structure_S7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Structure_A7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Structure_Commutative5040)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StructureClasses_S7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StructureName_S7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StructureName_A7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StructureName_Commutative5040)->Unit(benchmark::kMillisecond);
