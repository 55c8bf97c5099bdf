#pragma once
// The words that name a library group in a script or on a command line:
// "D 5", "V", "cube", "product S 3 C 2".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "library/namedgroups.h"

namespace zyk {

enum class LibraryCommandErrorKind {
    UnknownName,    // word is no family's key
    MissingNumber,  // the family needs n and the words ended
    NotANumber,     // word stands where n must
    ExtraWords,     // word is left over
    Refused,        // the library refused the group; see library
};

struct LibraryCommandError {
    LibraryCommandErrorKind kind = LibraryCommandErrorKind::UnknownName;
    std::string word;
    LibraryError library;
};

std::string LibraryCommandErrorText(const LibraryCommandError &error);

std::variant<LibraryGroup, LibraryCommandError> RunLibraryCommand(const std::vector<std::string> &words);

// A parameter as typed into the input box: digits with blanks around them.
std::optional<int32_t> ReadParameter(std::string_view text);

}  // namespace zyk
