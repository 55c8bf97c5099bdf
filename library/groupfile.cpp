/*
 * Converts between the bytes of a group file and a GroupText, and words the errors. ParseGroupFile
 * tests size and encoding before it looks at lines, then expects header, optional name, degree and
 * generators in that order, and stops at the first error. Each generator line passes through
 * readGeneratorLine, which needs the degree and so can run only after it is known. Lines are
 * handled as views into the caller's bytes; whatever goes into a result is copied into a string.
 */
#include "library/groupfile.h"

#include <algorithm>
#include <vector>

#include "library/generatorreader.h"
#include "notation/commanotation.h"

namespace zyk {

namespace {

// The header up to the version number; the blank at the end belongs to it.
constexpr std::string_view kHeaderStem = "# Zyklomat-Gruppe ";
constexpr std::string_view kNameKey = "Name:";
constexpr std::string_view kDegreeKey = "Grad:";

// Offset of the first byte that does not belong to well-formed UTF-8
// (no overlong forms, no surrogates, nothing above U+10FFFF), or npos.
size_t firstBadUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t len = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
        // C0 and C1 are left out as lead bytes, since they could only begin overlong forms.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            // E0 A0 begins at U+0800, the first character that needs three bytes; ED 9F ends at
            // U+D7FF, just below the surrogates.
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            // F0 90 begins at U+10000, the first character that needs four bytes; F4 8F ends at
            // U+10FFFF.
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return i;
        }
        // A sequence cut off by the end of the text counts as bad from its lead byte. The test
        // also keeps the loop below inside the text.
        if (i + len > s.size()) return i;
        for (size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) return i;
        }
        i += len;
    }
    return std::string_view::npos;
}

// The result is a view into s, so it lives no longer than the text behind it.
std::string_view trim(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// A line break at the very end adds no empty line: "a\n\nb\n" gives "a", "" and "b". Empty lines
// inside are kept, because line numbers are counted from the index.
std::vector<std::string_view> splitLines(std::string_view s) {
    std::vector<std::string_view> lines;
    while (!s.empty()) {
        const size_t nl = s.find('\n');
        std::string_view line = s.substr(0, nl);
        // Takes the "\r" of a Windows line end, which trim would leave in place.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (nl == std::string_view::npos) break;
        s.remove_prefix(nl + 1);
    }
    return lines;
}

// 1..99 written in plain digits, or 0.
int32_t degreeValue(std::string_view s) {
    // The length is tested before the value, so "100" and "007" are refused while "05" is 5. "0"
    // also gives 0, so one test for 0 covers every bad degree.
    if (s.empty() || s.size() > 2) return 0;
    int32_t v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    return v;
}

// The largest number written in the text, capped so that long digit runs stay small.
int64_t largestPoint(std::string_view s) {
    // current is -1 outside a run of digits. In "(1 2)(30 4)" the runs 1, 2, 30 and 4 end one by
    // one and 30 remains; a text without digits gives 0.
    int64_t largest = 0, current = -1;
    for (const char c : s) {
        if (c >= '0' && c <= '9') {
            current = std::min<int64_t>((current < 0 ? 0 : current) * 10 + (c - '0'), 1000000);
        } else {
            largest = std::max(largest, current);
            current = -1;
        }
    }
    // A run that reaches the end of the text has not been compared yet.
    return std::max(largest, current);
}

GroupFileError fileError(GroupFileErrorKind kind, size_t line, std::string_view detail = {}) {
    GroupFileError e;
    e.kind = kind;
    e.line = static_cast<int32_t>(line);
    e.detail = std::string(detail);
    return e;
}

// What a generator line holds, read as task 1 reads a typed generator.
std::variant<std::string, GroupFileError> readGeneratorLine(std::string_view line, size_t lineNo, int32_t degree,
                                                            int32_t number) {
    // front needs a line that is not empty; ParseGroupFile skips empty ones before the call.
    if (line.front() != '(') return fileError(GroupFileErrorKind::NotAGenerator, lineNo, line);
    const std::string text = RewriteCommaNotation(line);
    const int64_t point = largestPoint(text);
    // Tested ahead of the reader, so that the error can carry the point and the degree as numbers.
    if (point > degree) {
        GroupFileError e = fileError(GroupFileErrorKind::PointAboveDegree, lineNo, line);
        e.value = point;
        e.degree = degree;
        return e;
    }
    const GeneratorReading reading = ReadGenerator(text, degree, number);
    switch (reading.problem) {
    // The rewritten text is returned, not the line as typed, so the stored generator is the one
    // the reader accepted.
    case GeneratorProblem::None: return text;
    case GeneratorProblem::UnpairedBrackets: return fileError(GroupFileErrorKind::UnpairedBrackets, lineNo, line);
    case GeneratorProblem::NoNumber: return fileError(GroupFileErrorKind::NoNumber, lineNo, line);
    case GeneratorProblem::Refused: return fileError(GroupFileErrorKind::GeneratorRefused, lineNo, reading.message);
    }
    return text;
}

// A line quoted in a message, shortened when it is long.
std::string quoted(const std::string &text) {
    // Counted in bytes. If byte 60 is the second byte of an "ä", the cut moves back to 59 and the
    // letter is left out whole.
    constexpr size_t kMost = 60;
    if (text.size() <= kMost) return "„" + text + "“";
    size_t cut = kMost;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return "„" + text.substr(0, cut) + " …“";
}

}  // namespace

std::variant<GroupText, GroupFileError> ParseGroupFile(std::string_view bytes) {
    if (static_cast<int64_t>(bytes.size()) > kGroupFileMaxBytes) {
        GroupFileError e = fileError(GroupFileErrorKind::TooLarge, 0);
        e.value = static_cast<int64_t>(bytes.size());
        return e;
    }
    if (const size_t bad = firstBadUtf8(bytes); bad != std::string_view::npos) {
        const std::string_view before = bytes.substr(0, bad);
        return fileError(GroupFileErrorKind::NotUtf8,
                         static_cast<size_t>(std::count(before.begin(), before.end(), '\n')) + 1);
    }
    // A byte order mark is valid UTF-8 and passes the test above, but it would make the header
    // comparison fail.
    if (startsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);

    const std::vector<std::string_view> lines = splitLines(bytes);
    const std::string_view first = lines.empty() ? std::string_view() : trim(lines.front());
    if (first != kGroupFileHeader) {
        // "# Zyklomat-Gruppe 2" has the right stem and is reported as another version; anything
        // else is no group file.
        if (startsWith(first, kHeaderStem)) return fileError(GroupFileErrorKind::UnknownVersion, 1, first);
        return fileError(GroupFileErrorKind::NotAGroupFile, 1);
    }

    GroupText group;
    for (size_t i = 1; i < lines.size(); ++i) {
        const size_t lineNo = i + 1;
        const std::string_view line = trim(lines[i]);
        if (line.empty() || line.front() == '#') continue;
        // A degree of 0 means that the "Grad:" line is still to come. Only until then is "Name:"
        // understood, and a second name replaces the first; after it every line must be a
        // generator.
        if (group.degree == 0) {
            if (startsWith(line, kNameKey)) {
                group.name = std::string(trim(line.substr(kNameKey.size())));
                continue;
            }
            if (!startsWith(line, kDegreeKey)) return fileError(GroupFileErrorKind::MissingDegree, lineNo, line);
            const std::string_view value = trim(line.substr(kDegreeKey.size()));
            group.degree = degreeValue(value);
            if (group.degree == 0) return fileError(GroupFileErrorKind::BadDegree, lineNo, value);
            continue;
        }
        // Counts generators, not lines, so comments and empty lines between them do not shift the
        // number in the reader's messages.
        const int32_t number = static_cast<int32_t>(group.generators.size()) + 1;
        if (number > kLibraryMaxGenerators) return fileError(GroupFileErrorKind::TooManyGenerators, lineNo);
        auto read = readGeneratorLine(line, lineNo, group.degree, number);
        if (auto *error = std::get_if<GroupFileError>(&read)) return std::move(*error);
        group.generators.push_back(std::move(std::get<std::string>(read)));
    }
    // Reported at the last line and without detail, which GroupFileErrorText takes as the sign
    // that the file ended.
    if (group.degree == 0) return fileError(GroupFileErrorKind::MissingDegree, lines.size());
    return group;
}

std::string FormatGroupFile(const GroupText &group) {
    std::string text(kGroupFileHeader);
    text += '\n';
    std::string name = group.name;
    // A line break would split the name, and the reader would take the rest for a line of its own.
    for (char &c : name)
        if (c == '\n' || c == '\r') c = ' ';
    // Trimmed as the reader trims it, so a name of blanks alone gets no line.
    if (!trim(name).empty()) text += std::string(kNameKey) + " " + std::string(trim(name)) + "\n";
    text += std::string(kDegreeKey) + " " + std::to_string(group.degree) + "\n";
    // Generators are written as they stand, without a check.
    for (const std::string &g : group.generators) text += g + "\n";
    return text;
}

std::string GroupFileErrorText(const GroupFileError &error) {
    const std::string at = "Zeile " + std::to_string(error.line) + ": ";
    const std::string line = quoted(error.detail);
    switch (error.kind) {
    case GroupFileErrorKind::TooLarge:
        return "Die Datei ist zu groß (" + std::to_string(error.value) +
               " Bytes);\reine Gruppendatei darf höchstens 1 MB groß sein !";
    case GroupFileErrorKind::NotUtf8:
        return at + "Der Text ist kein UTF-8;\reine Gruppendatei muss als UTF-8 gespeichert sein !";
    case GroupFileErrorKind::NotAGroupFile:
        return at + "Die Datei ist keine Zyklomat-Gruppe;\rihre erste Zeile muss „" + std::string(kGroupFileHeader) +
               "“ lauten !";
    case GroupFileErrorKind::UnknownVersion:
        return at + "Die Datei hat das Format " + line + ";\rgelesen wird nur „" + std::string(kGroupFileHeader) +
               "“ !";
    case GroupFileErrorKind::MissingDegree:
        // With detail, a different line stood where the degree was expected; without it, the file
        // ended.
        if (error.detail.empty()) return at + "Die Datei endet, ohne den Grad zu nennen (etwa „Grad: 5“) !";
        return at + line + " steht, wo der Grad stehen muss (etwa „Grad: 5“) !";
    case GroupFileErrorKind::BadDegree:
        return at + "Der Grad " + line + " ist keine Zahl von 1 bis " + std::to_string(kLibraryMaxDegree) + " !";
    case GroupFileErrorKind::NotAGenerator:
        return at + line + " ist keine Erzeugende in Zyklenschreibweise wie „(1 2 3)(4 5)“ !";
    case GroupFileErrorKind::UnpairedBrackets: return at + "In " + line + " sind die Klammern nicht gepaart !";
    case GroupFileErrorKind::NoNumber: return at + "In " + line + " beginnt ein Zyklus nicht mit einer Zahl !";
    case GroupFileErrorKind::PointAboveDegree:
        return at + "Der Punkt " + std::to_string(error.value) + " ist größer als der Grad " +
               std::to_string(error.degree) + " !";
    // detail is the reader's whole message here, so it is neither quoted nor shortened.
    case GroupFileErrorKind::GeneratorRefused: return at + error.detail;
    case GroupFileErrorKind::TooManyGenerators:
        return at + "Mehr als " + std::to_string(kLibraryMaxGenerators) + " Erzeugende sind nicht möglich !";
    }
    // Every kind returns above; this is for a value outside the enumeration.
    return {};
}

}  // namespace zyk
