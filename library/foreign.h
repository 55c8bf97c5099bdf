#pragma once
// Groups in the notation of other systems: GAP's Group((1,2),(1,2,3)) and
// SymPy's PermutationGroup([Permutation(...), ...]), which counts from 0.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "library/grouptext.h"

namespace zyk {

// Image arrays of one degree: slot 0 unused, slot p the image of p.
std::string GapGroupText(const std::vector<Images> &generators);
std::string SymPyGroupText(const std::vector<Images> &generators, int32_t degree);

// The same from cycle texts as task 1 takes them; nothing when the cycle
// reader refuses one of them.
std::optional<std::string> GapGroupText(const GroupText &group);
std::optional<std::string> SymPyGroupText(const GroupText &group);

enum class GapErrorKind {
    NoGroup,            // no "Group(" in front of the generators
    Unexpected,         // a character that does not belong there, or the end
    NotAPoint,          // 0, or a number too long
    PointTooLarge,      // above 99
    PointRepeated,      // a point twice in one permutation
    TooManyGenerators,  // more than 99
    TrailingText,       // text after the closing bracket
};

struct GapError {
    GapErrorKind kind = GapErrorKind::NoGroup;
    int32_t position = 0;  // 1-based character position in the text
    int64_t value = 0;     // the point concerned
    std::string found;     // the character found, empty at the end of the text
};

std::string GapErrorText(const GapError &error);

// Reads "Group((1,2),(1,2,3))", also "G := Group(...);", with the generators
// in a list "[...]", and blanks or line breaks anywhere. The degree is the
// largest point; the generators come back as cycle texts ("()" as "(1)").
std::variant<GroupText, GapError> ParseGapGroup(std::string_view text);

}  // namespace zyk
