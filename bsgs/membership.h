#pragma once
// "in G" or "nicht in G" for a typed permutation, with its word in the
// generators when it is a member: the value the membership box shows and
// the dump `Membership` holds.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "bsgs/perm.h"
#include "bsgs/stabchain.h"
#include "bsgs/words.h"

namespace zyk::bsgs {

struct Membership {
    bool member = false;
    // [generator from 1, exponent], read left to right, the first applied first.
    std::vector<std::pair<int32_t, int32_t>> word;
    int64_t length = 0;  // the sum of |exponent|
    // A member whose word the tables could not give; never shown as checked.
    bool wordMissing = false;
};

// images has slots 1..degree; words may be null when only membership is asked.
Membership TestMembership(const StabChain &chain, const WordTables *words, const ImageArray &images);

}  // namespace zyk::bsgs
