#pragma once
// The cycle graph and the Cayley graph of G as element numbers.
#include <cstdint>
#include <vector>

#include "group/workspace.h"

namespace zyk {

struct CycleGraph {
    // One loop per maximal cyclic subgroup <g>: g, g², ..., 1, with g the
    // generator of smallest element number; loops ordered by that number.
    std::vector<std::vector<int32_t>> loops;
};

CycleGraph BuildCycleGraph(const BaseGroup &G);

struct CayleyGraph {
    std::vector<int32_t> generators;  // G's effective generators
    struct Arrow {
        int32_t from = 0;
        int32_t to = 0;         // from·g: first from, then g
        int32_t generator = 0;  // index into generators, from 1
    };
    // Every x with every generator: |G| · generators arrows, by x, then generator.
    std::vector<Arrow> arrows;
    // 1-based like Arrow::generator: true for a generator of order 2, whose
    // arrows come in pairs x -> y -> x and are drawn as one undirected edge.
    std::vector<bool> involution;
};

CayleyGraph BuildCayleyGraph(const BaseGroup &G);

}  // namespace zyk
