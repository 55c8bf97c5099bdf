#pragma once
// G acting on other things than its points: on the left cosets of a
// subgroup UG, and on the k-element subsets of the points. Each action is a
// homomorphism in the program's convention ("x then y" acts as x first);
// its image is handed on as generator permutations of the new degree, as
// task 1 could take them.
#include <cstdint>
#include <string>
#include <vector>

#include "group/workspace.h"
#include "structure/subgroups.h"

namespace zyk {

struct InducedAction {
    int32_t degree = 0;  // points 1..degree of the new action
    // G's effective generators (element numbers) and their images: image
    // arrays with slot 0 unused, and as cycle texts "( 1 2 ) ( 3 4 )".
    std::vector<int32_t> generators;
    std::vector<std::vector<int32_t>> generatorImages;
    std::vector<std::string> generatorTexts;
    std::vector<int32_t> kernel;  // element numbers of G acting trivially, ascending
    int64_t imageOrder = 0;       // |G| / |kernel|

    // Task 1 takes at most 99 points.
    bool takeable() const { return degree >= 1 && degree <= kMaxDegree; }
};

// Coset c (from 1) is r·UG for the label r of task 3's coset table (its
// smallest element number). Element g sends r·UG to g⁻¹r·UG: x then y sends
// it to y⁻¹x⁻¹r·UG = (xy)⁻¹r·UG, so the image of a product is the product of
// the images, and the kernel is the core of UG.
struct CosetAction : InducedAction {
    std::vector<int32_t> labels;   // 1-based: labels[c] is the label of coset c
    std::vector<int32_t> cosetOf;  // slot g: the coset containing element g; slot 0 unused
};

// `subgroup` holds the element numbers of UG in any order. A stopped run is
// empty (degree 0).
CosetAction ActionOnCosets(const BaseGroup &G, const std::vector<int32_t> &subgroup, const Progress &stop = {});
// UG as task 3 made it, in the group it was made in.
CosetAction ActionOnCosets(const MadeSubgroup &UG);
// The permutation of the cosets by element g, slot 0 unused.
std::vector<int32_t> CosetPermutation(const BaseGroup &G, const CosetAction &action, int32_t g);

// The k-element subsets of 1..n in lexicographic order: {1,2}, {1,3}, …,
// {1,n}, {2,3}, … for k = 2; point i of the action stands for subsets[i - 1].
// Element g sends S to {s^g : s in S}.
struct SubsetAction : InducedAction {
    int32_t k = 0;
    std::vector<std::vector<int32_t>> subsets;
};

// 1 <= k <= 3 and k <= n; otherwise the action is empty (degree 0). A
// stopped run is empty too.
SubsetAction ActionOnSubsets(const BaseGroup &G, int32_t k, const Progress &stop = {});
// The number (from 1) of an ascending subset in that order.
int32_t SubsetNumber(int32_t n, const std::vector<int32_t> &subset);
// A stopped run leaves the images not reached 0.
std::vector<int32_t> SubsetPermutation(const BaseGroup &G, const SubsetAction &action, int32_t g,
                                       const Progress &stop = {});

// The cycle text of an image array (slot 0 unused), as the element list writes it.
std::string PermutationText(const std::vector<int32_t> &images);

}  // namespace zyk
