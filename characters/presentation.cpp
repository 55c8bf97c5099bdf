/*
 * Turns a computed character table into what is displayed: class labels, value texts with a
 * legend, a text table and a plain dump. A character stores its values as indices into T.values,
 * and ShowValues gives each index in use one text. CharacterTextTable and DumpOf both take their
 * texts from there, so a name such as A means the same value in both. Class numbers count from 0
 * inside; only labels and the dump count from 1.
 */
#include "characters/presentation.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "characters/facts.h"

namespace zyk {

namespace {

// Turns a signed index from the table data into a subscript. There is no range check, so k has to
// be 0 or more.
size_t At(int64_t k) { return static_cast<size_t>(k); }

// Sums of more powers than this get a short name.
constexpr int32_t kLongTerms = 3;

std::string Subscript(size_t n) {
    // Strings rather than chars, because each subscript digit takes several bytes in UTF-8. 12
    // becomes "₁₂".
    static const char *const kSub[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string out;
    for (char ch : std::to_string(n)) out += kSub[ch - '0'];
    return out;
}

std::string Letters(size_t n) {
    std::string out;
    // Base 26 without a zero digit, hence the n - 1 in both places. Index 0 gives "A" and 25 gives
    // "Z"; 26 becomes 27, yields 'A', leaves 26 / 26 = 1 and yields another 'A' in front: "AA".
    for (++n; n > 0; n = (n - 1) / 26) out.insert(out.begin(), static_cast<char>('A' + (n - 1) % 26));
    return out;
}

std::string Approximate(const Cyclotomic &x) {
    char buffer[64];
    const double re = x.Re(), im = x.Im();
    if (im == 0)
        std::snprintf(buffer, sizeof buffer, "%.4f", re);
    else
        std::snprintf(buffer, sizeof buffer, "%.4f %s %.4fi", re, im < 0 ? "−" : "+", std::fabs(im));
    std::string out = buffer;
    // snprintf writes an ASCII hyphen; only one at the very front is replaced, since the imaginary
    // part already has its sign written separately. "-0.5000 − 0.8660i" becomes "−0.5000 −
    // 0.8660i".
    if (out.rfind('-', 0) == 0) out = std::string("−").append(out.substr(1));
    return out;
}

}  // namespace

std::vector<std::string> ClassNames(const CharacterTable &T) {
    std::map<int32_t, size_t> seen;
    std::vector<std::string> out;
    for (const ConjugacyClass &c : T.data.classes) {
        // One counter per element order, so classes of orders 1, 2, 2, 3 get "1a", "2a", "2b",
        // "3a". The letters run as in Letters, in lower case: the 27th class of an order ends in
        // "aa".
        const size_t n = seen[c.order]++;
        std::string letters;
        for (size_t m = n + 1; m > 0; m = (m - 1) / 26)
            letters.insert(letters.begin(), static_cast<char>('a' + (m - 1) % 26));
        out.push_back(std::to_string(c.order) + letters);
    }
    return out;
}

ShownValues ShowValues(const CharacterTable &T) {
    ShownValues shown;
    shown.text.resize(T.values.size());
    // Finds the index of a value, so that relatives of a named value can be looked up. It expects
    // the entries of T.values to be distinct: emplace keeps the first index of equal ones.
    std::unordered_map<Cyclotomic, size_t, CyclotomicHash> index;
    for (size_t v = 0; v < T.values.size(); ++v) index.emplace(T.values[v], v);
    std::vector<bool> done(T.values.size(), false);
    size_t names = 0;
    // Names in the order the values first appear, row by row.
    for (const Irreducible &irr : T.irreducibles)
        for (int32_t v : irr.values) {
            if (done[At(v)]) continue;
            const Cyclotomic &x = T.values[At(v)];
            if (ZetaTermCount(x) <= kLongTerms) {
                shown.text[At(v)] = CyclotomicText(x);
                done[At(v)] = true;
                continue;
            }
            // A letter is used up only here, by a long value that has no text yet, so the names
            // run without gaps.
            const std::string name = Letters(names++);
            const Cyclotomic conjugate = x.Conjugate();
            // The order decides between equal members. For a real x the conjugate is x itself and
            // keeps the plain name A; where the conjugate equals −x, the value is called A* and
            // not −A.
            const std::pair<Cyclotomic, std::string> family[] = {
                {x, name},
                {conjugate, name + "*"},
                {-x, std::string("−").append(name)},
                {-conjugate, std::string("−").append(name).append("*")}};
            for (const auto &[y, text] : family) {
                const auto it = index.find(y);
                // A relative that does not occur in the table, or that already has its text, is
                // left alone.
                if (it == index.end() || done[it->second]) continue;
                done[it->second] = true;
                shown.text[it->second] = text;
                // Names with a leading minus add no legend line, as −A can be read off the line
                // for A.
                if (text.rfind("−", 0) != 0)
                    shown.legend.push_back(text + " = " + CyclotomicText(y) + " ≈ " + Approximate(y));
            }
        }
    return shown;
}

std::string CharacterName(size_t chi) { return std::string("χ").append(Subscript(chi + 1)); }

TextTable CharacterTextTable(const CharacterTable &T) {
    TextTable table;
    const std::vector<std::string> names = ClassNames(T);
    table.heads.push_back("");
    table.heads.insert(table.heads.end(), names.begin(), names.end());
    // One letter per column: the labels on the left, every class column to the right.
    table.columns = std::string(names.size() + 1, 'r');
    table.columns[0] = 'l';
    // Builds a row from its label and one cell per class, which keeps these rows as wide as the
    // heads.
    auto row = [&T](const std::string &label, auto cell) {
        std::vector<std::string> r{label};
        for (size_t k = 0; k < T.data.classes.size(); ++k) r.push_back(cell(k));
        return r;
    };
    table.rows.push_back(row("Repräsentant", [&T](size_t k) { return std::to_string(T.data.classes[k].rep); }));
    table.rows.push_back(row("Klassenlänge", [&T](size_t k) { return std::to_string(T.data.classes[k].size); }));
    table.rows.push_back(
        row("Zentralisatorordnung", [&T](size_t k) { return std::to_string(T.data.classes[k].centraliser); }));
    table.rows.push_back(row("Elementordnung", [&T](size_t k) { return std::to_string(T.data.classes[k].order); }));
    // One row per prime p: the cell of class k is the name of the class that the p-th power map
    // sends k to.
    for (size_t i = 0; i < T.data.primes.size(); ++i)
        table.rows.push_back(row(std::to_string(T.data.primes[i]) + ". Potenz",
                                 [&](size_t k) { return names[At(T.data.powerMaps[i][k])]; }));
    const ShownValues shown = ShowValues(T);
    for (size_t chi = 0; chi < T.irreducibles.size(); ++chi)
        table.rows.push_back(
            row(CharacterName(chi), [&](size_t k) { return shown.text[At(T.irreducibles[chi].values[k])]; }));
    // Legend rows hold a single cell and the separating row none, so a reader of the table must
    // accept rows shorter than the heads.
    if (!shown.legend.empty()) {
        table.rows.push_back({});
        for (const std::string &line : shown.legend) table.rows.push_back({line});
    }
    return table;
}

CharactersDump DumpOf(const BaseGroup &G, const CharacterTable &T, const std::vector<int32_t> &ug) {
    CharactersDump d;
    for (size_t k = 0; k < T.data.classes.size(); ++k) {
        const ConjugacyClass &c = T.data.classes[k];
        CharactersDump::Class out{c.rep, c.size, c.centraliser, c.order, {}};
        // Pairs each prime with the target class counted from 1: a map entry of 0 is written as 1.
        for (size_t i = 0; i < T.data.primes.size(); ++i)
            out.powers.emplace_back(T.data.primes[i], T.data.powerMaps[i][k] + 1);
        d.classes.push_back(std::move(out));
    }
    const ShownValues shown = ShowValues(T);
    const std::vector<int32_t> indicators = Indicators(T);
    for (size_t chi = 0; chi < T.irreducibles.size(); ++chi) {
        CharactersDump::Character out;
        out.degree = T.irreducibles[chi].degree;
        for (int32_t v : T.irreducibles[chi].values)
            out.values.push_back({shown.text[At(v)], T.values[At(v)].Re(), T.values[At(v)].Im()});
        out.indicator = indicators[chi];
        out.kernel = KernelElements(T, chi);
        d.irreducibles.push_back(std::move(out));
    }
    // Decompose may give no result; the list then stays empty. The coset character likewise stays
    // unset, as it does when ug is empty.
    if (const auto pi = Decompose(T, PointCharacter(G, T))) d.permutationCharacter = pi->multiplicities;
    if (!ug.empty())
        if (const auto pi = Decompose(T, CosetCharacter(T, ug))) d.cosetCharacter = pi->multiplicities;
    d.linear = LinearCount(T);
    return d;
}

}  // namespace zyk
