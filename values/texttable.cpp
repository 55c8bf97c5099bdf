/*
 * Turns a table of cells into tab text, CSV or LaTeX. The three writers share one way of building
 * a line: joined passes each cell through the format's own function and only then sets the
 * separators, so escaping changes cell contents and leaves the separators alone. An empty head
 * list gives no head line in any format. LaTeX escaping reads the text once from left to right,
 * trying the UTF-8 signs of a constant table before single characters.
 */
#include "values/texttable.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zyk {

namespace {

// UTF-8 signs and what LaTeX makes of them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 45> kSigns{{
    {"×", "$\\times$"},
    {"⋊", "$\\rtimes$"},
    {"≅", "$\\cong$"},
    {"▷", "$\\triangleright$"},
    {"⊴", "$\\trianglelefteq$"},
    {"⟨", "$\\langle$"},
    {"⟩", "$\\rangle$"},
    {"·", "$\\cdot$"},
    {"⁻", "$^{-}$"},
    {"¹", "$^{1}$"},
    {"²", "$^{2}$"},
    {"³", "$^{3}$"},
    {"⁴", "$^{4}$"},
    {"⁵", "$^{5}$"},
    {"⁶", "$^{6}$"},
    {"⁷", "$^{7}$"},
    {"⁸", "$^{8}$"},
    {"⁹", "$^{9}$"},
    {"⁰", "$^{0}$"},
    {"…", "\\dots{}"},
    {"–", "--"},
    {"′", "$'$"},
    {"≠", "$\\neq$"},
    {"φ", "$\\varphi$"},
    {"∩", "$\\cap$"},
    {"≡", "$\\equiv$"},
    {"∣", "$\\mid$"},
    {"↦", "$\\mapsto$"},
    {"−", "$-$"},
    {"χ", "$\\chi$"},
    {"ζ", "$\\zeta$"},
    {"ω̄", "$\\bar\\omega$"},
    {"ω", "$\\omega$"},
    {"√", "$\\surd$"},
    {"≈", "$\\approx$"},
    {"₀", "$_{0}$"},
    {"₁", "$_{1}$"},
    {"₂", "$_{2}$"},
    {"₃", "$_{3}$"},
    {"₄", "$_{4}$"},
    {"₅", "$_{5}$"},
    {"₆", "$_{6}$"},
    {"₇", "$_{7}$"},
    {"₈", "$_{8}$"},
    {"₉", "$_{9}$"},
}};

// A null cell function copies the cells unchanged; an empty row gives "".
std::string joined(const std::vector<std::string> &cells, std::string_view separator,
                   std::string (*cell)(std::string_view)) {
    std::string out;
    for (size_t k = 0; k < cells.size(); ++k) {
        if (k > 0) out += separator;
        out += cell ? cell(cells[k]) : cells[k];
    }
    return out;
}

// Gives unchanged text the same signature as CsvCell and LatexEscape, so that joined can take any
// of them.
std::string plain(std::string_view text) { return std::string(text); }

}  // namespace

std::string LatexEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        bool sign = false;
        // The first match wins, so a sign that begins with another must stand before it in the
        // table: "ω̄" is "ω" plus a combining bar, and with "ω" first the bar would be left over.
        for (const auto &[utf8, latex] : kSigns) {
            if (text.substr(i, utf8.size()) == utf8) {
                out += latex;
                i += utf8.size();
                sign = true;
                break;
            }
        }
        if (sign) continue;
        // Bytes of UTF-8 signs not in the table pass through the default one by one and unchanged,
        // since every case below is ASCII.
        const char c = text[i++];
        switch (c) {
        case '&':
        case '%':
        case '$':
        case '#':
        case '_':
        case '{':
        case '}':
            out += '\\';
            out += c;
            break;
        // A backslash before a backslash would be a line break in LaTeX, hence the command; the {}
        // ends its name, so that following letters or blanks are not swallowed.
        case '\\': out += "\\textbackslash{}"; break;
        case '^': out += "\\textasciicircum{}"; break;
        case '~': out += "\\textasciitilde{}"; break;
        case '|': out += "$|$"; break;
        case '<': out += "$<$"; break;
        case '>': out += "$>$"; break;
        // Keeps a cell on one line; two breaks in a row would start a paragraph.
        case '\n': out += ' '; break;
        default: out += c;
        }
    }
    return out;
}

std::string CsvCell(std::string_view cell) {
    if (cell.find_first_of(";\"\n\r") == std::string_view::npos) return std::string(cell);
    std::string out = "\"";
    for (const char c : cell) {
        // A quote inside is doubled: a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string TabText(const TextTable &table) {
    std::string out;
    if (!table.heads.empty()) out += joined(table.heads, "\t", &plain) + '\n';
    for (const auto &row : table.rows) out += joined(row, "\t", &plain) + '\n';
    return out;
}

std::string CsvText(const TextTable &table) {
    std::string out;
    if (!table.heads.empty()) out += joined(table.heads, ";", &CsvCell) + '\n';
    for (const auto &row : table.rows) out += joined(row, ";", &CsvCell) + '\n';
    return out;
}

std::string LatexText(const TextTable &table) {
    // The widest line decides the default column spec: two heads over a row of three cells give
    // "lll".
    size_t width = table.heads.size();
    for (const auto &row : table.rows) width = std::max(width, row.size());
    std::string out;
    // The caption is not escaped, as it stands in a comment; it must be a single line, because a
    // break would end that comment.
    if (!table.caption.empty()) out += "% " + table.caption + '\n';
    out += "\\begin{tabular}{" + (table.columns.empty() ? std::string(width, 'l') : table.columns) + "}\n";
    if (!table.heads.empty()) out += joined(table.heads, " & ", &LatexEscape) + " \\\\ \\hline\n";
    for (const auto &row : table.rows) out += joined(row, " & ", &LatexEscape) + " \\\\\n";
    return out + "\\end{tabular}\n";
}

}  // namespace zyk
