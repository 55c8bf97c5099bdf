/*
 * Parses a typed group presentation, or a comma-separated list of words, into freely reduced words
 * by recursive descent, and phrases a fault as a German message. The text is first decoded to code
 * points, so that positions count characters. One Reader holds the cursor, the generator names and
 * the nesting depth for a single read. The names must be known before the first relator, because a
 * letter is resolved against them as soon as it is met. Relators calls ReadWord, which goes
 * through ReadFactor to ReadPrimary and from there back to ReadWord for brackets. A fault in that
 * recursion is thrown and becomes the error field at the entry points.
 */
#include "presentation/reader.h"

#include <algorithm>
#include <set>

namespace zyk {

namespace {

// Bounds the recursion through ReadPrimary: 200 open brackets are accepted and the 201st is
// refused, whatever the length of the text.
constexpr int32_t kMaxNesting = 200;

// Malformed UTF-8 does not fail here. It becomes U+FFFD, which takes one position and matches
// nothing in the grammar, so the parser reports it like another unexpected character.
std::u32string Decode(std::string_view s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length: 0xE2, which begins '⟨', has 14 in its upper
        // four bits, so n = 3. A stray continuation byte such as 0x80 gives 0.
        size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1f) : n == 3 ? (b & 0x0f) : (b & 0x07);
        // The length is tested before the inner loop, which would otherwise read past the end when
        // the text stops inside a sequence.
        if (n == 0 || i + n > s.size()) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        bool good = true;
        for (size_t k = 1; k < n; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            good = good && (t >> 6) == 2;
            c = (c << 6) | (t & 0x3f);
        }
        out.push_back(good ? c : 0xfffd);
        // After a bad sequence only one byte is skipped, so a good character behind it survives:
        // 0xC3 followed by 'a' gives U+FFFD and then 'a'.
        i += good ? n : 1;
    }
    return out;
}

// Turns one code point back into UTF-8 for the error's found text: U+27E9 becomes E2 9F A9.
std::string Encode(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xc0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xe0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        s += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        s += static_cast<char>(0xf0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        s += static_cast<char>(0x80 | (c & 0x3f));
    }
    return s;
}

bool IsLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Admits ASCII only; Name relies on this when it narrows a code point to char.
bool IsNameChar(char32_t c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xa0; }
// Gives -1 for anything else, which ends the digit loops. A table is needed because ¹, ² and ³ do
// not lie next to the other superscripts in Unicode.
int SuperDigit(char32_t c) {
    switch (c) {
    case U'⁰': return 0;
    case U'¹': return 1;
    case U'²': return 2;
    case U'³': return 3;
    case U'⁴': return 4;
    case U'⁵': return 5;
    case U'⁶': return 6;
    case U'⁷': return 7;
    case U'⁸': return 8;
    case U'⁹': return 9;
    default: return -1;
    }
}
bool IsOpen(char32_t c) { return c == '<' || c == U'⟨'; }
bool IsClose(char32_t c) { return c == '>' || c == U'⟩'; }

// Appends v to w, cancelling across the join.
void Append(Word &w, const Word &v) {
    // With w = ab and v = b⁻¹a⁻¹c, the first two letters pop b and a, and c remains. A reduced w
    // stays reduced whatever v is. The two must be different objects, since w changes while v is
    // walked.
    for (const Letter x : v) {
        if (!w.empty() && w.back() == Inverse(x))
            w.pop_back();
        else
            w.push_back(x);
    }
}

// Carries the error from the recursion up to Whole or Words, where it is caught.
struct Failure {
    PresentationError error;
};

class Reader {
public:
    explicit Reader(std::string_view text) : s_(Decode(text)) {}

    PresentationRead Whole() {
        PresentationRead out;
        try {
            out.presentation = ReadWhole();
        } catch (const Failure &f) {
            out.error = f.error;
        }
        return out;
    }

    // Reads words in names supplied by the caller instead of declared in the text. A word that
    // reduces to nothing, such as "1" or "a a^-1", is accepted but left out, so the result can
    // hold fewer words than were typed.
    WordsRead Words(const std::vector<std::string> &names) {
        WordsRead out;
        try {
            names_ = names;
            std::vector<Word> words;
            SkipSpace();
            if (!AtEnd()) {
                for (;;) {
                    const size_t start = p_;
                    if (AtEnd() || Peek() == ',') Fail(PresentationFault::EmptyRelator, start, "");
                    Word w = ReadWord();
                    if (!w.empty()) words.push_back(std::move(w));
                    SkipSpace();
                    if (AtEnd()) break;
                    if (Peek() != ',') Expected("',' oder das Ende");
                    ++p_;
                    SkipSpace();
                    if (AtEnd() || Peek() == ',') Fail(PresentationFault::EmptyRelator, p_ - 1, "");
                }
            }
            // Assigned only once the whole list has been read; a fault on the way leaves words
            // unset and ok() false.
            out.words = std::move(words);
        } catch (const Failure &f) {
            out.error = f.error;
        }
        return out;
    }

private:
    bool AtEnd() const { return p_ >= s_.size(); }
    // The 0 at the end equals no character of the grammar, so comparisons such as Peek() == ','
    // and the loops built on them need no end test of their own. Negated tests do need one.
    char32_t Peek() const { return AtEnd() ? 0 : s_[p_]; }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(s_[p_])) ++p_;
    }

    [[noreturn]] void Fail(PresentationFault fault, size_t at, std::string expected) const {
        PresentationError e;
        e.fault = fault;
        // Positions inside the reader count from 0, in the error from 1. Clamping puts a fault at
        // the end of "abc" at position 4.
        e.position = static_cast<int32_t>(std::min<size_t>(at, s_.size()) + 1);
        // At the end found stays empty, which PresentationMessage takes as the sign that the text
        // stopped too early.
        if (at < s_.size()) e.found = Encode(s_[at]);
        e.expected = std::move(expected);
        throw Failure{e};
    }
    [[noreturn]] void Expected(std::string what) const { Fail(PresentationFault::Expected, p_, std::move(what)); }

    std::string Name() {
        std::string n;
        while (!AtEnd() && IsNameChar(Peek())) n += static_cast<char>(s_[p_++]);
        return n;
    }

    // Reads in a fixed order: optional opening bracket, declared names, '|', relators, closing
    // bracket. The brackets may be absent, but an opening one obliges a closing one and the
    // reverse. '<' and '⟨' count as the same, so "<a | a^2⟩" is accepted.
    zyk::Presentation ReadWhole() {
        SkipSpace();
        const bool bracketed = !AtEnd() && IsOpen(Peek());
        const size_t open = p_;
        if (bracketed) ++p_;
        SkipSpace();
        std::vector<size_t> namePlaces;
        if (!AtEnd() && IsLetter(Peek())) {
            for (;;) {
                const size_t at = p_;
                const std::string n = Name();
                if (std::find(names_.begin(), names_.end(), n) != names_.end())
                    Fail(PresentationFault::NameTwice, at, "");
                // Tested before the name is added, so 26 names pass and the 27th fails at its own
                // place.
                if (static_cast<int32_t>(names_.size()) == kMaxGenerators)
                    Fail(PresentationFault::TooManyGenerators, at, "");
                names_.push_back(n);
                SkipSpace();
                if (Peek() != ',') break;
                ++p_;
                SkipSpace();
                if (AtEnd() || !IsLetter(Peek())) Expected("ein Erzeuger (ein Buchstabe)");
            }
        }
        const bool declared = !names_.empty();
        std::vector<Word> relators;
        if (Peek() == '|') {
            ++p_;
            // Has to run before Relators, since Generator can only find letters that are already
            // in names_.
            if (!declared) ImpliedNames();
            SkipSpace();
            // Nothing after '|' is allowed: "⟨a | ⟩" has one generator and no relators.
            if (!AtEnd() && !IsClose(Peek())) relators = Relators();
        } else if (!AtEnd() && !IsClose(Peek())) {
            // Without '|' only a closing bracket or the end may follow, so "<a, b>" is read as two
            // generators with no relators.
            Expected(declared ? "',' oder '|'" : "ein Erzeuger oder '|'");
        }
        SkipSpace();
        if (bracketed) {
            if (AtEnd()) Fail(PresentationFault::Unclosed, open, "");
            if (!IsClose(Peek())) Expected("',' oder '⟩'");
            ++p_;
        } else if (!AtEnd() && IsClose(Peek())) {
            Fail(PresentationFault::UnmatchedClose, p_, "");
        }
        SkipSpace();
        if (!AtEnd()) Expected("nichts mehr nach '⟩'");
        return {names_, std::move(relators)};
    }

    // Without declared generators, each letter of the relators is one.
    void ImpliedNames() {
        std::set<char32_t> letters;
        // Looks ahead over the whole remaining text without moving p_, because a generator's
        // number depends on all letters present. The set sorts by character code, so capitals come
        // first: "b^2, A^3" gives A, then b.
        for (size_t i = p_; i < s_.size(); ++i)
            if (IsLetter(s_[i])) letters.insert(s_[i]);
        size_t count = 0;
        for (const char32_t c : letters) {
            if (++count > static_cast<size_t>(kMaxGenerators)) {
                // Finds the first place of the letter that exceeds the limit. The search succeeds,
                // since c was collected from this same range. It is the 27th letter in sorted
                // order, not necessarily the 27th to appear.
                for (size_t i = p_; i < s_.size(); ++i)
                    if (s_[i] == c) Fail(PresentationFault::TooManyGenerators, i, "");
            }
            names_.push_back(std::string(1, static_cast<char>(c)));
        }
        // A single letter each: "ab" is a times b.
        singleLetters_ = true;
    }

    // Splits at commas, and each piece at '=' into a chain of words that are all equal. A chain
    // gives one relator fewer than it has words, except that a single word is itself a relator.
    std::vector<Word> Relators() {
        std::vector<Word> relators;
        for (;;) {
            std::vector<Word> chain;
            SkipSpace();
            if (AtEnd() || Peek() == ',' || IsClose(Peek())) Fail(PresentationFault::EmptyRelator, lastComma_, "");
            chain.push_back(ReadWord());
            SkipSpace();
            while (Peek() == '=') {
                ++p_;
                SkipSpace();
                if (AtEnd() || Peek() == ',' || IsClose(Peek()) || Peek() == '=') Expected("ein Wort nach '='");
                chain.push_back(ReadWord());
                SkipSpace();
            }
            // The test is for an empty word, not for the character '1', so a last part that
            // cancels to nothing counts as well. With a^4 = b^2 = 1 the relators are a^4 and b^2.
            if (chain.size() > 1 && chain.back().empty()) {
                // u = v = 1: each part is a relator
                for (size_t i = 0; i + 1 < chain.size(); ++i) relators.push_back(chain[i]);
            } else if (chain.size() == 1) {
                relators.push_back(chain[0]);
            } else {
                // Only neighbours are compared, which suffices because equality carries along the
                // chain: a^4 = b^2 = (ab)^2 gives a^4 b^-2 and b^2 (ab)^-2.
                for (size_t i = 0; i + 1 < chain.size(); ++i) {
                    Word r = chain[i];
                    Append(r, InverseWord(chain[i + 1]));
                    relators.push_back(std::move(r));
                }
            }
            if (Peek() != ',') break;
            // Keeps the comma's own place, so that in "a,,b" the missing relator is reported at
            // the first comma.
            lastComma_ = p_++;
        }
        // Relators that cancel completely, like "a a^-1" or u = u, say nothing about the group and
        // are dropped.
        std::erase_if(relators, [](const Word &w) { return w.empty(); });
        // ReadWord stops quietly at a bracket it did not open, as in "ab)"; here that becomes a
        // fault of its own instead of a general "expected" one.
        if (!AtEnd() && Peek() == ')') Fail(PresentationFault::UnmatchedClose, p_, "");
        if (!AtEnd() && Peek() == ']') Fail(PresentationFault::UnmatchedClose, p_, "");
        return relators;
    }

    bool StartsFactor() const {
        const char32_t c = Peek();
        return IsLetter(c) || c == '(' || c == '[' || c == '1';
    }

    // Factors side by side, or with * or · between them.
    Word ReadWord() {
        const size_t start = p_;
        Word w;
        SkipSpace();
        if (!StartsFactor()) {
            if (Peek() == ')' || Peek() == ']') Fail(PresentationFault::UnmatchedClose, p_, "");
            Expected("ein Erzeuger, '1', '(' oder '['");
        }
        for (;;) {
            const Word f = ReadFactor();
            // Adds the lengths before cancelling, so a product may be refused although its reduced
            // form would fit. It also means that every word returned here is within the limit.
            if (static_cast<int64_t>(w.size() + f.size()) > kMaxRelatorLength)
                Fail(PresentationFault::TooLong, start, "");
            Append(w, f);
            SkipSpace();
            if (Peek() == '*' || Peek() == U'·') {
                ++p_;
                SkipSpace();
                if (!StartsFactor()) Expected("ein Erzeuger, '1', '(' oder '['");
                continue;
            }
            if (!StartsFactor()) break;
        }
        return w;
    }

    // Applies exponents from left to right, each to the result so far: a^b^2 first becomes b⁻¹ab,
    // then its square b⁻¹a²b. A conjugating exponent is one primary only, so a^bc is (b⁻¹ab)c.
    Word ReadFactor() {
        const size_t start = p_;
        Word w = ReadPrimary();
        for (;;) {
            if (Peek() == '^') {
                const size_t at = p_++;
                SkipSpace();
                if (IsDigit(Peek()) || Peek() == '-' || Peek() == '+' || Peek() == U'−') {
                    w = Power(w, ReadInteger(), start);
                } else if (Peek() == '(' && IntegerInBrackets()) {
                    ++p_;
                    SkipSpace();
                    const int64_t k = ReadInteger();
                    SkipSpace();
                    if (Peek() != ')') Expected("')'");
                    ++p_;
                    w = Power(w, k, start);
                } else if (IsLetter(Peek()) || Peek() == '(' || Peek() == '[') {
                    // a^b = b⁻¹ab
                    const Word b = ReadPrimary();
                    // The conjugate takes b twice and w once, counted before cancelling.
                    if (static_cast<int64_t>(w.size() + 2 * b.size()) > kMaxRelatorLength)
                        Fail(PresentationFault::TooLong, start, "");
                    Word c = InverseWord(b);
                    Append(c, w);
                    Append(c, b);
                    w = std::move(c);
                } else {
                    (void)at;
                    Expected("ein Exponent (ganze Zahl) oder ein Erzeuger nach '^'");
                }
            } else if (Peek() == U'⁻' || Peek() == U'⁺' || SuperDigit(Peek()) >= 0) {
                const size_t at = p_;
                const bool negative = Peek() == U'⁻';
                if (Peek() == U'⁻' || Peek() == U'⁺') ++p_;
                if (SuperDigit(Peek()) < 0) Expected("eine hochgestellte Ziffer");
                int64_t k = 0;
                while (SuperDigit(Peek()) >= 0) {
                    k = k * 10 + SuperDigit(Peek());
                    // Checked after each digit, so k stays small enough that the next
                    // multiplication by 10 cannot overflow, however many digits are typed.
                    if (k > kMaxExponent) Fail(PresentationFault::ExponentTooLarge, at, "");
                    ++p_;
                }
                w = Power(w, negative ? -k : k, start);
            } else {
                return w;
            }
        }
    }

    // After "^(": a signed integer and ")" follow.
    bool IntegerInBrackets() const {
        size_t i = p_ + 1;
        while (i < s_.size() && IsSpace(s_[i])) ++i;
        return i < s_.size() && (IsDigit(s_[i]) || s_[i] == '-' || s_[i] == '+' || s_[i] == U'−');
    }

    int64_t ReadInteger() {
        const size_t at = p_;
        bool negative = false;
        if (Peek() == '-' || Peek() == '+' || Peek() == U'−') {
            // Both the ASCII hyphen and the typographic minus sign negate; spaces may stand
            // between sign and digits.
            negative = Peek() != '+';
            ++p_;
            SkipSpace();
        }
        if (!IsDigit(Peek())) Expected("eine ganze Zahl");
        int64_t k = 0;
        while (IsDigit(Peek())) {
            k = k * 10 + static_cast<int64_t>(Peek() - '0');
            if (k > kMaxExponent) Fail(PresentationFault::ExponentTooLarge, at, "");
            ++p_;
        }
        return negative ? -k : k;
    }

    // Exponent 0 gives the empty word, a negative one repeats the inverse. The limit applies to
    // the uncancelled length: (aba⁻¹)^3 counts as 9 letters, though Append leaves the 5 letters
    // ab³a⁻¹. The product fits in 64 bits, as both factors are at most a million.
    Word Power(const Word &w, int64_t k, size_t start) const {
        const int64_t n = k < 0 ? -k : k;
        if (static_cast<int64_t>(w.size()) * n > kMaxRelatorLength) Fail(PresentationFault::TooLong, start, "");
        const Word base = k < 0 ? InverseWord(w) : w;
        Word r;
        for (int64_t i = 0; i < n; ++i) Append(r, base);
        return r;
    }

    // Counts one open bracket for as long as the object lives, so the count also drops on each
    // return and when a fault is thrown.
    struct Depth {
        explicit Depth(int32_t &d) : d_(d) { ++d_; }
        ~Depth() { --d_; }
        Depth(const Depth &) = delete;
        Depth &operator=(const Depth &) = delete;
        int32_t &d_;
    };

    Word ReadPrimary() {
        SkipSpace();
        const size_t at = p_;
        const char32_t c = Peek();
        if (c == '1') {
            ++p_;
            // '1' is the identity, not the start of a number: "12" is refused here, while "1a" is
            // read as a.
            if (IsDigit(Peek())) Fail(PresentationFault::Expected, at, "ein Erzeuger, '1', '(' oder '['");
            return {};
        }
        if (IsLetter(c)) return Generator();
        if (c == '(' || c == '[') {
            const Depth depth(nesting_);
            if (nesting_ > kMaxNesting) Fail(PresentationFault::TooDeep, at, "");
            ++p_;
            if (c == '(') {
                SkipSpace();
                if (Peek() == ')') Expected("ein Wort in den Klammern");
                Word w = ReadWord();
                SkipSpace();
                Close(at, ')');
                return w;
            }
            // [u, v, w] = [[u, v], w]
            Word w = ReadWord();
            SkipSpace();
            // A square bracket needs at least two parts, so "[a]" is a fault. If the text or the
            // relator part ends here, the blame goes to the opening bracket instead.
            if (Peek() != ',') {
                if (AtEnd() || IsClose(Peek()) || Peek() == '|') Fail(PresentationFault::Unclosed, at, "");
                Expected("',' zwischen den Teilen des Kommutators");
            }
            // Folds from the left: for [a,b,c], w is a, then a⁻¹b⁻¹ab, and that word is combined
            // with c. Each round at least needs room for twice both lengths, here 2·(4+1) = 10
            // letters.
            while (Peek() == ',') {
                ++p_;
                const Word v = ReadWord();
                if (static_cast<int64_t>(2 * (w.size() + v.size())) > kMaxRelatorLength)
                    Fail(PresentationFault::TooLong, at, "");
                Word k = InverseWord(w);
                Append(k, InverseWord(v));
                Append(k, w);
                Append(k, v);
                w = std::move(k);
                SkipSpace();
            }
            Close(at, ']');
            return w;
        }
        if (c == ')' || c == ']') Fail(PresentationFault::UnmatchedClose, p_, "");
        Expected("ein Erzeuger, '1', '(' oder '['");
    }

    // Chooses the most helpful fault when the bracket is missing: in "(ab]" the ']' closes
    // nothing, in "(ab, c" the '(' is left open, and in other cases the closing bracket is named
    // as expected.
    void Close(size_t open, char32_t bracket) {
        if (Peek() == bracket) {
            ++p_;
            return;
        }
        if (Peek() == ')' || Peek() == ']') Fail(PresentationFault::UnmatchedClose, p_, "");
        if (AtEnd() || IsClose(Peek()) || Peek() == ',' || Peek() == '|' || Peek() == '=')
            Fail(PresentationFault::Unclosed, open, "");
        Expected(bracket == ')' ? "')'" : "']'");
    }

    // The longest declared name that stands here.
    Word Generator() {
        const size_t at = p_;
        if (singleLetters_) {
            const auto it = std::find(names_.begin(), names_.end(), std::string(1, static_cast<char>(Peek())));
            if (it == names_.end()) Fail(PresentationFault::UnknownLetter, at, "");
            ++p_;
            return {GeneratorLetter(static_cast<int32_t>(it - names_.begin()))};
        }
        size_t best = 0;
        int32_t which = -1;
        for (size_t g = 0; g < names_.size(); ++g) {
            const std::string &n = names_[g];
            // Only a strictly longer name can replace the best so far, and one that would run past
            // the end is skipped before its letters are compared. With x and x1 declared, "x1" is
            // the generator x1; with x alone it is x times 1.
            if (n.size() <= best || at + n.size() > s_.size()) continue;
            bool match = true;
            for (size_t k = 0; k < n.size() && match; ++k) match = s_[at + k] == static_cast<char32_t>(n[k]);
            if (match) {
                best = n.size();
                which = static_cast<int32_t>(g);
            }
        }
        if (which < 0) Fail(PresentationFault::UnknownLetter, at, "");
        p_ += best;
        return {GeneratorLetter(which)};
    }

    std::u32string s_;
    // Index into s_ of the next unread character; the look-ahead functions leave it alone.
    size_t p_ = 0;
    // A generator's index here is the number its letters carry, so the order must not change once
    // a relator has been read.
    std::vector<std::string> names_;
    bool singleLetters_ = false;
    size_t lastComma_ = 0;
    int32_t nesting_ = 0;
};

}  // namespace

// A fresh Reader per call, because cursor and names are used up by one read.
PresentationRead ReadPresentation(std::string_view text) { return Reader(text).Whole(); }

WordsRead ReadWords(std::string_view text, const std::vector<std::string> &generators) {
    return Reader(text).Words(generators);
}

// Only the Expected case uses the expected text; the others name the place, the character found or
// the limit that was passed.
std::string PresentationMessage(const PresentationError &error) {
    const std::string at = std::to_string(error.position);
    const std::string found = error.found.empty() ? "" : "'" + error.found + "'";
    switch (error.fault) {
    case PresentationFault::Expected:
        if (error.found.empty()) return "Der Text endet an Stelle " + at + "  - erwartet wird " + error.expected + " !";
        return "An Stelle " + at + " steht " + found + "  - erwartet wird " + error.expected + " !";
    case PresentationFault::UnknownLetter:
        return "Das Zeichen " + found + " an Stelle " + at + " ist kein Erzeuger der Präsentation !";
    case PresentationFault::Unclosed: return "Die Klammer " + found + " an Stelle " + at + " wird nicht geschlossen !";
    case PresentationFault::UnmatchedClose:
        return "Die Klammer " + found + " an Stelle " + at + " schließt keine offene Klammer !";
    case PresentationFault::EmptyRelator:
        return "An Stelle " + at + " fehlt ein Relator  - zwischen zwei Kommas muss ein Wort stehen !";
    case PresentationFault::ExponentTooLarge:
        return "Der Exponent an Stelle " + at + " ist zu groß  - höchstens " + std::to_string(kMaxExponent) + " !";
    case PresentationFault::TooLong:
        return "Das Wort an Stelle " + at + " wird zu lang  - höchstens " + std::to_string(kMaxRelatorLength) +
               " Buchstaben !";
    case PresentationFault::TooManyGenerators:
        return "Der Erzeuger " + found + " an Stelle " + at + " ist der " + std::to_string(kMaxGenerators + 1) +
               "-te  - höchstens " + std::to_string(kMaxGenerators) + " Erzeuger !";
    case PresentationFault::NameTwice: return "Der Erzeuger " + found + " an Stelle " + at + " ist schon genannt !";
    case PresentationFault::TooDeep:
        return "Die Klammern an Stelle " + at + " sind zu tief verschachtelt  - höchstens " +
               std::to_string(kMaxNesting) + " !";
    }
    return {};
}

// The texts keep the order of the relators, one for each.
std::vector<std::string> RelatorTexts(const Presentation &p) {
    std::vector<std::string> t;
    for (const Word &r : p.relators) t.push_back(WordText(r, p.generators, WordStyle::Plain));
    return t;
}

}  // namespace zyk
