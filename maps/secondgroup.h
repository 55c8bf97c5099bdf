#pragma once
// The second group H of the maps: read and numbered exactly as task 1 reads
// and numbers G, with the same limits and the same messages.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "group/workspace.h"

namespace zyk {

struct SecondGroup {
    std::shared_ptr<const BaseGroup> group;  // null when refused
    std::string message;                     // the German reason when refused
    int32_t generator = 0;                   // the refused generator (from 1), 0 for the whole input

    bool ok() const { return group != nullptr; }
};

// degree and generator texts as typed, commas allowed.
SecondGroup BuildSecondGroup(int32_t degree, const std::vector<std::string> &generators);
// "H = G": the very same snapshot, so H's numbers are G's.
inline SecondGroup SameAsFirst(std::shared_ptr<const BaseGroup> G) { return SecondGroup{std::move(G), {}, 0}; }

// An element of H named by its number or by its cycle text ("(1 2 3)",
// "(1,2,3)"); 0 and the German message when it names none.
struct ElementReading {
    int32_t element = 0;
    std::string message;
};
ElementReading ReadElementOf(const BaseGroup &H, std::string_view text);

}  // namespace zyk
