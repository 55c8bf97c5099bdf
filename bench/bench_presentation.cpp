// Groups given by generators and relators: coset enumeration of von Dyck,
// Coxeter, PSL(2,p) and Fibonacci groups and of presentations with
// redundant relators, by both strategies; the search for a faithful action;
// presentations of the library's groups with the total relator lengths.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "presentation/cosets.h"
#include "presentation/faithful.h"
#include "presentation/families.h"
#include "presentation/ofgroup.h"
#include "presentation/reader.h"
#include "testkit/librarygroups.h"

namespace {

using namespace zyk;

// The text is an owning string because some entries are put together at run time, while each label
// points to a string literal that lives as long as the program.
struct Named {
    const char *label;
    std::string text;
};

// PSL(2,p) = ⟨x, y | x^p, y², (xy)³, (x⁴ y x^((p+1)/2) y)²⟩, of order p(p²-1)/2.
std::string Psl2(int p) {
    // The division (p + 1) / 2 is an integer one and exact only for odd p: p = 7 gives x^4 and p =
    // 17 gives x^9.
    return "<x, y | x^" + std::to_string(p) + ", y^2, (xy)^3, (x^4 y x^" + std::to_string((p + 1) / 2) + " y)^2>";
}

// Built on the first call and then shared by the benchmarks, two of which pick an entry by its
// position. There are 17 entries, so BM_Enumerate and BM_FaithfulAction run over 0 to 16. A change
// in the number of entries needs both ranges changed too, since operator[] does not check the
// index.
const std::vector<Named> &Presentations() {
    static const std::vector<Named> all = {
        {"Delta(2,3,3)", PresentationOfFamily("Delta233")->text},
        {"Delta(2,3,4)", PresentationOfFamily("Delta234")->text},
        {"Delta(2,3,5)", PresentationOfFamily("Delta235")->text},
        {"H(3)", PresentationOfFamily("CoxeterH3")->text},
        {"A(5)", PresentationOfFamily("CoxeterA", 5)->text},
        {"A(6)", PresentationOfFamily("CoxeterA", 6)->text},
        {"B(4)", PresentationOfFamily("CoxeterB", 4)->text},
        {"B(5)", PresentationOfFamily("CoxeterB", 5)->text},
        {"PSL(2,7)", Psl2(7)},
        {"PSL(2,11)", Psl2(11)},
        {"PSL(2,13)", Psl2(13)},
        {"PSL(2,17)", Psl2(17)},
        {"F(2,5)", "<a, b, c, d, e | ab = c, bc = d, cd = e, de = a, ea = b>"},
        {"F(2,7)", "<a, b, c, d, e, f, g | ab = c, bc = d, cd = e, de = f, ef = g, fg = a, ga = b>"},
        {"Delta(2,3,5) redundant", "<a, b | a^2, b^3, (ab)^5, a^4, b^9, (ba)^5, (ab)^10, (ba)^15, b^-1 a^2 b>"},
        {"D(50) redundant", "<a, b | a^50, b^2, (ab)^2, (ba)^2, a^100, b a b^-1 a, (a^2 b)^2, (a^3 b)^2>"},
        {"Q(8) redundant", "<a, b | a^4, a^2 = b^2, a^b = a^-1, b^8, (ab)^4, (a^2 b^2)^2>"},
    };
    return all;
}

// The first argument is the position in the list, the second the strategy: 0 for HLT, 1 for
// Felsch. The text is read before the loop, so that only the enumeration is timed.
void BM_Enumerate(benchmark::State &state) {
    const Named &n = Presentations()[static_cast<size_t>(state.range(0))];
    const auto strategy = state.range(1) == 0 ? CosetStrategy::Hlt : CosetStrategy::Felsch;
    state.SetLabel(std::string(n.label) + (strategy == CosetStrategy::Hlt ? " HLT" : " Felsch"));
    const Presentation p = *ReadPresentation(n.text).presentation;
    CosetOptions options;
    options.strategy = strategy;
    // Declared outside the loop because the counters below report the result of the last run.
    CosetResult r;
    for (auto _ : state) {
        r = EnumerateCosets(static_cast<int32_t>(p.generators.size()), p.relators, {}, options);
        benchmark::DoNotOptimize(r.index);
    }
    state.counters["index"] = static_cast<double>(r.index);
    state.counters["defined"] = static_cast<double>(r.cosetsDefined);
}
// 17 presentations by 2 strategies make 34 runs.
BENCHMARK(BM_Enumerate)->ArgsProduct({benchmark::CreateDenseRange(0, 16, 1), {0, 1}})->Unit(benchmark::kMillisecond);

// The whole set one after the other, as one comparison figure.
void BM_EnumerateAll(benchmark::State &state) {
    std::vector<Presentation> ps;
    for (const Named &n : Presentations()) ps.push_back(*ReadPresentation(n.text).presentation);
    // One iteration is a pass through the whole list, with the default options, as no strategy is
    // handed over.
    for (auto _ : state)
        for (const Presentation &p : ps)
            benchmark::DoNotOptimize(EnumerateCosets(static_cast<int32_t>(p.generators.size()), p.relators, {}).index);
}
BENCHMARK(BM_EnumerateAll)->Unit(benchmark::kMillisecond);

// An infinite group up to the limit.
void BM_EnumerateToTheLimit(benchmark::State &state) {
    // 1/2 + 1/3 + 1/7 = 41/42 is less than 1, which makes this triangle group infinite: no finite
    // coset table can close, and the work ends at the limit.
    const Presentation p = *ReadPresentation("<a, b | a^2, b^3, (ab)^7>").presentation;
    for (auto _ : state) benchmark::DoNotOptimize(EnumerateCosets(2, p.relators, {}).cosetsDefined);
}
BENCHMARK(BM_EnumerateToTheLimit)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FaithfulAction(benchmark::State &state) {
    const Named &n = Presentations()[static_cast<size_t>(state.range(0))];
    const Presentation p = *ReadPresentation(n.text).presentation;
    // The enumeration only supplies the permutations and stays outside the timed loop.
    const CosetResult r = EnumerateCosets(static_cast<int32_t>(p.generators.size()), p.relators, {});
    FaithfulAction a;
    for (auto _ : state) a = FindFaithfulAction(r.permutations);
    state.SetLabel(n.label);
    state.counters["degree"] = a.degree;
}
BENCHMARK(BM_FaithfulAction)->DenseRange(0, 16, 1)->Unit(benchmark::kMillisecond);

// Every library group (the named ones and, with range 1, every tenth product
// of two): the time for all, with the median and the longest total length.
void BM_PresentationsOfLibraryGroups(benchmark::State &state) {
    std::vector<std::shared_ptr<BaseGroup>> groups;
    size_t i = 0;
    for (const testing::LibraryEntry &e : testing::LibraryGroups()) {
        const bool product = e.label.find(" x ") != std::string::npos;
        if (product != (state.range(0) == 1)) continue;
        // The counter i moves on for products only, because && skips i++ for the named groups. The
        // products numbered 0, 10, 20 and so on are kept.
        if (product && i++ % 10 != 0) continue;
        groups.push_back(testing::BuildLibraryGroup(e.text));
    }
    std::vector<int64_t> lengths;
    int64_t unchecked = 0;
    for (auto _ : state) {
        // Both figures start afresh in each iteration, so that the counters describe a single pass
        // however many are run.
        lengths.clear();
        unchecked = 0;
        for (const auto &G : groups) {
            const GroupPresentation p = PresentationOfGroup(*G);
            lengths.push_back(p.length);
            unchecked += p.checked ? 0 : 1;
        }
    }
    std::sort(lengths.begin(), lengths.end());
    state.counters["groups"] = static_cast<double>(groups.size());
    state.counters["unchecked"] = static_cast<double>(unchecked);
    // For an even number of groups this is the upper of the two middle values: with 4 lengths,
    // index 2 is the third smallest. Without groups there is no element to read, hence the 0.
    state.counters["median_length"] = lengths.empty() ? 0.0 : static_cast<double>(lengths[lengths.size() / 2]);
    state.counters["longest_length"] = lengths.empty() ? 0.0 : static_cast<double>(lengths.back());
}
BENCHMARK(BM_PresentationsOfLibraryGroups)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
