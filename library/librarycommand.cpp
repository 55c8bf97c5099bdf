/*
 * Turns words such as those of a script line into a library group or into an error that says which
 * word was wrong. RunLibraryCommand passes one index by reference through one or two readSpec
 * calls, so the second factor is read where the first one stopped, and it builds only once every
 * word is used up. Parameter ranges are left to the library, whose refusal is wrapped unchanged in
 * the error.
 */
#include "library/librarycommand.h"

namespace zyk {

namespace {

LibraryCommandError commandError(LibraryCommandErrorKind kind, std::string word = {}) {
    LibraryCommandError e;
    e.kind = kind;
    e.word = std::move(word);
    return e;
}

// One family name and, where it has one, its parameter, from words[at] on.
std::variant<GroupSpec, LibraryCommandError> readSpec(const std::vector<std::string> &words, size_t &at) {
    if (at >= words.size()) return commandError(LibraryCommandErrorKind::UnknownName);
    const std::optional<Family> family = FamilyByKey(words[at]);
    if (!family) return commandError(LibraryCommandErrorKind::UnknownName, words[at]);
    ++at;
    GroupSpec spec{*family, 0};
    // The index moves only past accepted words: for D 5 it ends at 2, for V at 1.
    if (!InfoOf(*family).hasParameter) return spec;
    // No word is left to quote, so the error names the family key before it.
    if (at >= words.size()) return commandError(LibraryCommandErrorKind::MissingNumber, words[at - 1]);
    const std::optional<int32_t> n = ReadParameter(words[at]);
    if (!n) return commandError(LibraryCommandErrorKind::NotANumber, words[at]);
    ++at;
    spec.n = *n;
    return spec;
}

}  // namespace

std::optional<int32_t> ReadParameter(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Six digits reach at most 999999, so v cannot overflow below. Leading zeros count towards the
    // six, and a sign is refused as a non-digit.
    if (text.empty() || text.size() > 6) return std::nullopt;
    int32_t v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::variant<LibraryGroup, LibraryCommandError> RunLibraryCommand(const std::vector<std::string> &words) {
    size_t at = 0;
    const bool product = !words.empty() && words.front() == "product";
    if (product) ++at;
    std::vector<GroupSpec> specs;
    for (int k = 0; k < (product ? 2 : 1); ++k) {
        auto spec = readSpec(words, at);
        if (auto *e = std::get_if<LibraryCommandError>(&spec)) return std::move(*e);
        specs.push_back(std::get<GroupSpec>(spec));
    }
    // For product S 3 C 2 the index has gone 1, 3, 5 and equals the size; a sixth word would be
    // reported here.
    if (at < words.size()) return commandError(LibraryCommandErrorKind::ExtraWords, words[at]);
    LibraryResult r = product ? BuildProduct(specs[0], specs[1]) : BuildNamedGroup(specs[0]);
    if (!r.ok()) {
        LibraryCommandError e = commandError(LibraryCommandErrorKind::Refused);
        e.library = r.error;
        return e;
    }
    return std::move(*r.group);
}

std::string LibraryCommandErrorText(const LibraryCommandError &error) {
    switch (error.kind) {
    case LibraryCommandErrorKind::UnknownName: {
        std::string names;
        for (const FamilyInfo &f : Families()) names += (names.empty() ? "" : ", ") + std::string(f.key);
        return "„" + error.word + "“ ist keine Gruppe der Bibliothek; bekannt sind " + names + " !";
    }
    case LibraryCommandErrorKind::MissingNumber: return "Nach „" + error.word + "“ fehlt die Zahl n !";
    case LibraryCommandErrorKind::NotANumber: return "„" + error.word + "“ ist keine Zahl für n !";
    case LibraryCommandErrorKind::ExtraWords: return "„" + error.word + "“ ist zu viel !";
    case LibraryCommandErrorKind::Refused: return LibraryErrorText(error.library);
    }
    return {};
}

}  // namespace zyk
