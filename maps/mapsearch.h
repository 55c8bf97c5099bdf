#pragma once
// The search for isomorphisms G -> H by images of a few generators of G.
// An isomorphism is fixed by the images of a generating set; the search
// assigns them one by one and extends the map over the subgroup generated
// so far, dropping an assignment as soon as it is not a homomorphism or not
// injective. Composing with conjugation in H gives another isomorphism, so
// only one image per orbit of the centraliser of the images so far is tried:
// every class of isomorphisms modulo inner automorphisms of H is met exactly
// once, at a leaf.
#include <cstdint>
#include <functional>
#include <vector>

#include "maps/profile.h"
#include "structure/subgroups.h"

namespace zyk {

// A small generating set of G, generators whose images have few choices first.
std::vector<int32_t> ChooseGenerators(const GroupProfile &pG);

class MapSearch {
public:
    // gens generate G; the profiles are coloured together.
    MapSearch(const GroupProfile &pG, const GroupProfile &pH, std::vector<int32_t> gens);

    enum class End { Finished, Halted, Stopped, Budget };  // Halted: a leaf said so
    // leaf gets the whole map (slot x = phi(x)); returning false halts the
    // search. budget bounds the number of elements mapped in all.
    using Leaf = std::function<bool(const std::vector<int32_t> &map)>;
    // progress hears done of total parts of the search (not equally long).
    End Run(const Leaf &leaf, const Progress &progress = {}, int64_t budget = INT64_MAX);

    const std::vector<int32_t> &generators() const { return gens_; }
    int64_t leaves() const { return leaves_; }
    int64_t work() const { return work_; }

private:
    bool extend(size_t level, int32_t image);
    void undo(size_t mark);
    // One image per orbit of the centraliser of the images so far.
    std::vector<int32_t> candidates(size_t level);
    End descend(size_t level);

    const GroupProfile &pG_, &pH_;
    const BaseGroup &G_, &H_;
    std::vector<int32_t> gens_;
    std::vector<int32_t> images_;
    std::vector<int32_t> phi_;    // G -> H so far, 0 = not yet
    std::vector<char> used_;      // H's elements that are images so far
    std::vector<int32_t> trail_;  // G's elements in the order they were mapped
    std::vector<int32_t> stamp_;
    // x g_j for every x of G, and y h_j for the y of H asked so far (valid
    // where columnStamp_ holds the level's stamp): the product tables of
    // the large groups do not fit the cache, these columns do.
    std::vector<std::vector<int32_t>> gColumn_;
    std::vector<std::vector<int32_t>> hColumn_;
    std::vector<std::vector<int32_t>> columnStamp_;
    std::vector<int32_t> columnNow_;
    int32_t stampNow_ = 0;
    const Leaf *leaf_ = nullptr;
    const Progress *progress_ = nullptr;
    int64_t leaves_ = 0;
    int64_t work_ = 0;
    int64_t budget_ = INT64_MAX;
    int64_t nodes_ = 0;
};

}  // namespace zyk
