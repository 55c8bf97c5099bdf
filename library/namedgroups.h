#pragma once
// The library of named groups: each family builds its generators as image
// arrays on the points 1..degree and hands them on as cycle texts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/grouptext.h"

namespace zyk {

enum class Family {
    Cyclic,        // C(n) on n points
    Dihedral,      // D(n), the symmetries of the regular n-gon on its n corners
    Klein,         // V(4) on 4 points
    Quaternion,    // Q(8), regular on 8 points
    Dicyclic,      // Dic(n), order 4n, see DicyclicDegree
    Symmetric,     // S(n)
    Alternating,   // A(n)
    Tetrahedron,   // rotations of the tetrahedron on its 4 corners
    Cube,          // rotations of the cube on its 6 faces
    Dodecahedron,  // rotations of the dodecahedron on its 12 faces
    EdgesK4,       // S(4) on the 6 edges of K4, the pairs of 1..4 in lexicographic order
    EdgesK5,       // S(5) on the 10 edges of K5, likewise
    // The groups beyond the element list; most of them are large.
    Rubik,             // the Rubik's cube on its 48 moving facelets, moves F, B, L, R, U, D
    PocketCube,        // the 2×2×2 cube on its 24 facelets, moves F, R, U (the corner at D, B, L stays)
    FifteenPuzzle,     // the 15 puzzle: the tiles' places after the gap came home, on 15 points
    Mathieu11,         // M(11) on 11 points
    Mathieu12,         // M(12) on 12 points
    Mathieu22,         // M(22) on 22 points
    Mathieu23,         // M(23) on 23 points
    Mathieu24,         // M(24) on 24 points
    ProjectiveLinear,  // PSL(2,p) on the p + 1 points of the projective line, p prime
    WreathC2,          // C(2) ≀ S(n) on 2n points, the blocks {1,2}, {3,4}, …
};

struct FamilyInfo {
    Family family;
    std::string_view key;    // the name scripts use: "C", "Dic", "cube", ...
    std::string_view title;  // German, for the menu: "Diedergruppe D(n)", "Drehgruppe des Würfels (6 Flächen)"
    std::string_view notes;  // German, what the points stand for
    bool hasParameter;
    int32_t minN;  // the parameter's range, when there is one
    int32_t maxN;
};

// In menu order.
const std::vector<FamilyInfo> &Families();
const FamilyInfo &InfoOf(Family family);
std::optional<Family> FamilyByKey(std::string_view key);
// The German request of the input box, with the range: "n für D(n) eingeben (3 bis 99):".
std::string ParameterQuestion(Family family);
// What n must be, as the refusals say it: "muss n zwischen 3 und 99 liegen".
std::string ParameterRule(Family family);

struct GroupSpec {
    Family family = Family::Cyclic;
    int32_t n = 0;  // ignored where the family has no parameter
};

enum class LibraryErrorKind {
    ParameterOutOfRange,  // n outside the family's range
    DegreeTooLarge,       // more than 99 points needed (Dic(n), products)
    OrderTooLarge,        // more than 5050 elements (products)
    NotPrime,             // PSL(2,p) needs a prime p
};

struct LibraryError {
    LibraryErrorKind kind = LibraryErrorKind::ParameterOutOfRange;
    GroupSpec spec;     // the group refused, or a product's first factor
    int64_t value = 0;  // the degree or order that does not fit
    bool product = false;
    GroupSpec second;  // a product's second factor
};

std::string LibraryErrorText(const LibraryError &error);

struct LibraryGroup {
    GroupText group;
    int64_t order = 0;  // INT64_MAX where |G| does not fit; orderText is exact
    std::string orderText;
    // More than kLibraryMaxOrder elements: task 1 refuses it, the program
    // opens it as a large group (by base and strong generators) instead.
    bool large = false;
    // The generators' names for words ("F", "B", …); empty for a, b, c, …
    std::vector<std::string> generatorNames;
};

struct LibraryResult {
    std::optional<LibraryGroup> group;
    LibraryError error;  // when there is no group

    bool ok() const { return group.has_value(); }
};

LibraryResult BuildNamedGroup(GroupSpec spec);
// The first factor on the points 1..d1, the second on d1 + 1..d1 + d2.
LibraryResult BuildProduct(GroupSpec first, GroupSpec second);

// Points Dic(n) is represented on: the regular action of its 2-part
// (4 * 2^k points, n = 2^k * m, m odd) beside a dihedral action on p^e
// points for each prime power p^e exactly dividing m. 0 for n < 1.
int32_t DicyclicDegree(int32_t n);

// Whether PSL(2,p) takes this p.
bool IsPrime(int32_t p);

// The short name, "D(5)", "Dic(3)", "V(4)", "Tetraeder".
std::string ShortName(GroupSpec spec);

}  // namespace zyk
