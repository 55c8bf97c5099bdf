#pragma once
// Words in the generators of a presentation and their texts. A letter is a
// column of the coset table: generator i (from 0) is 2i, its inverse 2i + 1,
// so the inverse of a letter x is x ^ 1.
#include <cstdint>
#include <string>
#include <vector>

namespace zyk {

using Letter = int32_t;
using Word = std::vector<Letter>;

inline constexpr Letter Inverse(Letter x) { return x ^ 1; }
inline constexpr Letter GeneratorLetter(int32_t generator) { return 2 * generator; }

Word InverseWord(const Word &w);
// Cancels x x⁻¹ pairs until none is left.
Word FreelyReduced(const Word &w);
// Freely reduced, and without a first letter that cancels the last.
Word CyclicallyReduced(const Word &w);
// The representative of the relator w among its cyclic conjugates and
// their inverses: fewest inverse letters, then the least in letter order.
// Two relators with one normal form define the same normal closure.
Word RelatorNormalForm(const Word &w);

// How a relator is printed.
enum class WordStyle {
    Plain,    // a^4, (a*b)^2, a^-1*b   (typed back in, and GAP's form)
    Unicode,  // a⁴, (ab)², a⁻¹b
    Latex,    // a^{4}, (ab)^{2}, a^{-1}b
};

// The word with runs of one letter as powers and a word that is a power of
// a shorter one as (u)^k; the empty word is "1".
std::string WordText(const Word &w, const std::vector<std::string> &names, WordStyle style);

// "⟨a, b | a⁴, b², (ab)²⟩", its LaTeX and GAP's
// F := FreeGroup("a", "b");; G := F/[a^4, b^2, (a*b)^2];
std::string PresentationText(const std::vector<std::string> &names, const std::vector<Word> &relators);
std::string PresentationLatex(const std::vector<std::string> &names, const std::vector<Word> &relators);
std::string PresentationGap(const std::vector<std::string> &names, const std::vector<Word> &relators);

int64_t TotalLength(const std::vector<Word> &relators);

}  // namespace zyk
