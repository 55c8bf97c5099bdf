/*
 * Turns elements, coset rows and generator lists into display text without changing its input. The
 * gaps are fixed strings, so columns shift when a number gains a digit.
 */
#include "subgroup/subgrouplines.h"

namespace zyk {

std::string UGElementLine(const BaseGroup &G, int32_t position, int32_t element) {
    const size_t e = static_cast<size_t>(element);
    return "    " + std::to_string(position) + "     " + std::to_string(G.ElemOrd[e]) + "        " +
           std::to_string(element) + "         " + G.ElemHPD[e];
}

// The label is also member 1, so the loop starts at 2: members 3 and 4 give " [3] = { 3 , 4 }",
// and OrdUG = 1 leaves " [3] = { 3 }".
std::string CosetLine(const int32_t *row, int32_t OrdUG) {
    const std::string label = std::to_string(row[1]);
    std::string line = " [" + label + "] = { " + label + " ";
    for (int32_t k = 2; k <= OrdUG; ++k) line += ", " + std::to_string(row[static_cast<size_t>(k)]) + " ";
    return line + "}";
}

namespace {

// piece turns one element number into text, so both lists share brackets and commas. Slot 0 is
// skipped.
template <typename Piece>
std::string generatorList(const std::vector<int32_t> &EUG, Piece piece) {
    std::string text = "  =  < ";
    for (size_t j = 1; j < EUG.size(); ++j) {
        if (j > 1) text += " , ";
        text += piece(EUG[j]);
    }
    return text + " >";
}

}  // namespace

std::string GeneratorNumbersText(const std::vector<int32_t> &EUG) {
    return generatorList(EUG, [](int32_t e) { return std::to_string(e); });
}

std::string GeneratorCyclesText(const BaseGroup &G, const std::vector<int32_t> &EUG) {
    return generatorList(EUG, [&](int32_t e) { return G.ElemHPD[static_cast<size_t>(e)]; });
}

}  // namespace zyk
