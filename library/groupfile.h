#pragma once
// The group file: UTF-8 text a teacher can also write by hand.
//
//   # Zyklomat-Gruppe 1
//   Name: Diedergruppe D(5)
//   Grad: 5
//   (1 2 3 4 5)
//   (2 5)(3 4)
//
// The first line names the format; the name line is optional; one generator
// per line follows the degree. Empty lines and lines starting with "#" after
// the first are skipped. Reading and writing the file itself is the caller's.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "library/grouptext.h"

namespace zyk {

inline constexpr std::string_view kGroupFileHeader = "# Zyklomat-Gruppe 1";
inline constexpr int64_t kGroupFileMaxBytes = 1024 * 1024;

enum class GroupFileErrorKind {
    TooLarge,           // more than kGroupFileMaxBytes
    NotUtf8,            // a byte sequence that is no UTF-8
    NotAGroupFile,      // the first line is not the header
    UnknownVersion,     // a header of another version
    MissingDegree,      // no "Grad:" line before the first generator or the end
    BadDegree,          // "Grad:" without a number from 1 to 99
    NotAGenerator,      // a line after the degree that is no cycle text
    UnpairedBrackets,   // "(" and ")" counted differently
    NoNumber,           // a cycle that does not start with a number
    PointAboveDegree,   // a point larger than the degree
    GeneratorRefused,   // the cycle reader refused it; detail holds its message
    TooManyGenerators,  // more than 99
};

struct GroupFileError {
    GroupFileErrorKind kind = GroupFileErrorKind::NotAGroupFile;
    int32_t line = 0;    // 1-based; 0 where the whole file is meant
    int64_t value = 0;   // the point above the degree, or the size in bytes
    int32_t degree = 0;  // the degree read, for PointAboveDegree
    std::string detail;  // the text of the line concerned, or the reader's message
};

std::string GroupFileErrorText(const GroupFileError &error);

// The generators come back in the form the cycle reader takes as typed
// (commas read as blanks).
std::variant<GroupText, GroupFileError> ParseGroupFile(std::string_view bytes);

// The name line is left out when the name is empty; line breaks in it become blanks.
std::string FormatGroupFile(const GroupText &group);

}  // namespace zyk
