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

struct GroupSpec {
    Family family = Family::Cyclic;
    int32_t n = 0;  // ignored where the family has no parameter
};

enum class LibraryErrorKind {
    ParameterOutOfRange,  // n outside the family's range
    DegreeTooLarge,       // more than 99 points needed (Dic(n), products)
    OrderTooLarge,        // more than 5050 elements (products)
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
    int64_t order = 0;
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

// The short name, "D(5)", "Dic(3)", "V(4)", "Tetraeder".
std::string ShortName(GroupSpec spec);

}  // namespace zyk
