#pragma once
// Sylow subgroups and a composition series of a subgroup H of G (G itself
// being the whole case).
#include <cstdint>
#include <string>
#include <vector>

#include "structure/subgroups.h"

namespace zyk {

struct SylowSubgroup {
    int32_t p = 0;
    int32_t order = 1;             // p^a, the largest power of p dividing |H|
    int32_t count = 1;             // n_p = |H : N_H(P)|
    std::vector<int32_t> members;  // one of them, ascending
    std::vector<int32_t> generators;
    std::string name;
};

// By ascending p; empty for the trivial group.
std::vector<SylowSubgroup> SylowSubgroups(const BaseGroup &G, const Subgroup &H, const Progress &stop = {});

struct CompositionSeries {
    // H = terms[0] ▷ terms[1] ▷ ... ▷ {1}, each normal in the one before
    // with a simple factor group.
    std::vector<Subgroup> terms;
    // The names of terms[i] / terms[i + 1], from the top; a non-abelian one
    // proved on the factor group as any name is.
    std::vector<std::string> factors;
};

CompositionSeries ComposeSeries(const BaseGroup &G, const Subgroup &H, const Progress &stop = {});

}  // namespace zyk
