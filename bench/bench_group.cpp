// Task 1 and task 3 work on the largest groups, beside the physical limit
// of writing a fresh product table of that size.
#include <benchmark/benchmark.h>

#include <memory>

#include "group/analysis.h"
#include "group/closure.h"
#include "notation/cycleformat.h"
#include "subgroup/cosets.h"
#include "subgroup/optables.h"
#include "subgroup/subgroupgen.h"
#include "subgroup/subgrouplines.h"
#include "values/largealloc.h"

namespace {

using namespace zyk;

// Goes on at the warning; stops only when the table is full.
bool goOn(Limit limit) { return limit == Limit::Capacity; }

std::vector<int32_t> cycles(int32_t degree, const std::vector<std::vector<int32_t>> &cs) {
    std::vector<int32_t> p(static_cast<size_t>(degree) + 1);
    for (int32_t i = 0; i <= degree; ++i) p[static_cast<size_t>(i)] = i;
    for (const auto &c : cs)
        for (size_t i = 0; i < c.size(); ++i) p[static_cast<size_t>(c[i])] = c[(i + 1) % c.size()];
    return p;
}

struct Input {
    int32_t degree;
    std::vector<std::vector<int32_t>> gens;
};

Input s7() { return {7, {cycles(7, {{1, 2}}), cycles(7, {{1, 2, 3, 4, 5, 6, 7}})}}; }
Input a7() {
    Input in{7, {}};
    for (int32_t k = 3; k <= 7; ++k) in.gens.push_back(cycles(7, {{1, 2, k}}));
    return in;
}
Input commutative5040() {
    return {37,
            {cycles(37, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}}),
             cycles(37, {{17, 18, 19, 20, 21, 22, 23, 24, 25}}), cycles(37, {{26, 27, 28, 29, 30}}),
             cycles(37, {{31, 32, 33, 34, 35, 36, 37}})}};
}

// Everything task 1 computes: closure, element texts, analysis, list lines.
std::unique_ptr<BaseGroup> buildGroup(const Input &in) {
    auto G = std::make_unique<BaseGroup>();
    G->PGrad = in.degree;
    G->Separator = std::string(80, '-');
    ClosureResult closure = GenerateClosure(in.gens, in.degree, G->ElemPerm, goOn);
    G->OrdG = closure.ElemCount;
    BuildElementTexts(*G);
    AnalyseGroup(*G, closure);
    return G;
}

void runTask1(benchmark::State &state, const Input &in) {
    for (auto _ : state) {
        auto G = buildGroup(in);
        benchmark::DoNotOptimize(G->MulTab.Row(G->OrdG));
        state.counters["order"] = G->OrdG;
    }
}

void BM_Task1_S7(benchmark::State &state) { runTask1(state, s7()); }
void BM_Task1_A7(benchmark::State &state) { runTask1(state, a7()); }
void BM_Task1_Commutative5040(benchmark::State &state) { runTask1(state, commutative5040()); }

// The floor: a fresh 5041 x 5041 table of 16-bit entries, the size of the
// product table of S(7), allocated and written once. Task 1 and task 3 are
// read as multiples of it, so it stays plain: no huge pages, no reuse.
void BM_Floor_FreshTable16(benchmark::State &state) {
    const size_t side = 5041;
    for (auto _ : state) {
        auto table = std::make_unique_for_overwrite<uint16_t[]>(side * side);
        for (size_t i = 0; i < side; ++i)
            for (size_t j = 0; j < side; ++j) table[i * side + j] = static_cast<uint16_t>(i ^ j);
        benchmark::DoNotOptimize(table.get());
        benchmark::ClobberMemory();
    }
}

// The same table in the storage the program's tables use, with huge pages
// where the kernel grants them: the floor once first-touch faults are cut.
void BM_Floor_FreshTable16_LargeAlloc(benchmark::State &state) {
    const size_t side = 5041;
    for (auto _ : state) {
        TableCells table;
        table.resize(side * side);
        for (size_t i = 0; i < side; ++i)
            for (size_t j = 0; j < side; ++j) table[i * side + j] = static_cast<uint16_t>(i ^ j);
        benchmark::DoNotOptimize(table.data());
        benchmark::ClobberMemory();
    }
}

const BaseGroup &symmetric7() {
    static std::unique_ptr<BaseGroup> G = buildGroup(s7());
    return *G;
}

int32_t elementNumber(const BaseGroup &G, const std::string &hpd) {
    for (int32_t k = 1; k <= G.OrdG; ++k)
        if (G.ElemHPD[static_cast<size_t>(k)] == hpd) return k;
    return 0;
}

// Task 3 from the generators to the FaG list: subgroup, its lines, cosets
// with the normal test, coset lines, both tables.
void runTask3(benchmark::State &state, const std::vector<int32_t> &EUG) {
    const BaseGroup &G = symmetric7();
    for (auto _ : state) {
        SubgroupResult ug = GenerateSubgroup(G, EUG);
        const std::vector<int32_t> &UGElem = ug.UGList;
        int32_t centre = UGCentreOrder(G, UGElem, ug.OrdUG, EUG);
        std::vector<std::string> lines;
        for (int32_t i = 1; i <= ug.OrdUG; ++i) lines.push_back(UGElementLine(G, i, UGElem[static_cast<size_t>(i)]));
        CosetResult cosets = BuildCosets(G, UGElem, ug.OrdUG);
        for (int32_t c = 1; c <= cosets.OrdFaG; ++c)
            lines.push_back(CosetLine(cosets.CosetTab[static_cast<size_t>(c)], ug.OrdUG));
        OperationTable ugTable = BuildUGTable(G, UGElem, ug.OrdUG, ug.KommUG);
        OperationTable fagTable = BuildFaGTable(G, cosets.CosetTab, cosets.OrdFaG, ug.OrdUG);
        std::vector<std::string> fag = FaGListLines(G, cosets.CosetTab, cosets.OrdFaG, ug.OrdUG);
        benchmark::DoNotOptimize(centre);
        benchmark::DoNotOptimize(ugTable.cells.data());
        benchmark::DoNotOptimize(fagTable.cells.data());
        benchmark::DoNotOptimize(fag.data());
        state.counters["OrdUG"] = ug.OrdUG;
        state.counters["normal"] = cosets.IsNormal;
    }
}

void BM_Task3_S7_Trivial(benchmark::State &state) { runTask3(state, {0, 1}); }

void BM_Task3_S7_A7(benchmark::State &state) {
    const BaseGroup &G = symmetric7();
    std::vector<int32_t> EUG{0};
    for (int k = 3; k <= 7; ++k) EUG.push_back(elementNumber(G, " ( 1 2 " + std::to_string(k) + " )"));
    runTask3(state, EUG);
}

}  // namespace

BENCHMARK(BM_Floor_FreshTable16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_FreshTable16_LargeAlloc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Task1_S7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Task1_A7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Task1_Commutative5040)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Task3_S7_Trivial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Task3_S7_A7)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
