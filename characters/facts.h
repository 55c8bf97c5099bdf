#pragma once
// What a character table tells about G, each fact as a value: the degrees,
// both orthogonality relations, the linear characters, kernels, the normal
// subgroups, the centre, the Frobenius–Schur indicators and permutation
// characters decomposed into irreducibles.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "characters/charactertable.h"

namespace zyk {

// "1² + 1² + 2² + 3² + 3² = 24".
std::string DegreeSquareSum(const CharacterTable &T);
bool DegreesSquareToOrder(const CharacterTable &T);

// ⟨χᵢ, χⱼ⟩ = δᵢⱼ, and Σ_χ χ(gₖ)·conj χ(gₗ) = δₖₗ·|C_G(gₖ)|. Exact: the set
// of rows is checked to be closed under the Galois group, after which one
// embedding into a prime field above every possible size decides.
bool RowsOrthogonal(const CharacterTable &T);
bool ColumnsOrthogonal(const CharacterTable &T);

int32_t LinearCount(const CharacterTable &T);

// Classes (from 0) of ker χ = {g : χ(g) = χ(1)}, and its element numbers.
std::vector<int32_t> KernelClasses(const CharacterTable &T, size_t chi);
std::vector<int32_t> KernelElements(const CharacterTable &T, size_t chi);

// Z(G) = {g : |χ(g)| = χ(1) for every χ}, element numbers ascending.
std::vector<int32_t> CentreFromTable(const CharacterTable &T);

// Per character (1/|G|)·Σ_g χ(g²): +1 real, −1 quaternionic, 0 not real-valued.
std::vector<int32_t> Indicators(const CharacterTable &T);

// A normal subgroup as the intersection of the kernels of some characters
// (indices from 0; G itself is the kernel of χ₁).
struct NormalFromKernels {
    std::vector<int32_t> elements;    // element numbers, ascending
    std::vector<int32_t> characters;  // every χ whose kernel contains it
};
struct NormalSubgroupsFromTable {
    std::vector<NormalFromKernels> subgroups;  // by order, then by elements
    bool complete = true;                      // false when cut off at the limit
};
NormalSubgroupsFromTable NormalSubgroupsOf(const CharacterTable &T, size_t limit = 2000);

// A class function with integer values on the classes (from 0), decomposed:
// multiplicity of each irreducible, and ⟨π, π⟩. Nothing when some ⟨π, χ⟩
// is not an integer.
struct Decomposition {
    std::vector<int64_t> multiplicities;
    int64_t normSquared = 0;
};
std::optional<Decomposition> Decompose(const CharacterTable &T, const std::vector<int64_t> &values);
// The number of points 1..degree fixed by each class's representative.
std::vector<int64_t> PointCharacter(const BaseGroup &G, const CharacterTable &T);
// On the right cosets of the subgroup U (element numbers):
// π(g) = |C_G(g)|·|g^G ∩ U| / |U|.
std::vector<int64_t> CosetCharacter(const CharacterTable &T, const std::vector<int32_t> &U);
// "π = χ₁ + χ₂ + 2χ₄".
std::string DecompositionText(const std::vector<int64_t> &multiplicities);

}  // namespace zyk
