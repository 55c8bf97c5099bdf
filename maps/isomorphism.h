#pragma once
// Is G isomorphic to H? Either an isomorphism, given by the images of G's
// generators, or the first invariant in which they differ.
#include <cstdint>
#include <string>
#include <vector>

#include "group/workspace.h"
#include "maps/mapsearch.h"

namespace zyk {

struct IsomorphismResult {
    bool isomorphic = false;
    bool complete = true;         // false when the stop check ended the search
    std::vector<int32_t> images;  // H's numbers of the images of G.GenRow; empty unless isomorphic
    std::vector<int32_t> map;     // slot x = phi(x), slot 0 unused; empty unless isomorphic
    std::string reason;           // German: why not, or that the search was stopped
};

IsomorphismResult TestIsomorphism(const BaseGroup &G, const BaseGroup &H, const Progress &progress = {});

}  // namespace zyk
