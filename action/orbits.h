#pragma once
// G, or a subgroup H of it, acting on the points 1..n of G: orbits with a
// transversal, stabilisers, how transitive the action is and its systems of
// blocks. The action is the program's: element g sends point p to
// G.ElemPerm.Row(g)[p], and "x then y" acts as x first, so the points are
// acted on from the right.
#include <cstdint>
#include <vector>

#include "structure/subgroups.h"

namespace zyk {

inline int32_t PointImage(const BaseGroup &G, int32_t g, int32_t p) { return G.ElemPerm.Row(g)[p]; }

struct Orbit {
    std::vector<int32_t> points;       // ascending
    std::vector<int32_t> transversal;  // transversal[i]: the smallest element number sending points[0] to points[i]
};

// Every point in exactly one orbit; orbits in the order of their least point.
std::vector<Orbit> Orbits(const BaseGroup &G, const Subgroup &H);
// The points whose orbit is the point alone, ascending.
std::vector<int32_t> FixedPoints(const std::vector<Orbit> &orbits);
// The elements of H that fix `point`, ascending; |H| = |orbit| · |stabiliser|.
std::vector<int32_t> PointStabiliser(const BaseGroup &G, const Subgroup &H, int32_t point);

struct ActionKind {
    bool transitive = false;
    // Largest k such that H is k-fold transitive (S(n): n, A(n): n - 2); 0 when not transitive.
    int32_t transitivity = 0;
    bool regular = false;      // transitive and only the identity fixes a point
    bool semiregular = false;  // only the identity fixes a point
    bool primitive = false;    // transitive with no block system but the two trivial ones
    // For a transitive H: the orbits of the stabiliser of point 1, their
    // number and their lengths ascending ({1} among them). 0 and empty otherwise.
    int32_t rank = 0;
    std::vector<int32_t> subdegrees;
};

ActionKind KindOfAction(const BaseGroup &G, const Subgroup &H);

// A partition of the points into blocks permuted by H: each block ascending,
// blocks in the order of their least point.
using BlockSystem = std::vector<std::vector<int32_t>>;

// For a transitive H every system of blocks but {all points} and the single
// points, ordered by block size, then by the block of point 1 (as a list);
// empty for an intransitive H. A stopped search returns what it found so far.
std::vector<BlockSystem> BlockSystems(const BaseGroup &G, const Subgroup &H, const Progress &stop = {});

// The finest system of blocks in which all of `points` lie in one block.
BlockSystem MinimalBlockSystem(const BaseGroup &G, const Subgroup &H, const std::vector<int32_t> &points);

}  // namespace zyk
