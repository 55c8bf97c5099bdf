#pragma once
// One value for every table the windows hand out as text: heads and rows
// of cells, written as tab text (pastes into a spreadsheet as a grid), as
// CSV with ";" between the cells (the German spreadsheet convention) or as
// a LaTeX tabular.
#include <string>
#include <string_view>
#include <vector>

namespace zyk {

struct TextTable {
    std::string caption;             // a LaTeX comment above the tabular; "" for none
    std::vector<std::string> heads;  // empty: no head row
    std::vector<std::vector<std::string>> rows;
    std::string columns;  // the tabular's column spec; "" gives "l" for every column
};

std::string TabText(const TextTable &table);
std::string CsvText(const TextTable &table);
std::string LatexText(const TextTable &table);

// Text as it must stand in LaTeX: every special character escaped, and the
// signs of group theory the program writes (×, ⋊, ≅, ▷, ⟨⟩, ·, ⁻¹, powers,
// …) in math mode.
std::string LatexEscape(std::string_view text);
// A cell for CSV: quoted where it holds ";", a quote or a line break.
std::string CsvCell(std::string_view cell);

}  // namespace zyk
