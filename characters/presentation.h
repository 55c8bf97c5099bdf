#pragma once
// A character table as it is shown: class names, value texts with short
// names for long irrationalities and their legend, the table for text, CSV
// and LaTeX, and the fields of the dump.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "characters/charactertable.h"
#include "values/texttable.h"

namespace zyk {

// "1a", "2a", "2b", "3a": the element order and a letter per class of
// that order, in class order.
std::vector<std::string> ClassNames(const CharacterTable &T);

// Each value's text as the table shows it (per value index). A sum of more
// than three powers of ζₙ is named A, B, …; A* is its complex conjugate and
// −A its negative. The legend explains every name used.
struct ShownValues {
    std::vector<std::string> text;
    std::vector<std::string> legend;  // "A = ζ₁₅ + ζ₁₅² + ζ₁₅⁴ + ζ₁₅⁸", …
};
ShownValues ShowValues(const CharacterTable &T);

// "χ₁", "χ₂", …
std::string CharacterName(size_t chi);

// Heads are the class names; above the characters stand the representative,
// the class size, the centraliser order, the element order and the p-th
// power maps; below them, after an empty row, the legend.
TextTable CharacterTextTable(const CharacterTable &T);

struct CharactersDump {
    struct Class {
        int32_t representative = 1;
        int32_t size = 1;
        int32_t centraliser = 1;
        int32_t order = 1;
        std::vector<std::pair<int32_t, int32_t>> powers;  // (prime, class index from 1)
    };
    struct Value {
        std::string text;
        double re = 0;
        double im = 0;
    };
    struct Character {
        int32_t degree = 1;
        std::vector<Value> values;
        int32_t indicator = 1;
        std::vector<int32_t> kernel;  // element numbers
    };
    std::vector<Class> classes;
    std::vector<Character> irreducibles;
    std::vector<int64_t> permutationCharacter;           // on the points 1..degree
    std::optional<std::vector<int64_t>> cosetCharacter;  // on the cosets of UG, when set
    int32_t linear = 0;
};
// ug: UG's element numbers, empty when there is none.
CharactersDump DumpOf(const BaseGroup &G, const CharacterTable &T, const std::vector<int32_t> &ug);

}  // namespace zyk
