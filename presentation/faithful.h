#pragma once
// From a presentation to a permutation group: the action of the group on
// the cosets of a core-free subgroup of small index, found in the table of
// the cosets of the trivial subgroup (the regular action).
#include <cstdint>
#include <functional>
#include <vector>

#include "presentation/cosets.h"
#include "presentation/word.h"

namespace zyk {

inline constexpr int32_t kMaxActionDegree = 99;

struct FaithfulAction {
    bool found = false;
    // The subgroup whose cosets are the points; empty for the regular action.
    std::vector<Word> subgroup;
    int32_t degree = 0;
    // permutations[i][p]: the image of point p under generator i, slot 0 unused.
    std::vector<std::vector<int32_t>> permutations;
};

// regular: the generators on the cosets of the trivial subgroup, as
// EnumerateCosets gives them (coset 1 is the identity). Tries the cyclic
// subgroups of the generators and of short words, then the subgroups two of
// them generate, and keeps the core-free one of least index at most
// maxDegree. The check that the action is faithful needs the images of all
// elements at once; above kFaithfulCheckBytes of them the search gives up.
inline constexpr int64_t kFaithfulCheckBytes = 256LL * 1024 * 1024;
FaithfulAction FindFaithfulAction(const std::vector<std::vector<int32_t>> &regular,
                                  int32_t maxDegree = kMaxActionDegree, const std::function<bool()> &stop = {});

// The action on the cosets of the subgroup the words generate, read off the
// regular table; `found` only when it is faithful and has at most maxDegree points.
FaithfulAction ActionOnCosets(const std::vector<std::vector<int32_t>> &regular, const std::vector<Word> &subgroup,
                              int32_t maxDegree = kMaxActionDegree);

// Is the group the permutations generate as large as the regular action,
// that is, does no element other than the identity act trivially?
bool IsFaithful(const std::vector<std::vector<int32_t>> &regular, const std::vector<std::vector<int32_t>> &action);

}  // namespace zyk
