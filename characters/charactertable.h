#pragma once
// The irreducible characters of G with exact values, the power maps and the
// class multiplication coefficients, on the conjugacy classes in the
// structure window's order (smallest element numbers first).
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "characters/cyclotomic.h"
#include "group/workspace.h"
#include "structure/classes.h"
#include "structure/subgroups.h"
#include "values/progress.h"

namespace zyk {

// The classes with what the tables need beside them. Indices from 0.
struct ClassData {
    std::vector<ConjugacyClass> classes;
    std::vector<int32_t> classOf;       // slot k: the class of element k; slot 0 unused
    std::vector<int32_t> inverseClass;  // class of rep⁻¹
    std::vector<int32_t> squareClass;   // class of rep²
    std::vector<int32_t> primes;        // the primes dividing |G|, ascending
    // powerMaps[i][k]: the class of repₖ^primes[i].
    std::vector<std::vector<int32_t>> powerMaps;
    int32_t exponent = 1;
};

ClassData ClassDataOf(const BaseGroup &G);

// The class multiplication coefficients for class j: entry [i][k] is the
// number of pairs (x, y) in Cⱼ × Cᵢ with x·y equal to a fixed element of Cₖ,
// so that Cⱼ·Cᵢ = Σₖ [i][k]·Cₖ as class sums.
std::vector<std::vector<int64_t>> ClassMatrix(const BaseGroup &G, const ClassData &data, int32_t j);

struct Irreducible {
    int32_t degree = 1;
    std::vector<int32_t> values;  // one per class: an index into CharacterTable::values
};

struct CharacterTable {
    int32_t order = 0;
    ClassData data;
    // χ₁ = 1 first, then by degree; characters of one degree by their values,
    // real parts (then imaginary parts) larger first at the first class they differ.
    std::vector<Irreducible> irreducibles;
    std::vector<Cyclotomic> values;  // each value once

    int32_t ClassCount() const { return static_cast<int32_t>(data.classes.size()); }
    const Cyclotomic &Value(size_t chi, size_t k) const {
        return values[static_cast<size_t>(irreducibles[chi].values[k])];
    }
};

// Nothing when stopped. Dixon and Schneider's method: the common
// eigenvectors of the class matrices over a prime field with p ≡ 1 modulo
// the exponent give the characters modulo p; their values on the powers
// of each class give the eigenvalue multiplicities, hence the exact values.
// Commutative groups take the short road of extending characters along
// their generators.
std::optional<CharacterTable> CharacterTableOf(const BaseGroup &G, const Progress &progress = {});

}  // namespace zyk
