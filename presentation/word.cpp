/*
 * Works on words over group generators: inverting, reducing, choosing a standard form for a
 * relator, and writing words and presentations as plain text, Unicode, LaTeX or GAP input. A
 * letter holds its generator's index in the upper bits and marks an inverse in the lowest one.
 * WordText is the common path of the writers: it looks for a proper power first and then writes
 * runs of equal letters.
 */
#include "presentation/word.h"

#include <algorithm>

namespace zyk {

Word InverseWord(const Word &w) {
    // The order turns round as well as each letter: the inverse of ab is b⁻¹a⁻¹.
    Word r(w.rbegin(), w.rend());
    for (Letter &x : r) x = Inverse(x);
    return r;
}

Word FreelyReduced(const Word &w) {
    Word r;
    r.reserve(w.size());
    // r serves as a stack, so a cancellation can expose the next one: in abb⁻¹a⁻¹ the b goes
    // first, then the a.
    for (const Letter x : w) {
        if (!r.empty() && r.back() == Inverse(x))
            r.pop_back();
        else
            r.push_back(x);
    }
    return r;
}

Word CyclicallyReduced(const Word &w) {
    Word r = FreelyReduced(w);
    size_t b = 0, e = r.size();
    // Strips matching ends from both sides, so aba⁻¹ becomes b. The result is a conjugate of w,
    // which is as good as w for a relator but is in general another group element.
    while (e - b >= 2 && r[b] == Inverse(r[e - 1])) {
        ++b;
        --e;
    }
    return Word(r.begin() + static_cast<std::ptrdiff_t>(b), r.begin() + static_cast<std::ptrdiff_t>(e));
}

namespace {

size_t InverseCount(const Word &w) {
    return static_cast<size_t>(std::count_if(w.begin(), w.end(), [](Letter x) { return (x & 1) != 0; }));
}

}  // namespace

// Picks one representative among all rotations of the reduced word and of its inverse: fewest
// inverse letters first, then the smallest in letter order. So a⁻² becomes a², and ba⁻¹ becomes
// ab⁻¹. Each rotation is copied, so the work grows with the square of the length.
Word RelatorNormalForm(const Word &w) {
    const Word r = CyclicallyReduced(w);
    Word best = r;
    size_t bestInverses = InverseCount(r);
    for (const Word &v : {r, InverseWord(r)}) {
        // Rotating does not change this count, so one count per direction is enough.
        const size_t inverses = InverseCount(v);
        if (inverses > bestInverses) continue;
        for (size_t s = 0; s < v.size(); ++s) {
            Word c(v.begin() + static_cast<std::ptrdiff_t>(s), v.end());
            c.insert(c.end(), v.begin(), v.begin() + static_cast<std::ptrdiff_t>(s));
            if (inverses < bestInverses || c < best) {
                best = std::move(c);
                bestInverses = inverses;
            }
        }
    }
    return best;
}

namespace {

std::string Superscript(int64_t k) {
    static const char *const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string s;
    if (k < 0) s = "⁻";
    for (const char c : std::to_string(k < 0 ? -k : k)) s += digits[c - '0'];
    return s;
}

std::string Power(const std::string &base, int64_t k, WordStyle style) {
    // Exponent 1 is left unwritten, so single letters stay bare.
    if (k == 1) return base;
    switch (style) {
    case WordStyle::Plain: return base + "^" + std::to_string(k);
    case WordStyle::Unicode: return base + Superscript(k);
    case WordStyle::Latex: return base + "^{" + std::to_string(k) + "}";
    }
    return base;
}

bool LongNames(const std::vector<std::string> &names) {
    return std::any_of(names.begin(), names.end(), [](const std::string &n) { return n.size() != 1; });
}

std::string Joiner(const std::vector<std::string> &names, WordStyle style) {
    if (style == WordStyle::Plain) return "*";
    // One-letter names can stand side by side; with longer ones "xx1" would not show where a name
    // ends, so x·x1 is written.
    if (!LongNames(names)) return "";
    return style == WordStyle::Latex ? " " : "·";
}

// The shortest u with w = u^k, k >= 2; 0 when w is no proper power.
size_t PowerPeriod(const Word &w) {
    const size_t n = w.size();
    for (size_t p = 1; p < n; ++p) {
        // Only divisors of the length can be periods of a whole power. For abab, 1 fails and 2
        // holds, and since p rises, the first hit is the shortest.
        if (n % p != 0) continue;
        bool periodic = true;
        for (size_t i = p; i < n && periodic; ++i) periodic = w[i] == w[i - p];
        if (periodic) return p;
    }
    return 0;
}

// Factors of a word without proper powers: runs of one letter.
std::vector<std::string> Runs(const Word &w, const std::vector<std::string> &names, WordStyle style) {
    std::vector<std::string> parts;
    for (size_t i = 0; i < w.size();) {
        size_t j = i;
        while (j < w.size() && w[j] == w[i]) ++j;
        const int64_t run = static_cast<int64_t>(j - i);
        // names must cover each generator that occurs in w; the index is not checked.
        const std::string &name = names[static_cast<size_t>(w[i] / 2)];
        parts.push_back(Power(name, (w[i] & 1) != 0 ? -run : run, style));
        i = j;
    }
    return parts;
}

std::string Joined(const std::vector<std::string> &parts, const std::string &joiner) {
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) s += joiner;
        s += parts[i];
    }
    return s;
}

}  // namespace

std::string WordText(const Word &w, const std::vector<std::string> &names, WordStyle style) {
    if (w.empty()) return "1";
    const std::string joiner = Joiner(names, style);
    const size_t p = PowerPeriod(w);
    // Both 0 (no power) and 1 (a run of one letter) go to the plain path: aaaa becomes a^4 without
    // brackets, abab becomes (a*b)^2. The word is written as it stands, without reducing it.
    if (p > 1) {
        const Word u(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(p));
        // u has two runs at least, or w would be a run itself.
        std::string base = "(";
        base += Joined(Runs(u, names, style), joiner);
        base += ")";
        return Power(base, static_cast<int64_t>(w.size() / p), style);
    }
    return Joined(Runs(w, names, style), joiner);
}

namespace {

std::string List(const std::vector<std::string> &items, const std::string &sep) {
    std::string s;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) s += sep;
        s += items[i];
    }
    return s;
}

std::vector<std::string> Texts(const std::vector<std::string> &names, const std::vector<Word> &relators,
                               WordStyle style) {
    std::vector<std::string> t;
    for (const Word &r : relators) t.push_back(WordText(r, names, style));
    return t;
}

}  // namespace

std::string PresentationText(const std::vector<std::string> &names, const std::vector<Word> &relators) {
    return "⟨" + List(names, ", ") + " | " + List(Texts(names, relators, WordStyle::Unicode), ", ") + "⟩";
}

std::string PresentationLatex(const std::vector<std::string> &names, const std::vector<Word> &relators) {
    return "\\langle " + List(names, ", ") + " \\mid " + List(Texts(names, relators, WordStyle::Latex), ", ") +
           " \\rangle";
}

// GAP needs each name bound to a generator of F before the relators can use it, and F.1 is the
// first, hence i + 1. Plain style supplies the * and ^ that GAP reads; the double semicolons
// suppress output.
std::string PresentationGap(const std::vector<std::string> &names, const std::vector<Word> &relators) {
    std::vector<std::string> quoted, bind;
    for (size_t i = 0; i < names.size(); ++i) {
        quoted.push_back("\"" + names[i] + "\"");
        bind.push_back(names[i] + " := F." + std::to_string(i + 1) + ";;");
    }
    return "F := FreeGroup(" + List(quoted, ", ") + ");; " + List(bind, " ") + " G := F/[" +
           List(Texts(names, relators, WordStyle::Plain), ", ") + "];";
}

// Counts letters, not written symbols: a^4 and (ab)^2 together give 8.
int64_t TotalLength(const std::vector<Word> &relators) {
    int64_t n = 0;
    for (const Word &r : relators) n += static_cast<int64_t>(r.size());
    return n;
}

}  // namespace zyk
