#pragma once
// What the window of the subgroup classes shows and exports, as plain text:
// the summary, the class table in three formats and the Graphviz input of
// the lattice picture.
#include <string>
#include <vector>

#include "lattice/subgrouplattice.h"

namespace zyk {

// The classes with the name of each representative ("" where none is proven),
// names[k - 1] for class k.
struct NamedLattice {
    SubgroupLattice lattice;
    std::vector<std::string> names;

    const std::string &Name(size_t index) const;
};

// "G hat 30 Untergruppen in 11 Klassen, davon 4 Normalteiler."
std::string LatticeSummaryText(const SubgroupLattice &L);
// Why the list is incomplete, or "" when it is complete.
std::string LatticeStopText(const SubgroupLattice &L, const LatticeLimits &limits = {});

enum class LatticeTableFormat { Tabs, Csv, Latex };
// Header and one row per class (only the normal ones if asked), in the
// numbering of the whole list.
std::string LatticeTableText(const NamedLattice &N, LatticeTableFormat format, bool onlyNormal);

// Above this many classes the picture is not drawn: the layout would take
// longer than the whole computation and the picture could not be read.
inline constexpr size_t kMaxDrawnClasses = 400;

}  // namespace zyk
