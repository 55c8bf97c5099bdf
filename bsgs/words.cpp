/*
 * Finds words in the generators for elements of the group. For each level and each image of its
 * base point, a table keeps one element with that image, its inverse and its word. Build fills the
 * table from short words, then from random products, and finally shortens it with products of
 * entry pairs. WordOf divides an element by one entry per level, joins their words and returns the
 * result only if it evaluates back to that element.
 */
#include "bsgs/words.h"

#include <algorithm>
#include <random>

namespace zyk::bsgs {

namespace {

// Sifts of the first phase: every reduced word by length, up to this many.
constexpr size_t kShortWords = 30000;
// Products of two entries tried per round of improvement.
constexpr size_t kPairsPerRound = 60000;
constexpr int kImprovementRounds = 3;
constexpr size_t kFillAttempts = 20000;
// No entry is kept with a longer word: a word that long helps nobody, and
// the deep levels of S(n) for large n would otherwise fill memory.
constexpr size_t kLongestWord = 20000;
// Improvement multiplies entries pairwise; beyond this many it is not tried.
constexpr size_t kEntriesToImprove = 2000;

// Letters cancel where the two words meet: 1 2 followed by -2 -1 3 leaves 3. If both words are
// reduced, so is the result.
void appendReduced(Word &w, const Word &tail) {
    for (const int16_t letter : tail) {
        if (!w.empty() && w.back() == -letter)
            w.pop_back();
        else
            w.push_back(letter);
    }
}

// The order turns round as well as the signs: 1 2 -3 becomes 3 -2 -1.
Word inverseWord(const Word &w) {
    Word inv(w.rbegin(), w.rend());
    for (int16_t &letter : inv) letter = static_cast<int16_t>(-letter);
    return inv;
}

// gens holds each generator followed by its inverse, so letter 2 is slot 2 and letter -2 is slot
// 3.
const Perm &letterPerm(const std::vector<Perm> &gens, int16_t letter) {
    return letter > 0 ? gens[2 * static_cast<size_t>(letter - 1)] : gens[2 * static_cast<size_t>(-letter - 1) + 1];
}

}  // namespace

Perm Evaluate(const Word &word, const std::vector<Perm> &generators, int32_t degree) {
    Perm p = IdentityPerm(degree);
    for (const int16_t letter : word) {
        const Perm &g = generators[static_cast<size_t>(std::abs(letter) - 1)];
        if (letter > 0)
            MultiplyInto(p, g);
        else
            MultiplyInto(p, Inverse(g));
    }
    return p;
}

// 1 1 -2 -2 1 gives (1, 2), (2, -2), (1, 1). Opposite signs never merge, so the absolute exponents
// add up to the word length.
std::vector<std::pair<int32_t, int32_t>> Runs(const Word &word) {
    std::vector<std::pair<int32_t, int32_t>> runs;
    for (const int16_t letter : word) {
        const int32_t gen = std::abs(letter);
        const int32_t step = letter > 0 ? 1 : -1;
        if (!runs.empty() && runs.back().first == gen && (runs.back().second > 0) == (step > 0))
            runs.back().second += step;
        else
            runs.emplace_back(gen, step);
    }
    return runs;
}

WordTables::WordTables(const StabChain &chain) : degree_(chain.Degree()) {
    for (const Perm &g : chain.Generators()) {
        generators_.push_back(g);
        generators_.push_back(Inverse(g));
    }
    table_.resize(chain.Levels());
    for (size_t i = 0; i < chain.Levels(); ++i) {
        base_.push_back(chain.BasePoint(i));
        orbitLength_.push_back(chain.Orbit(i).size());
        table_[i].resize(static_cast<size_t>(degree_));
        // No word is shorter than the empty one, so this entry is never displaced, and an element
        // that already fixes the base point passes the level unchanged.
        table_[i][chain.BasePoint(i)] = Entry{{}, IdentityPerm(degree_), IdentityPerm(degree_)};
    }
}

// g must be the value of w. An empty slot takes the pair and ends the sift. Otherwise the shorter
// word stays in the slot and the other element, divided by it, goes on to the next level, where it
// may still fill or shorten something. The result tells whether the table changed; a word longer
// than limit is given up.
bool WordTables::siftWord(Perm g, Word w, size_t limit) {
    bool changed = false;
    for (size_t i = 0; i < table_.size(); ++i) {
        if (w.size() > limit) return changed;
        work_ += static_cast<uint64_t>(degree_) + w.size();
        std::optional<Entry> &slot = table_[i][g[base_[i]]];
        if (!slot) {
            Perm inverse = Inverse(g);
            slot = Entry{std::move(w), std::move(g), std::move(inverse)};
            return true;
        }
        if (w.size() < slot->word.size()) {
            std::swap(slot->word, w);
            std::swap(slot->perm, g);
            slot->inverse = Inverse(slot->perm);
            changed = true;
        }
        // What is in hand takes the base point where the entry does: divide.
        MultiplyInto(g, slot->inverse);
        appendReduced(w, inverseWord(slot->word));
        if (IsIdentity(g)) return changed;
    }
    return changed;
}

bool WordTables::Complete() const {
    for (size_t i = 0; i < table_.size(); ++i) {
        const auto filled = static_cast<size_t>(
            std::count_if(table_[i].begin(), table_[i].end(), [](const auto &e) { return e.has_value(); }));
        if (filled != orbitLength_[i]) return false;
    }
    return true;
}

size_t WordTables::LongestEntry() const {
    size_t longest = 0;
    for (const auto &level : table_)
        for (const auto &e : level)
            if (e) longest = std::max(longest, e->word.size());
    return longest;
}

std::optional<WordTables> WordTables::Build(const StabChain &chain, const StopCheck &stop) {
    WordTables t(chain);
    const auto letters = static_cast<int16_t>(chain.Generators().size());
    // The group is trivial and the identity entries are the whole table; the letter distribution
    // further down would have an empty range.
    if (letters == 0) return t;
    const size_t longest = kLongestWord;

    // Every reduced word by length, the shortest first.
    std::vector<std::pair<Word, Perm>> layer{{Word{}, IdentityPerm(t.degree_)}};
    size_t sifted = 0;
    while (!layer.empty() && sifted < kShortWords) {
        std::vector<std::pair<Word, Perm>> next;
        for (const auto &[w, p] : layer) {
            for (int16_t l = -letters; l <= letters && sifted < kShortWords; ++l) {
                // Skipping the letter that undoes the last one keeps words reduced: two generators
                // give layers of 4, 12 and 36 words.
                if (l == 0 || (!w.empty() && w.back() == -l)) continue;
                Word longer = w;
                longer.push_back(l);
                Perm q = Multiply(p, letterPerm(t.generators_, l));
                t.siftWord(q, longer, longest);
                ++sifted;
                next.emplace_back(std::move(longer), std::move(q));
            }
        }
        if (stop && stop()) return std::nullopt;
        layer = std::move(next);
    }
    layer.clear();

    std::mt19937 rng(5);
    auto entries = [&t]() {
        std::vector<const Entry *> all;
        for (const auto &level : t.table_)
            for (const auto &e : level)
                if (e && !e->word.empty()) all.push_back(&*e);
        return all;
    };
    // Products of two entries that sift to shorter words replace longer ones.
    auto improve = [&]() {
        bool changed = false;
        // Copies, because siftWord rewrites table entries while the pairs are still being formed.
        std::vector<Entry> all;
        const std::vector<const Entry *> current = entries();
        if (current.empty() || current.size() > kEntriesToImprove) return false;
        for (const Entry *e : current) all.push_back(*e);
        // A product that grows longer than every present entry cannot shorten one, so its sift
        // ends there.
        const size_t limit = t.LongestEntry();
        const size_t pairs = all.size() * all.size();
        std::uniform_int_distribution<size_t> pick(0, all.size() - 1);
        for (size_t k = 0; k < std::min(pairs, kPairsPerRound); ++k) {
            // Up to 244 entries give at most 59536 ordered pairs, and each is tried once; from 245
            // on the pairs are drawn at random.
            const size_t a = pairs <= kPairsPerRound ? k / all.size() : pick(rng);
            const size_t b = pairs <= kPairsPerRound ? k % all.size() : pick(rng);
            Word w = all[a].word;
            appendReduced(w, all[b].word);
            changed = t.siftWord(Multiply(all[a].perm, all[b].perm), std::move(w), limit) || changed;
            // False ends the rounds even if entries were shortened; those already stored stay
            // valid.
            if ((k & 1023) == 0 && ((stop && stop()) || t.spent())) return false;
        }
        return changed;
    };

    // Fill what is still empty from random products of entries and letters.
    std::uniform_int_distribution<int16_t> letter(1, letters);
    // The attempts or the work allowance can run out first, so the finished table may still have
    // empty slots.
    for (size_t attempt = 0; !t.Complete() && attempt < kFillAttempts && !t.spent(); ++attempt) {
        if ((attempt & 255) == 0 && stop && stop()) return std::nullopt;
        const std::vector<const Entry *> all = entries();
        Word w;
        Perm p = IdentityPerm(t.degree_);
        // Four factors, each an entry or a single letter; w and p take the same factors in the
        // same order, so p stays the value of w.
        for (int step = 0; step < 4; ++step) {
            if (!all.empty() && (rng() & 1U)) {
                const Entry *e = all[rng() % all.size()];
                appendReduced(w, e->word);
                MultiplyInto(p, e->perm);
            } else {
                const int16_t l = static_cast<int16_t>((rng() & 1U) ? letter(rng) : -letter(rng));
                appendReduced(w, {l});
                MultiplyInto(p, letterPerm(t.generators_, l));
            }
        }
        t.siftWord(std::move(p), std::move(w), longest);
    }
    for (int round = 0; round < kImprovementRounds; ++round) {
        const bool changed = improve();
        if (stop && stop()) return std::nullopt;
        if (!changed || t.spent()) break;
    }
    return t;
}

// Nothing comes back for a wrong size, an empty slot or a residue other than the identity. With
// gaps in the table, that does not prove g is outside the group.
std::optional<Word> WordTables::WordOf(const Perm &g) const {
    if (g.size() != static_cast<size_t>(degree_)) return std::nullopt;
    Perm h = g;
    std::vector<const Entry *> used;
    for (size_t i = 0; i < table_.size(); ++i) {
        const std::optional<Entry> &slot = table_[i][h[base_[i]]];
        if (!slot) return std::nullopt;
        used.push_back(&*slot);
        MultiplyInto(h, slot->inverse);
    }
    if (!IsIdentity(h)) return std::nullopt;
    // g = t_k ... t_1 where t_i divided g at level i.
    Word w;
    for (size_t i = used.size(); i-- > 0;) appendReduced(w, used[i]->word);
    // Every second slot is a generator without its inverse, the form Evaluate expects.
    std::vector<Perm> plain;
    for (size_t k = 0; k < generators_.size(); k += 2) plain.push_back(generators_[k]);
    if (Evaluate(w, plain, degree_) != g) return std::nullopt;
    return w;
}

}  // namespace zyk::bsgs
