#pragma once
// Reads a group given by generators and relators, as a course writes it:
//   <a, b | a^4, b^2, (ab)^2>      ⟨a, b | a⁴ = b² = (ab)² = 1⟩
//   ⟨x, y | x^3 = y^2, [x, y]^2, x^y = x^-1⟩
// Generators are names declared before "|" (a letter, then letters, digits
// or "_"; in a relator the longest declared name is read), or, where none
// are declared, every letter that the relators use, in alphabetical order.
// A relator is a word: generators side by side or with "*" or "·", "1",
// powers a^3, a^-1, a⁻¹, (ab)^3, commutators [a,b] = a⁻¹b⁻¹ab (and
// [a,b,c] = [[a,b],c]), conjugates a^b = b⁻¹ab; a relation u = v is taken
// as u v⁻¹, and a chain u = v = 1 as u and v.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/word.h"

namespace zyk {

inline constexpr int32_t kMaxGenerators = 26;
inline constexpr int64_t kMaxExponent = 1000000;
inline constexpr int64_t kMaxRelatorLength = 1000000;

struct Presentation {
    std::vector<std::string> generators;
    std::vector<Word> relators;  // freely reduced, the trivial ones dropped
};

enum class PresentationFault {
    Expected,           // `expected` should stand at `position`
    UnknownLetter,      // `found` at `position` is no generator
    Unclosed,           // the bracket `found` at `position` is never closed
    UnmatchedClose,     // the bracket `found` at `position` closes nothing
    EmptyRelator,       // nothing between the comma at `position` and the next one or the end
    ExponentTooLarge,   // the exponent at `position` is larger than kMaxExponent
    TooLong,            // the word starting at `position` has more than kMaxRelatorLength letters
    TooManyGenerators,  // the generator at `position` is the 27th
    NameTwice,          // the generator `found` at `position` was declared before
    TooDeep,            // brackets nested too deeply at `position`
};

struct PresentationError {
    PresentationFault fault = PresentationFault::Expected;
    int32_t position = 0;  // 1-based character (not byte) of the text; one past the end at the end
    std::string found;     // what stands there, empty at the end
    std::string expected;  // German: "')'", "einen Erzeuger", ...
};

struct PresentationRead {
    std::optional<Presentation> presentation;
    PresentationError error;  // when there is none

    bool ok() const { return presentation.has_value(); }
};

PresentationRead ReadPresentation(std::string_view text);

struct WordsRead {
    std::optional<std::vector<Word>> words;
    PresentationError error;

    bool ok() const { return words.has_value(); }
};

// Comma-separated words in the given generators, as the subgroup of a coset
// enumeration is typed: "a, b^2a". An empty text is no word at all.
WordsRead ReadWords(std::string_view text, const std::vector<std::string> &generators);

// The German message for the user, naming the place and what was expected.
std::string PresentationMessage(const PresentationError &error);

// The relators as they are shown and dumped: a^4, (a*b)^2, a^-1*b
// (RelatorNormalForm is not applied; the typed order is kept).
std::vector<std::string> RelatorTexts(const Presentation &p);

}  // namespace zyk
