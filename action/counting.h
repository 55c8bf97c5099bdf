#pragma once
// Counting up to symmetry: the table of fixed points by conjugacy class
// (Burnside's lemma), the cycle index Z(G) and from it the number of
// colourings of the points, with k colours or with a given number of points
// of each colour (Pólya). All numbers exact.
#include <cstdint>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "structure/classes.h"

namespace zyk {

struct BurnsideRow {
    int32_t rep = 1;   // the class's representative (its smallest element number)
    int32_t size = 1;  // the class's size
    // cycles[i] for i = 1..n: the number of cycles of length i (slot 0 unused).
    std::vector<int32_t> cycles;
    int32_t fixed = 0;       // cycles[1], the points the representative fixes
    int32_t cycleCount = 0;  // all cycles, fixed points included
};

struct BurnsideTable {
    int32_t degree = 0;
    int32_t order = 0;              // of the group whose classes were handed in
    std::vector<BurnsideRow> rows;  // in the order of the classes handed in
    int64_t fixedSum = 0;           // sum of size · fixed
    int64_t orbits = 0;             // fixedSum / order
};

// `classes` are the conjugacy classes of G as the structure window lists
// them, or those of a subgroup acting on the same points.
BurnsideTable Burnside(const BaseGroup &G, const std::vector<ConjugacyClass> &classes);

// "1^2 2^2": the cycle lengths with their numbers, ascending, fixed points included.
std::string CycleTypeText(const BurnsideRow &row);

// One term of Z(G): coefficient · a1^e1 · … · an^en, exponents[i - 1] = e_i.
struct Monomial {
    mpq_class coefficient;
    std::vector<int32_t> exponents;
};

// Z(G) = 1/|G| · sum over g of a1^c1(g) ··· an^cn(g), terms of one cycle type
// gathered; ordered by their exponent vectors (e1, …, en) descending, so
// a1^n comes first.
std::vector<Monomial> CycleIndex(const BurnsideTable &table);

// "1/24 a1^6 + 1/8 a1^2 a2^2 + …" and the same for LaTeX.
std::string CycleIndexText(const std::vector<Monomial> &index);
std::string CycleIndexLatex(const std::vector<Monomial> &index);

// Colourings of the points with k >= 0 colours up to G: Z(G) at a_i = k.
mpz_class CountColourings(const std::vector<Monomial> &index, int32_t colours);

enum class WeightsError {
    None,
    Negative,  // a count below 0
    WrongSum,  // the counts do not add up to the degree
};

struct WeightedCount {
    WeightsError error = WeightsError::None;
    mpz_class count;
};

// Colourings with counts[j] points of colour j + 1 up to G: the coefficient
// of x1^c1 ··· xm^cm in Z(G) at a_i = x1^i + … + xm^i.
WeightedCount CountWithWeights(const std::vector<Monomial> &index, const std::vector<int32_t> &counts);

// The substitution written out in German, with the result:
// "Z(G) mit a_i = 3 für alle i: (1·3^6 + 6·3^3 + …) / 24 = 57".
std::string ColouringText(const BurnsideTable &table, int32_t colours);
// "Z(G) mit a_i = x1^i + x2^i + x3^i: Koeffizient von x1^2 x2^2 x3^2 = 6".
std::string WeightsText(const std::vector<int32_t> &counts, const WeightedCount &count);

}  // namespace zyk
