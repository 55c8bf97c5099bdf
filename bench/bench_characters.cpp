// Character tables: every library group one after the other, and the large
// groups one by one, the table alone and with everything it tells.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>

#include "characters/facts.h"
#include "characters/presentation.h"
#include "testkit/groups.h"
#include "testkit/librarygroups.h"

namespace {

using namespace zyk;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// PSL(2, q) for a prime q on the projective line 0..q−1, ∞ (points 1..q+1):
// x ↦ x + 1 and x ↦ −1/x.
std::shared_ptr<BaseGroup> ProjectiveLine(int32_t q) {
    testing::Cycles shift{{}};
    for (int32_t x = 0; x < q; ++x) shift[0].push_back(x + 1);
    testing::Cycles flip{{1, q + 1}};  // 0 ↔ ∞
    for (int32_t x = 1; x < q; ++x) {
        int32_t inverse = 1;
        while (inverse * x % q != 1) ++inverse;
        const int32_t y = (q - inverse) % q;
        if (x < y) flip.push_back({x + 1, y + 1});
    }
    return testing::MakeGroup(q + 1, {shift, flip});
}

std::shared_ptr<BaseGroup> Named(const std::string &name) {
    if (name == "S(7)") return testing::Symmetric(7);
    if (name == "A(7)") return testing::Alternating(7);
    if (name == "PSL(2,7)") return ProjectiveLine(7);
    if (name == "PSL(2,11)") return ProjectiveLine(11);
    // The library's own, by their labels.
    for (const testing::LibraryEntry &e : testing::LibraryGroups())
        if (e.label == name) return testing::BuildLibraryGroup(e.text);
    return nullptr;
}

void Table(benchmark::State &state, const std::string &name) {
    const auto G = Named(name);
    if (!G) {
        state.SkipWithError(("no group " + name).c_str());
        return;
    }
    int32_t classes = 0;
    for (auto _ : state) {
        const auto T = CharacterTableOf(*G);
        classes = T->ClassCount();
        benchmark::DoNotOptimize(T);
    }
    state.counters["order"] = G->OrdG;
    state.counters["classes"] = classes;
}

// The table, the checks, kernels, indicators, the normal subgroups, the
// permutation character and the dump: what the window shows.
void Everything(benchmark::State &state, const std::string &name) {
    const auto G = Named(name);
    if (!G) {
        state.SkipWithError(("no group " + name).c_str());
        return;
    }
    for (auto _ : state) {
        const auto T = CharacterTableOf(*G);
        benchmark::DoNotOptimize(RowsOrthogonal(*T) && ColumnsOrthogonal(*T));
        benchmark::DoNotOptimize(NormalSubgroupsOf(*T));
        benchmark::DoNotOptimize(CentreFromTable(*T));
        benchmark::DoNotOptimize(DumpOf(*G, *T, {}));
        benchmark::DoNotOptimize(CharacterTextTable(*T));
    }
}

// Every library group and product of two, each built just before; the
// counters give the total, the median and the slowest.
void BM_CharactersEveryLibraryGroup(benchmark::State &state) {
    static const auto entries = testing::LibraryGroups();
    std::vector<double> times;
    double worst = 0;
    std::string worstLabel;
    for (auto _ : state) {
        times.clear();
        for (const auto &entry : entries) {
            state.PauseTiming();
            const auto G = testing::BuildLibraryGroup(entry.text);
            state.ResumeTiming();
            const double start = ThreadSeconds();
            benchmark::DoNotOptimize(CharacterTableOf(*G));
            const double spent = ThreadSeconds() - start;
            times.push_back(spent);
            if (spent > worst) {
                worst = spent;
                worstLabel = entry.label;
            }
        }
    }
    std::sort(times.begin(), times.end());
    double total = 0;
    for (double t : times) total += t;
    state.counters["groups"] = static_cast<double>(times.size());
    state.counters["total_cpu_s"] = total;
    state.counters["median_ms"] = times.empty() ? 0 : 1000 * times[times.size() / 2];
    state.counters["worst_ms"] = 1000 * worst;
    state.counters["above_1s"] =
        static_cast<double>(std::count_if(times.begin(), times.end(), [](double t) { return t > 1.0; }));
    state.SetLabel("slowest: " + worstLabel);
}

}  // namespace

BENCHMARK_CAPTURE(Table, S7, std::string("S(7)"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Table, A7, std::string("A(7)"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Table, PSL27, std::string("PSL(2,7)"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Table, PSL211, std::string("PSL(2,11)"))->Unit(benchmark::kMillisecond);
// Orders 1200 to 5040 with many classes.
BENCHMARK_CAPTURE(Table, Dic315, std::string("Dic(315)"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Table, Dic1260, std::string("Dic(1260)"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Table, C35xS5, std::string("C(35) x S(5)"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Table, C2xDic630, std::string("C(2) x Dic(630)"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Everything, S7, std::string("S(7)"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Everything, PSL211, std::string("PSL(2,11)"))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CharactersEveryLibraryGroup)->Unit(benchmark::kSecond)->Iterations(1);
