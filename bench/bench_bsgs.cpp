// Large groups by base and strong generators: the order alone, everything
// the large-group window shows, membership and words in the Rubik's cube
// group, and the peak memory of a group on 99 points.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <random>

#include "bsgs/figures.h"
#include "bsgs/membership.h"
#include "bsgs/stabchain.h"
#include "bsgs/words.h"
#include "library/namedgroups.h"

namespace {

using namespace zyk;
using namespace zyk::bsgs;

// Points run from 0 in gens and are stored as uint8_t, so degree has to stay small enough for each
// point to fit in a byte.
struct Input {
    int32_t degree = 0;
    std::vector<Perm> gens;
};

// Turns a library group into 0-based permutations by reading its generator texts one character at
// a time. The default n = 0 serves families called without a parameter, such as Rubik or the
// Mathieu groups.
Input library(Family family, int32_t n = 0) {
    const LibraryResult r = BuildNamedGroup({family, n});
    Input in{r.group->group.degree, {}};
    for (const std::string &text : r.group->group.generators) {
        // The cycle texts of the library: "(1 2 3)(4 5)".
        Perm p = IdentityPerm(in.degree);
        std::vector<int32_t> cycle;
        // -1 means that no digit of a number has been read yet, which keeps "no number" apart from
        // every value the digits can give.
        int32_t number = -1;
        for (const char c : text) {
            if (c >= '0' && c <= '9') {
                // The first digit starts the number, later ones shift it by ten: "12" gives 1,
                // then 1 * 10 + 2 = 12.
                number = (number < 0 ? 0 : number * 10) + (c - '0');
                continue;
            }
            // Any character that is not a digit ends the number. With -1 pending nothing is
            // stored, so a bracket or several blanks in a row add no point. The text counts from
            // 1, the Perm from 0.
            if (number >= 0) cycle.push_back(number - 1);
            number = -1;
            if (c == ')') {
                // Each point goes to the next and the last wraps round to the first: "(1 2 3)"
                // sets p[0] = 1, p[1] = 2, p[2] = 0. The images are assigned, not composed, so the
                // cycles of one text must be disjoint. An empty "()" skips the loop and never
                // reaches the modulo by zero.
                for (size_t i = 0; i < cycle.size(); ++i)
                    p[static_cast<size_t>(cycle[i])] = static_cast<uint8_t>(cycle[(i + 1) % cycle.size()]);
                // Without this the next cycle would be joined to the points of this one.
                cycle.clear();
            }
        }
        in.gens.push_back(p);
    }
    return in;
}

// Two shuffled permutations from a fixed seed, so repeated runs of the same build time the same
// group. Which group the pair generates is not checked here.
Input randomPair(int32_t degree, uint32_t seed, bool even) {
    std::mt19937 rng(seed);
    Input in{degree, {}};
    while (in.gens.size() < 2) {
        Perm p = IdentityPerm(degree);
        std::shuffle(p.begin(), p.end(), rng);
        // Odd permutations are thrown away and drawn again when even is set. About half of all
        // shuffles pass, so a pair then takes about four draws.
        if (!even || IsEven(p)) in.gens.push_back(p);
    }
    return in;
}

// Transitive groups side by side: M(12), M(11), PSL(2,31), S(10), C(2)≀S(5)
// on 12 + 11 + 32 + 10 + 10 = 75 points.
Input directProduct() {
    Input in{0, {}};
    const std::vector<Input> parts{library(Family::Mathieu12), library(Family::Mathieu11),
                                   library(Family::ProjectiveLinear, 31), library(Family::Symmetric, 10),
                                   library(Family::WreathC2, 5)};
    // The full degree has to be known before the first generator is widened, hence a separate pass
    // over the parts.
    for (const Input &p : parts) in.degree += p.degree;
    int32_t offset = 0;
    for (const Input &p : parts) {
        for (const Perm &g : p.gens) {
            // Starting from the identity on all points leaves the points of the other parts fixed,
            // so generators of different parts commute and the group is the direct product.
            Perm q = IdentityPerm(in.degree);
            // Both the point and its image move by offset: for M(11), which follows the 12 points
            // of M(12), point 0 goes to 12 + g[0].
            for (size_t i = 0; i < g.size(); ++i)
                q[static_cast<size_t>(offset) + i] = static_cast<uint8_t>(offset + g[i]);
            in.gens.push_back(q);
        }
        offset += p.degree;
    }
    return in;
}

// Built once, on the first call, and kept for the whole process, so the references the benchmarks
// bind into it stay valid. The position in the list is the benchmark argument.
const std::vector<std::pair<const char *, Input>> &groups() {
    static const std::vector<std::pair<const char *, Input>> all{
        {"Rubik", library(Family::Rubik)},
        {"M24", library(Family::Mathieu24)},
        {"S99_random", randomPair(99, 1, false)},
        {"A99_random", randomPair(99, 2, true)},
        {"C2wrS49", library(Family::WreathC2, 49)},
        {"PSL2_97", library(Family::ProjectiveLinear, 97)},
        {"S50_random_subgroup", randomPair(50, 3, false)},
        {"S99_random_subgroup", randomPair(99, 4, false)},
        {"DirectProduct75", directProduct()},
    };
    return all;
}

std::vector<ImageArray> images(const Input &in) {
    std::vector<ImageArray> out;
    for (const Perm &g : in.gens) out.push_back(ToImages(g));
    return out;
}

// A fresh group each time, as a user types it.
void BM_Order(benchmark::State &state) {
    const auto &[name, in] = groups()[static_cast<size_t>(state.range(0))];
    state.SetLabel(name);
    for (auto _ : state) {
        std::optional<StabChain> chain = StabChain::Build(in.degree, in.gens, {}, std::nullopt, {});
        benchmark::DoNotOptimize(chain);
    }
}
// The range includes both ends and covers the nine entries of groups(). A group added there is
// timed only if this range and the one of BM_LargeFigures grow with it.
BENCHMARK(BM_Order)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

// Order, chain, orbits, transitivity, blocks, derived series, random elements.
void BM_LargeFigures(benchmark::State &state) {
    const auto &[name, in] = groups()[static_cast<size_t>(state.range(0))];
    state.SetLabel(name);
    const std::vector<ImageArray> gens = images(in);
    for (auto _ : state) {
        std::optional<LargeGroup> large = ComputeLargeGroup(in.degree, gens);
        benchmark::DoNotOptimize(large);
    }
}
BENCHMARK(BM_LargeFigures)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

void BM_RubikMembership(benchmark::State &state) {
    const Input in = library(Family::Rubik);
    // Chain and test elements are made before the loop, so only Contains is timed.
    const StabChain chain = *StabChain::Build(in.degree, in.gens, {}, std::nullopt, {});
    RandomElements random(in.gens, in.degree, 3);
    std::vector<Perm> tests;
    for (int i = 0; i < 64; ++i) {
        Perm p = random.Next();
        // Every other one a twisted corner away from a position.
        if (i % 2 == 1) std::swap(p[0], p[8]);
        tests.push_back(p);
    }
    size_t k = 0;
    // Walks round the 64 prepared elements, altered and unaltered in turn, so the time is a mean
    // over both kinds.
    for (auto _ : state) benchmark::DoNotOptimize(chain.Contains(tests[k++ % tests.size()]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RubikMembership);

void BM_RubikWordTables(benchmark::State &state) {
    const Input in = library(Family::Rubik);
    const StabChain chain = *StabChain::Build(in.degree, in.gens, {}, std::nullopt, {});
    size_t longest = 0;
    for (auto _ : state) {
        std::optional<WordTables> words = WordTables::Build(chain);
        // The tables die at the end of each pass, so the figure is copied out for the counter.
        longest = words->LongestEntry();
        benchmark::DoNotOptimize(words);
    }
    state.counters["longest_entry"] = static_cast<double>(longest);
}
BENCHMARK(BM_RubikWordTables)->Unit(benchmark::kMillisecond);

// A random position's word, checked by evaluation, once the tables stand.
void BM_RubikWord(benchmark::State &state) {
    const Input in = library(Family::Rubik);
    const StabChain chain = *StabChain::Build(in.degree, in.gens, {}, std::nullopt, {});
    const WordTables words = *WordTables::Build(chain);
    RandomElements random(in.gens, in.degree, 5);
    int64_t longest = 0, total = 0, count = 0;
    for (auto _ : state) {
        // Drawing the element and converting it are part of the time here, unlike in
        // BM_RubikMembership.
        const Membership m = TestMembership(chain, &words, ToImages(random.Next()));
        longest = std::max(longest, m.length);
        total += m.length;
        ++count;
    }
    state.counters["longest_word"] = static_cast<double>(longest);
    // The maximum with 1 avoids a division by zero if no pass ran.
    state.counters["mean_word"] = static_cast<double>(total) / static_cast<double>(std::max<int64_t>(count, 1));
}
BENCHMARK(BM_RubikWord)->Unit(benchmark::kMicrosecond);

// The high-water mark of the process after the figures and the word tables
// of a group on 99 points (it includes what ran before in this process).
void BM_PeakMemory99Points(benchmark::State &state) {
    // Same degree and seed as the S99_random entry of groups(), hence the same generators.
    const Input in = randomPair(99, 1, false);
    const std::vector<ImageArray> gens = images(in);
    for (auto _ : state) {
        std::optional<LargeGroup> large = ComputeLargeGroup(in.degree, gens);
        // large is still alive while the tables are built from its chain, so the peak covers both
        // together.
        std::optional<WordTables> words = WordTables::Build(large->chain);
        benchmark::DoNotOptimize(words);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes, so 1024 turns it into megabytes.
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PeakMemory99Points)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
