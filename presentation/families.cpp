/*
 * Writes presentations of well-known group families as text, together with the group order in
 * decimal. PresentationOfFamily checks the key and parameter against the table of
 * PresentedFamilies before a branch builds the text, so the branches can rely on the table's
 * ranges. Orders are computed on digit strings because they outgrow 64 bits: A(26) has order 27!.
 */
#include "presentation/families.h"

#include <algorithm>

namespace zyk {

namespace {

// Superscript digits take several bytes in UTF-8, so they are looked up as strings, not computed
// as characters. k must not be negative, as a minus sign has no entry.
std::string Super(int64_t k) {
    static const char *const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string s;
    for (const char c : std::to_string(k)) s += digits[c - '0'];
    return s;
}

// A decimal number times a small factor.
std::string Times(const std::string &decimal, int64_t factor) {
    // Works from the last digit and reverses at the end: "24" times 5 yields 0, then 2, then the
    // carry 1, giving "120".
    std::string out;
    int64_t carry = 0;
    for (auto it = decimal.rbegin(); it != decimal.rend(); ++it) {
        const int64_t v = (*it - '0') * factor + carry;
        out += static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    // The carry can have several digits: "9" times 26 writes 4 and leaves 23.
    for (; carry > 0; carry /= 10) out += static_cast<char>('0' + carry % 10);
    std::reverse(out.begin(), out.end());
    return out;
}

std::string Factorial(int32_t n) {
    std::string f = "1";
    for (int32_t k = 2; k <= n; ++k) f = Times(f, k);
    return f;
}

std::string Generator(int32_t i) {
    std::string s = "s";
    s += std::to_string(i);
    return s;
}

// Coxeter's groups on a line: s_i² = 1, (s_i s_{i+1})^m_i, the others commute.
std::string LinearCoxeter(int32_t n, const std::vector<int32_t> &bonds) {
    std::string gens, rels;
    for (int32_t i = 1; i <= n; ++i) {
        if (i > 1) {
            gens += ", ";
            rels += ", ";
        }
        gens += Generator(i);
        rels += Generator(i);
        rels += "²";
    }
    // bonds[i - 1] joins s_i and s_{i+1}, so n - 1 entries are read and a further one is ignored.
    // Exponent 2 makes two involutions commute. Bonds {3, 3} with n = 3 give (s1s2)³, (s1s3)²,
    // (s2s3)³.
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = i + 1; j <= n; ++j) {
            const int32_t m = j == i + 1 ? bonds[static_cast<size_t>(i - 1)] : 2;
            rels += ", (";
            rels += Generator(i);
            rels += Generator(j);
            rels += ")";
            rels += Super(m);
        }
    std::string text = "⟨";
    text += gens;
    text += " | ";
    text += rels;
    text += "⟩";
    return text;
}

}  // namespace

const std::vector<PresentedFamily> &PresentedFamilies() {
    static const std::vector<PresentedFamily> all = {
        {"C", "Zyklische Gruppe C(n)", true, 1, 99},           {"D", "Diedergruppe D(n)", true, 2, 99},
        {"Q8", "Quaternionengruppe Q(8)", false, 0, 0},        {"Dic", "Dizyklische Gruppe Dic(n)", true, 2, 99},
        {"Delta233", "Von-Dyck-Gruppe Δ(2,3,3)", false, 0, 0}, {"Delta234", "Von-Dyck-Gruppe Δ(2,3,4)", false, 0, 0},
        {"Delta235", "Von-Dyck-Gruppe Δ(2,3,5)", false, 0, 0}, {"CoxeterA", "Coxeter-Gruppe A(n)", true, 1, 26},
        {"CoxeterB", "Coxeter-Gruppe B(n)", true, 2, 26},      {"CoxeterH3", "Coxeter-Gruppe H(3)", false, 0, 0},
    };
    return all;
}

std::optional<FamilyPresentation> PresentationOfFamily(std::string_view key, int32_t n) {
    const auto &all = PresentedFamilies();
    const auto it = std::find_if(all.begin(), all.end(), [key](const PresentedFamily &f) { return f.key == key; });
    // Families without a parameter ignore n.
    if (it == all.end() || (it->hasParameter && (n < it->minN || n > it->maxN))) return std::nullopt;
    std::string p = "(";
    p += std::to_string(n);
    p += ")";
    if (key == "C") return FamilyPresentation{"C" + p, "⟨a | a" + Super(n) + "⟩", std::to_string(n)};
    if (key == "D") return FamilyPresentation{"D" + p, "⟨a, b | a" + Super(n) + ", b², (ab)²⟩", std::to_string(2 * n)};
    if (key == "Q8") return FamilyPresentation{"Q(8)", "⟨a, b | a⁴, a² = b², a^b = a⁻¹⟩", "8"};
    // a has order 2n and b² is its middle power: Dic(3) has a⁶, a³ = b² and order 12.
    if (key == "Dic")
        return FamilyPresentation{"Dic" + p, "⟨a, b | a" + Super(2 * n) + ", a" + Super(n) + " = b², a^b = a⁻¹⟩",
                                  std::to_string(4 * n)};
    // The orders of the three von Dyck groups follow from 2 / (1/2 + 1/3 + 1/m - 1): 12, 24 and 60
    // for m = 3, 4, 5.
    if (key == "Delta233") return FamilyPresentation{"Δ(2,3,3)", "⟨a, b | a², b³, (ab)³⟩", "12"};
    if (key == "Delta234") return FamilyPresentation{"Δ(2,3,4)", "⟨a, b | a², b³, (ab)⁴⟩", "24"};
    if (key == "Delta235") return FamilyPresentation{"Δ(2,3,5)", "⟨a, b | a², b³, (ab)⁵⟩", "60"};
    if (key == "CoxeterA")
        return FamilyPresentation{"A" + p, LinearCoxeter(n, std::vector<int32_t>(static_cast<size_t>(n), 3)),
                                  Factorial(n + 1)};
    if (key == "CoxeterB") {
        std::vector<int32_t> bonds(static_cast<size_t>(n), 3);
        // The bond between the last two generators is 4. The table's minimum of 2 for n keeps this
        // index from going negative.
        bonds[static_cast<size_t>(n - 2)] = 4;
        std::string order = Factorial(n);
        // The order is 2^n · n!, for B(3) 6 doubled three times, 48.
        for (int32_t k = 0; k < n; ++k) order = Times(order, 2);
        return FamilyPresentation{"B" + p, LinearCoxeter(n, bonds), order};
    }
    // Reached by the one key left, CoxeterH3. A new row in the table needs its own branch above,
    // or it would be answered with H(3).
    return FamilyPresentation{"H(3)", LinearCoxeter(3, {5, 3}), "120"};
}

}  // namespace zyk
