// The structure of the largest groups: classes, centraliser orders, the
// three series, the abelian invariants and the name, together and apart.
#include <benchmark/benchmark.h>

#include <memory>

#include "group/analysis.h"
#include "group/closure.h"
#include "notation/cycleformat.h"
#include "structure/report.h"

namespace {

using namespace zyk;

std::vector<int32_t> cycles(int32_t degree, const std::vector<std::vector<int32_t>> &cs) {
    std::vector<int32_t> p(static_cast<size_t>(degree) + 1);
    for (int32_t i = 0; i <= degree; ++i) p[static_cast<size_t>(i)] = i;
    for (const auto &c : cs)
        for (size_t i = 0; i < c.size(); ++i) p[static_cast<size_t>(c[i])] = c[(i + 1) % c.size()];
    return p;
}

std::unique_ptr<BaseGroup> buildGroup(int32_t degree, const std::vector<std::vector<int32_t>> &gens) {
    auto G = std::make_unique<BaseGroup>();
    G->PGrad = degree;
    std::vector<std::vector<int32_t>> keys;
    for (const auto &g : gens) keys.push_back(g);
    const ClosureResult closure =
        GenerateClosure(keys, degree, G->ElemPerm, [](Limit limit) { return limit == Limit::Capacity; });
    G->OrdG = closure.ElemCount;
    BuildElementTexts(*G);
    AnalyseGroup(*G, closure);
    return G;
}

const BaseGroup &s7() {
    static const auto G = buildGroup(7, {cycles(7, {{1, 2}}), cycles(7, {{1, 2, 3, 4, 5, 6, 7}})});
    return *G;
}
const BaseGroup &a7() {
    static const auto G = [] {
        std::vector<std::vector<int32_t>> gens;
        for (int32_t k = 3; k <= 7; ++k) gens.push_back(cycles(7, {{1, 2, k}}));
        return buildGroup(7, gens);
    }();
    return *G;
}
const BaseGroup &commutative5040() {
    static const auto G =
        buildGroup(37, {cycles(37, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}}),
                        cycles(37, {{17, 18, 19, 20, 21, 22, 23, 24, 25}}), cycles(37, {{26, 27, 28, 29, 30}}),
                        cycles(37, {{31, 32, 33, 34, 35, 36, 37}})});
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
