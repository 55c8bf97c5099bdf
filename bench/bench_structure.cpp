// The structure of the largest groups: classes, centraliser orders, the
// three series, the abelian invariants and the name, together and apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>

#include "structure/decomposition.h"
#include "structure/report.h"
#include "testkit/groups.h"
#include "testkit/librarygroups.h"
#include "testkit/perms.h"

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

// What the structure window computes for a new UG of S(7) (the stabiliser
// of 6 and 7): once G's figures again and UG's, as it did, or UG's alone,
// as it does now that G's are kept per G.
std::vector<int32_t> fixing67(const BaseGroup &G) {
    std::vector<int32_t> members;
    for (int32_t k = 1; k <= G.OrdG; ++k) {
        const auto *p = G.ElemPerm.Row(k);
        if (p[6] == 6 && p[7] == 7) members.push_back(k);
    }
    return members;
}
void BM_NewSubgroup_S7_GAgainAndUG(benchmark::State &state) {
    const std::vector<int32_t> ug = fixing67(s7());
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnalyseStructure(s7()));
        benchmark::DoNotOptimize(AnalyseSubgroup(s7(), ug));
    }
}
void BM_NewSubgroup_S7_UGOnly(benchmark::State &state) {
    const std::vector<int32_t> ug = fixing67(s7());
    for (auto _ : state) benchmark::DoNotOptimize(AnalyseSubgroup(s7(), ug));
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
BENCHMARK(BM_NewSubgroup_S7_GAgainAndUG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewSubgroup_S7_UGOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Structure_A7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Structure_Commutative5040)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StructureClasses_S7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StructureName_S7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StructureName_A7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StructureName_Commutative5040)->Unit(benchmark::kMillisecond);

namespace {

// Every group of a family named and taken apart, one after the other, each
// built just before (a product table of 5050 elements takes 51 MB); the
// counters say how many got a name, the median and the slowest.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// `work` answers whether the group got a name.
template <typename Entries, typename Build, typename Label, typename Work>
void timeEach(benchmark::State &state, const Entries &entries, Build build, Label label, Work work) {
    int64_t named = 0;
    double worst = 0;
    std::string worstLabel;
    std::vector<double> times;
    for (auto _ : state) {
        named = 0;
        times.clear();
        for (const auto &entry : entries) {
            state.PauseTiming();
            const auto G = build(entry);
            state.ResumeTiming();
            // CPU time of this thread: the machine may be shared.
            const double start = threadSeconds();
            const bool wasNamed = work(*G);
            const double spent = threadSeconds() - start;
            if (spent > worst) {
                worst = spent;
                worstLabel = label(entry);
            }
            times.push_back(spent);
            if (wasNamed) ++named;
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["groups"] = static_cast<double>(entries.size());
    state.counters["named"] = static_cast<double>(named);
    state.counters["median_ms"] = times.empty() ? 0 : 1000 * times[times.size() / 2];
    state.counters["worst_ms"] = times.empty() ? 0 : 1000 * times.back();
    double total = 0;
    for (double t : times) total += t;
    state.counters["total_cpu_s"] = total;
    state.SetLabel("slowest: " + worstLabel);
}

template <typename Entries, typename Build, typename Label>
void nameEach(benchmark::State &state, const Entries &entries, Build build, Label label) {
    timeEach(state, entries, build, label,
             [](const zyk::BaseGroup &G) { return !zyk::NameAndDecompose(G, zyk::WholeGroup(G)).tree.text.empty(); });
}

// The library's groups and their products of two, degree 2 to 40.
void BM_NameEveryLibraryGroup(benchmark::State &state) {
    static const auto entries = zyk::testing::LibraryGroups();
    nameEach(
        state, entries, [](const zyk::testing::LibraryEntry &e) { return zyk::testing::BuildLibraryGroup(e.text); },
        [](const zyk::testing::LibraryEntry &e) { return e.label; });
}

// What the structure window's job computes for each of them: classes,
// series, the name with its proof, the Sylow subgroups and a composition
// series.
void BM_AnalyseEveryLibraryGroup(benchmark::State &state) {
    static const auto entries = zyk::testing::LibraryGroups();
    timeEach(
        state, entries, [](const zyk::testing::LibraryEntry &e) { return zyk::testing::BuildLibraryGroup(e.text); },
        [](const zyk::testing::LibraryEntry &e) { return e.label; },
        [](const zyk::BaseGroup &G) {
            const zyk::StructureReport r = zyk::AnalyseStructure(G);
            benchmark::DoNotOptimize(r);
            return r.name.proved();
        });
}

// Groups generated by two or three random permutations of 4 to 9 points
// (of the tests' mixed kinds), at most 5050 elements.
void BM_NameRandomGroups(benchmark::State &state) {
    static const auto entries = [] {
        std::mt19937 rng(2025);
        std::vector<std::vector<zyk::testing::Perm>> out;
        while (out.size() < 300) {
            const int32_t degree = 4 + static_cast<int32_t>(rng() % 6);
            std::vector<zyk::testing::Perm> gens;
            for (size_t g = 0, n = 2 + rng() % 2; g < n; ++g) {
                gens.push_back(zyk::testing::randomGenerator(degree, rng));
            }
            if (gens.size() < 2 || zyk::testing::closure(gens, degree, 5050).size() > 5050) continue;
            out.push_back(gens);
        }
        return out;
    }();
    nameEach(
        state, entries,
        [](const std::vector<zyk::testing::Perm> &gens) {
            auto G = std::make_shared<zyk::BaseGroup>();
            const auto degree = static_cast<int32_t>(gens[0].size()) - 1;
            G->PGrad = degree;
            G->Separator = std::string(80, '-');
            std::vector<std::vector<int32_t>> keys(gens.begin(), gens.end());
            const zyk::ClosureResult closure = zyk::GenerateClosure(
                keys, degree, G->ElemPerm, [](zyk::Limit limit) { return limit == zyk::Limit::Capacity; });
            G->OrdG = closure.ElemCount;
            zyk::BuildElementTexts(*G);
            zyk::AnalyseGroup(*G, closure);
            return G;
        },
        [](const std::vector<zyk::testing::Perm> &gens) {
            std::string text;
            for (const auto &g : gens) {
                text += "[";
                for (size_t i = 1; i < g.size(); ++i) {
                    if (i > 1) text += ' ';
                    text += std::to_string(g[i]);
                }
                text += "]";
            }
            return text;
        });
}

}  // namespace

BENCHMARK(BM_NameEveryLibraryGroup)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AnalyseEveryLibraryGroup)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NameRandomGroups)->Unit(benchmark::kMillisecond)->Iterations(1);
