#pragma once
// Coset enumeration (Todd–Coxeter) of a subgroup H given by words in a
// finitely presented group, with a limit on the cosets the table holds.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "presentation/word.h"

namespace zyk {

enum class CosetStrategy {
    Hlt,     // relators traced from every coset in turn, defining as needed; a look-ahead when full
    Felsch,  // the first gap defined, every consequence drawn before the next; fewer cosets, slower
};

// The table never holds more cosets than this, nor more than kCosetMemory bytes.
inline constexpr int64_t kCosetLimit = 2000000;
inline constexpr int64_t kCosetMemory = 500LL * 1024 * 1024;

struct CosetOptions {
    CosetStrategy strategy = CosetStrategy::Hlt;
    int64_t limit = kCosetLimit;  // lowered to fit kCosetMemory
    std::function<bool()> stop;   // true ends the enumeration undecided
    // Now and then: cosets defined so far and cosets alive.
    std::function<void(int64_t defined, int64_t alive)> progress;
};

enum class CosetEnd { Done, Limit, Stopped };

struct CosetResult {
    CosetEnd end = CosetEnd::Stopped;
    int64_t index = 0;          // [G : H] when Done
    int64_t cosetsDefined = 0;  // every coset the enumeration named, coincident ones too
    int64_t limit = 0;          // the limit it ran under
    // When Done: permutations[i][c] is the coset that coset c goes to under
    // generator i; cosets 1..index, H itself is coset 1, slot 0 unused.
    // The numbering is the first-seen order of a breadth-first walk from H.
    std::vector<std::vector<int32_t>> permutations;

    bool Decided() const { return end == CosetEnd::Done; }
};

// Every letter of the relators and the subgroup's words is below 2 * generators.
CosetResult EnumerateCosets(int32_t generators, const std::vector<Word> &relators, const std::vector<Word> &subgroup,
                            const CosetOptions &options = {});

// "nicht entschieden: mehr als N Nebenklassen definiert – ..." and the
// message of a stopped run; empty when decided.
std::string CosetEndText(const CosetResult &result);

}  // namespace zyk
