// The pictures of G on the largest groups, and Graphviz on the sizes the
// windows lay out.
#include <benchmark/benchmark.h>

#include "graphlayout/graphlayout.h"
#include "pictures/cosetorder.h"
#include "pictures/cyclegraph.h"
#include "pictures/picturegraphs.h"
#include "testkit/groups.h"

namespace {

using namespace zyk;

const BaseGroup &s7() {
    static const auto G = testing::Symmetric(7);
    return *G;
}

void BM_CycleGraphS7(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(BuildCycleGraph(s7()));
}
BENCHMARK(BM_CycleGraphS7)->Unit(benchmark::kMillisecond);

void BM_CayleyGraphS7(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(BuildCayleyGraph(s7()));
}
BENCHMARK(BM_CayleyGraphS7)->Unit(benchmark::kMillisecond);

// By the 42 cosets of the 120 elements fixing 6 and 7: not normal, so the
// cosets after the failed test are built here.
void BM_CosetOrderS7ByS5(benchmark::State &state) {
    const BaseGroup &G = s7();
    std::vector<int32_t> UGElem{0};
    for (int32_t k = 1; k <= G.OrdG; ++k)
        if (G.ElemPerm.Row(k)[6] == 6 && G.ElemPerm.Row(k)[7] == 7) UGElem.push_back(k);
    const auto OrdUG = static_cast<int32_t>(UGElem.size() - 1);
    for (auto _ : state) benchmark::DoNotOptimize(OrderByCosets(G, UGElem, OrdUG));
}
BENCHMARK(BM_CosetOrderS7ByS5)->Unit(benchmark::kMillisecond);

// The petal positions and the routing of the straight edges, S(n).
void BM_CycleGraphLayout(benchmark::State &state) {
    const auto G = testing::Symmetric(static_cast<int32_t>(state.range(0)));
    const CycleGraph cycles = BuildCycleGraph(*G);
    for (auto _ : state) {
        graph::Graph g = CycleGraphToGraph(*G, cycles, CycleLayout::Petals);
        benchmark::DoNotOptimize(graph::ComputeLayout(g));
    }
}
BENCHMARK(BM_CycleGraphLayout)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond);

// neato with straight edges, as the Cayley window lays out S(n).
void BM_CayleyGraphNeato(benchmark::State &state) {
    const auto G = testing::Symmetric(static_cast<int32_t>(state.range(0)));
    const CayleyGraph cayley = BuildCayleyGraph(*G);
    for (auto _ : state) {
        graph::Graph g = CayleyGraphToGraph(*G, cayley, graph::Engine::Neato);
        g.splines = false;
        benchmark::DoNotOptimize(graph::ComputeLayout(g));
    }
}
BENCHMARK(BM_CayleyGraphNeato)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
