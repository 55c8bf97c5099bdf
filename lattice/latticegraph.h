#pragma once
// The lattice picture as a graph for the layout: one node per class in the
// class numbering (node k - 1 is class k), a row per order with G on top and
// the trivial group at the bottom, normal classes boxed, an undirected edge
// from each class to the classes it is maximal in; a node shows the class
// number, the order and the name where there is one.
#include <string>

#include "graphlayout/graphlayout.h"
#include "lattice/latticetext.h"

namespace zyk {

graph::Graph LatticeGraph(const NamedLattice &N);

// "Klasse 5: Ordnung 4, 3 konjugierte Untergruppen" and so on, one fact a line.
std::string LatticeNodeTip(const NamedLattice &N, size_t index);

}  // namespace zyk
