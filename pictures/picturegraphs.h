#pragma once
// The cycle graph and the Cayley graph as graphs for the layout: one node per
// element (node k-1 is element k), labelled with its number.
#include "graphlayout/graphlayout.h"
#include "pictures/cyclegraph.h"

namespace zyk {

enum class CycleLayout {
    Petals,  // each loop a circle through the identity, placed by us, edges routed by Graphviz
    Neato,
    Circo,
    Fdp,
};

graph::Graph CycleGraphToGraph(const BaseGroup &G, const CycleGraph &cycles, CycleLayout how);

// Generator m (from 1) gives edge class m-1. A generator of order 2 gives one
// undirected edge per pair {x, x·g}.
graph::Graph CayleyGraphToGraph(const BaseGroup &G, const CayleyGraph &cayley, graph::Engine engine);

// When a generator g generates G or a subgroup of index 2, the graph reads
// best as one or two rings of g-arrows: <g> outside, the other coset inside,
// each g^k·h under g^k (h the first generator outside <g>). Places the nodes
// and switches g to fixed positions; false (g unchanged) otherwise.
bool PlaceOnRings(const BaseGroup &G, const CayleyGraph &cayley, graph::Graph &g);

}  // namespace zyk
