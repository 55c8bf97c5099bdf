/*
 * Writes groups as GAP or SymPy expressions and reads GAP's Group(...) back into a degree and
 * cycle texts. The writers work on image arrays: cyclesOf splits each into cycles and joined
 * prints the points, while the GroupText overloads first get their arrays through ReadGenerator.
 * In the other direction a GapReader walks the text once, builds one image array per generator and
 * passes them to CycleText. A syntax error at any depth of that walk is thrown as Failed and
 * caught in Read, so it reaches the caller as a GapError value.
 */
#include "library/foreign.h"

#include <algorithm>
#include <cctype>

#include "library/generatorreader.h"

namespace zyk {

namespace {

// The cycles of length 2 or more, each from its smallest point.
std::vector<std::vector<int32_t>> cyclesOf(const Images &p) {
    std::vector<std::vector<int32_t>> out;
    std::vector<bool> seen(p.size(), false);
    // Going through the starts in ascending order puts the smallest point first. For p =
    // {0,3,2,1}, s = 1 collects 1 and 3, s = 2 is fixed, and s = 3 is already seen.
    for (size_t s = 1; s < p.size(); ++s) {
        if (seen[s] || p[s] == static_cast<int32_t>(s)) continue;
        std::vector<int32_t> c{static_cast<int32_t>(s)};
        seen[s] = true;
        // The walk ends on coming back to s. The other two tests stop it on an array that is no
        // permutation; a negative image becomes a huge size_t and fails the bound.
        for (size_t q = static_cast<size_t>(p[s]); q != s && q < p.size() && !seen[q]; q = static_cast<size_t>(p[q])) {
            c.push_back(static_cast<int32_t>(q));
            seen[q] = true;
        }
        out.push_back(std::move(c));
    }
    return out;
}

// shift is added to each point: {1,2,3} with -1 and ", " gives "0, 1, 2".
std::string joined(const std::vector<int32_t> &points, int32_t shift, std::string_view separator) {
    std::string t;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) t += separator;
        t += std::to_string(points[i] + shift);
    }
    return t;
}

std::optional<std::vector<Images>> imagesOf(const GroupText &group) {
    std::vector<Images> images;
    int32_t number = 0;
    for (const std::string &g : group.generators) {
        GeneratorReading r = ReadGenerator(g, group.degree, ++number);
        // One refused generator gives up the whole group, and the reader's message is dropped.
        if (r.problem != GeneratorProblem::None) return std::nullopt;
        images.push_back(std::move(r.images));
    }
    return images;
}

// Recursive descent over the text, one character position at a time.
class GapReader {
public:
    explicit GapReader(std::string_view text) : text_(text) {}

    std::variant<GroupText, GapError> Read();

private:
    struct Failed {
        GapError error;
    };

    bool atEnd() const { return pos_ >= text_.size(); }
    // '\0' stands for the end of the text, so accept needs no end test of its own.
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    void skipBlanks() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++pos_;
    }
    // Blanks are consumed even when c does not follow, so pos_ then stands on the character an
    // error should name.
    bool accept(char c) {
        skipBlanks();
        if (peek() != c) return false;
        ++pos_;
        return true;
    }
    void expect(char c) {
        if (!accept(c)) fail(GapErrorKind::Unexpected, pos_);
    }
    [[noreturn]] void fail(GapErrorKind kind, size_t at, int64_t value = 0) const;
    // Characters, not bytes, so that a message points where the user looks.
    int32_t position(size_t at) const {
        // UTF-8 continuation bytes (10xxxxxx) are not counted: behind "ä ", which is 3 bytes but 2
        // characters, the position is 3.
        int32_t chars = 1;
        for (size_t i = 0; i < at && i < text_.size(); ++i)
            if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) ++chars;
        return chars;
    }

    void skipAssignment();
    int32_t point();
    Images permutation();

    std::string_view text_;
    size_t pos_ = 0;
};

void GapReader::fail(GapErrorKind kind, size_t at, int64_t value) const {
    GapError e;
    e.kind = kind;
    e.position = position(at);
    e.value = value;
    // Takes the whole character, with its continuation bytes. At the end of the text found stays
    // empty, and GapErrorText tells the two cases apart by that.
    if (kind == GapErrorKind::Unexpected && at < text_.size()) {
        size_t end = at + 1;
        while (end < text_.size() && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) ++end;
        e.found = std::string(text_.substr(at, end - at));
    }
    throw Failed{e};
}

// "G := " in front: a name made of letters, digits and "_".
void GapReader::skipAssignment() {
    const size_t assign = text_.find(":=");
    const size_t group = text_.find("Group");
    // A ":=" behind "Group" is no assignment in front, so nothing is consumed and Read goes on
    // from the start.
    if (assign == std::string_view::npos || (group != std::string_view::npos && group < assign)) return;
    skipBlanks();
    while (pos_ < assign && (std::isalnum(static_cast<unsigned char>(peek())) || peek() == '_')) ++pos_;
    skipBlanks();
    // Only blanks may stand between the name and ":=": "G 1 := Group(...)" fails at the 1.
    if (pos_ != assign) fail(GapErrorKind::Unexpected, pos_);
    pos_ += 2;
}

int32_t GapReader::point() {
    skipBlanks();
    const size_t start = pos_;
    int64_t v = 0;
    while (!atEnd() && peek() >= '0' && peek() <= '9') {
        // The cap keeps a long run of digits from overflowing; it lies above the degree limit, so
        // such a number still ends as PointTooLarge.
        v = std::min<int64_t>(v * 10 + (peek() - '0'), 1000000);
        ++pos_;
    }
    if (pos_ == start) fail(GapErrorKind::Unexpected, pos_);
    // Reported at start, the first digit, since pos_ is already behind the number.
    if (v == 0) fail(GapErrorKind::NotAPoint, start, v);
    if (v > kLibraryMaxDegree) fail(GapErrorKind::PointTooLarge, start, v);
    return static_cast<int32_t>(v);
}

// Cycles one after the other, as far as the next "(" goes; "()" is the identity.
Images GapReader::permutation() {
    Images p = IdentityImages(kLibraryMaxDegree);
    // Shared by all cycles of this permutation, which must therefore be disjoint: (1,2)(2,3) fails
    // at the second 2 and is not multiplied out.
    std::vector<bool> used(p.size(), false);
    expect('(');
    do {
        // continue in a do-while jumps to the condition, so after "()" the next "(" is still
        // looked for: "()(1,2)" reads as (1,2).
        if (accept(')')) continue;
        std::vector<int32_t> cycle;
        do {
            // Blanks go first, so that a repeated point is reported at its first digit and not at
            // the blank before it.
            const size_t at = (skipBlanks(), pos_);
            const int32_t q = point();
            if (used[static_cast<size_t>(q)]) fail(GapErrorKind::PointRepeated, at, q);
            used[static_cast<size_t>(q)] = true;
            cycle.push_back(q);
        } while (accept(','));
        expect(')');
        // Each point goes to its successor and the last wraps to the first: {1,2,3} sets p[1] = 2,
        // p[2] = 3, p[3] = 1. A cycle of one point maps it to itself.
        for (size_t i = 0; i < cycle.size(); ++i) p[static_cast<size_t>(cycle[i])] = cycle[(i + 1) % cycle.size()];
    } while (accept('('));
    return p;
}

std::variant<GroupText, GapError> GapReader::Read() {
    try {
        skipAssignment();
        skipBlanks();
        // pos_ is at most the text's length here, so substr cannot throw; at the end it gives an
        // empty view and the error is NoGroup.
        if (text_.substr(pos_, 5) != "Group") fail(GapErrorKind::NoGroup, pos_);
        pos_ += 5;
        expect('(');
        // Remembered because the closing "]" is required exactly when the "[" was there.
        const bool list = accept('[');
        std::vector<Images> gens;
        do {
            skipBlanks();
            // Tested before the next generator is read, so the error points at the first one too
            // many.
            if (gens.size() == static_cast<size_t>(kLibraryMaxGenerators)) fail(GapErrorKind::TooManyGenerators, pos_);
            gens.push_back(permutation());
        } while (accept(','));
        if (list) expect(']');
        expect(')');
        accept(';');
        skipBlanks();
        if (!atEnd()) fail(GapErrorKind::TrailingText, pos_);

        GroupText g;
        // The degree is the largest point that some generator moves, and 1 when all are the
        // identity: Group((1,2),(1,2,3)) gives 3.
        g.degree = 1;
        for (const Images &p : gens)
            for (size_t q = 1; q < p.size(); ++q)
                if (p[q] != static_cast<int32_t>(q)) g.degree = std::max(g.degree, static_cast<int32_t>(q));
        for (Images &p : gens) {
            // Points above the degree are fixed by every generator, so cutting their slots off
            // leaves no image outside the array.
            p.resize(static_cast<size_t>(g.degree) + 1);
            g.generators.push_back(CycleText(p));
        }
        return g;
    } catch (const Failed &f) {
        return f.error;
    }
}

}  // namespace

std::string GapGroupText(const std::vector<Images> &generators) {
    std::string t = "Group(";
    for (size_t i = 0; i < generators.size(); ++i) {
        if (i > 0) t += ',';
        const auto cycles = cyclesOf(generators[i]);
        // The identity has no cycles to print and needs its own "()": (1 2) and the identity give
        // "Group((1,2),())".
        if (cycles.empty()) t += "()";
        for (const auto &c : cycles) {
            t += '(';
            t += joined(c, 0, ",");
            t += ')';
        }
    }
    // GAP wants at least one generator.
    if (generators.empty()) t += "()";
    return t + ")";
}

std::string SymPyGroupText(const std::vector<Images> &generators, int32_t degree) {
    const std::string size = std::to_string(degree);
    std::string t = "PermutationGroup([";
    // The identity as a plain image list from 0, whose length carries the degree: for degree 3
    // "Permutation([0, 1, 2])".
    auto identity = [&] {
        std::vector<int32_t> points(static_cast<size_t>(degree));
        for (int32_t p = 0; p < degree; ++p) points[static_cast<size_t>(p)] = p;
        std::string p = "Permutation([";
        p += joined(points, 0, ", ");
        return p + "])";
    };
    for (size_t i = 0; i < generators.size(); ++i) {
        if (i > 0) t += ", ";
        const auto cycles = cyclesOf(generators[i]);
        if (cycles.empty()) {
            t += identity();
            continue;
        }
        t += "Permutation([";
        for (size_t c = 0; c < cycles.size(); ++c) {
            t += c > 0 ? ", [" : "[";
            t += joined(cycles[c], -1, ", ");
            t += ']';
        }
        // Without size SymPy would take the degree from the largest point written. For degree 4,
        // (1 2) becomes "Permutation([[0, 1]], size=4)" and keeps its two fixed points.
        t += "], size=" + size + ")";
    }
    if (generators.empty()) t += identity();
    return t + "])";
}

std::optional<std::string> GapGroupText(const GroupText &group) {
    const auto images = imagesOf(group);
    if (!images) return std::nullopt;
    return GapGroupText(*images);
}

std::optional<std::string> SymPyGroupText(const GroupText &group) {
    const auto images = imagesOf(group);
    if (!images) return std::nullopt;
    return SymPyGroupText(*images, group.degree);
}

// A reader serves for one text only, as its position is not reset.
std::variant<GroupText, GapError> ParseGapGroup(std::string_view text) { return GapReader(text).Read(); }

std::string GapErrorText(const GapError &error) {
    const std::string at = "Zeichen " + std::to_string(error.position) + ": ";
    const std::string example = "„Group((1,2),(1,2,3))“";
    const std::string value = std::to_string(error.value);
    switch (error.kind) {
    case GapErrorKind::NoGroup:
        return at + "Hier steht keine Gruppe in GAP-Schreibweise;\rerwartet wird etwa " + example + " !";
    case GapErrorKind::Unexpected:
        if (error.found.empty()) return at + "Der Text endet, bevor die Gruppe vollständig ist !";
        return at + "„" + error.found + "“ ist hier nicht lesbar;\rerwartet wird eine Gruppe wie " + example + " !";
    case GapErrorKind::NotAPoint: return at + "Die Punkte beginnen bei 1, der Punkt 0 ist nicht möglich !";
    case GapErrorKind::PointTooLarge:
        return at + "Der Punkt " + value + " ist größer als " + std::to_string(kLibraryMaxDegree) +
               ";\rder Grad darf höchstens " + std::to_string(kLibraryMaxDegree) + " sein !";
    case GapErrorKind::PointRepeated: return at + "Der Punkt " + value + " steht zweimal in einer Permutation !";
    case GapErrorKind::TooManyGenerators:
        return at + "Mehr als " + std::to_string(kLibraryMaxGenerators) + " Erzeugende sind nicht möglich !";
    case GapErrorKind::TrailingText: return at + "Hinter der Gruppe steht noch weiterer Text !";
    }
    // Every kind returns above; this is for a value outside the enumeration.
    return {};
}

}  // namespace zyk
