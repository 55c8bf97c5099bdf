// A generator text is whatever the user pastes into the input box; these
// sizes are far beyond any real answer and show how the text steps grow.
#include <benchmark/benchmark.h>

#include <string>

#include "notation/brackets.h"
#include "notation/conversions.h"
#include "notation/cycleparser.h"

namespace {

using namespace zyk;

enum Kind { kEmptyCycles, kNested, kTranspositions, kBlankRuns };

std::string typedText(Kind kind, size_t bytes) {
    switch (kind) {
    case kEmptyCycles: {
        std::string t;
        while (t.size() + 2 <= bytes) t += "()";
        return t;
    }
    case kNested: return std::string(bytes / 2, '(') + std::string(bytes / 2, ')');
    case kTranspositions: {
        std::string t;
        while (t.size() + 5 <= bytes) t += "(1 2)";
        return t;
    }
    case kBlankRuns: {
        std::string t;
        while (t.size() + 13 <= bytes) t += "(  1   2  )  ";
        return t;
    }
    }
    return {};
}

void BM_Normalize(benchmark::State &state) {
    const auto kind = static_cast<Kind>(state.range(0));
    const std::string typed = typedText(kind, static_cast<size_t>(state.range(1)));
    for (auto _ : state) {
        std::string text = typed;
        BracketScan scan = ScanBrackets(text);
        NormalizeSpacing(text, scan);
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(scan.OpenPos.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(1));
}

// The other two kinds stop at their first cycle, whose first point is no number,
// so only many real cycles say anything about the reader.
void BM_Parse(benchmark::State &state) {
    std::string text = typedText(kTranspositions, static_cast<size_t>(state.range(0)));
    BracketScan scan = ScanBrackets(text);
    NormalizeSpacing(text, scan);
    for (auto _ : state) {
        ParsedGenerator r = ParseCycles(text, scan.OpenCount, 2);
        benchmark::DoNotOptimize(r.image.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

}  // namespace

BENCHMARK(BM_Normalize)
    ->ArgNames({"kind", "bytes"})
    ->ArgsProduct({{kEmptyCycles, kNested, kTranspositions, kBlankRuns}, {100'000, 1'000'000}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse)->ArgName("bytes")->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
