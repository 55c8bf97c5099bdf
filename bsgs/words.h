#pragma once
// Words in the typed generators for the members of G, after Minkwitz: for
// every level of the chain and every point of its basic orbit a short word
// whose permutation fixes the earlier base points and takes the base point
// there. A member is sifted through these tables, and its word is the
// tables' words in reverse order. Words are kept short by sifting many
// short words first and then products of the tables' own entries.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "bsgs/perm.h"
#include "bsgs/stabchain.h"

namespace zyk::bsgs {

// Letters: k + 1 for generator k (from 0), -(k + 1) for its inverse.
using Word = std::vector<int16_t>;

// The word read left to right, the first letter applied first.
Perm Evaluate(const Word &word, const std::vector<Perm> &generators, int32_t degree);
// Runs of one letter as [generator from 1, exponent].
std::vector<std::pair<int32_t, int32_t>> Runs(const Word &word);

class WordTables {
public:
    // Nothing when stopped. The tables are complete when every orbit point of
    // every level has a word; the build keeps sifting until they are or its
    // budget of work runs out (which happens for S(n) and A(n) from about 40
    // points, whose deep levels need long words).
    static std::optional<WordTables> Build(const StabChain &chain, const StopCheck &stop = {});

    bool Complete() const;
    // The word of g, checked by evaluating it; nothing when g is not in G (or
    // the tables lack a word on its way).
    std::optional<Word> WordOf(const Perm &g) const;
    size_t LongestEntry() const;

private:
    struct Entry {
        Word word;
        Perm perm;
        Perm inverse;
    };

    explicit WordTables(const StabChain &chain);
    // Keeps the shorter of what is held and what comes; true when a table changed.
    bool siftWord(Perm g, Word w, size_t limit);
    bool spent() const { return work_ > kWorkBudget; }

    // Points and letters moved while sifting, a few seconds' work: the
    // tables of the largest groups may stay incomplete rather than take minutes.
    static constexpr uint64_t kWorkBudget = 1'200'000'000;
    uint64_t work_ = 0;

    std::vector<Perm> generators_;  // generator k at 2k, its inverse at 2k + 1
    int32_t degree_ = 0;
    std::vector<uint8_t> base_;
    std::vector<std::vector<std::optional<Entry>>> table_;
    std::vector<size_t> orbitLength_;
};

}  // namespace zyk::bsgs
