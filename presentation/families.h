#pragma once
// The presentations of the library's families, as texts the reader takes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zyk {

struct PresentedFamily {
    std::string_view key;    // "D", "Q8", "Dic", "C", "Delta233", "CoxeterA", ...
    std::string_view title;  // German, for the library: "Diedergruppe D(n)"
    bool hasParameter;
    int32_t minN;
    int32_t maxN;
};

// In the library's order.
const std::vector<PresentedFamily> &PresentedFamilies();

struct FamilyPresentation {
    std::string name;   // "D(5)", "Δ(2,3,5)", "A(3)"
    std::string text;   // "⟨a, b | a⁵, b², (ab)²⟩"
    std::string order;  // decimal: "10"
};

// Empty for an unknown key or a parameter out of range.
std::optional<FamilyPresentation> PresentationOfFamily(std::string_view key, int32_t n = 0);

}  // namespace zyk
