#pragma once
// Reads one normalised generator text into its image array and checks it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zyk {

inline constexpr int kParserMessageX = 20;
inline constexpr int kParserMessageY = 250;

struct ParsedGenerator {
    std::vector<int32_t> image;         // degree + 1 slots, slot p = image of p
    std::string imageText;              // "{ 2, 4, 7 }"
    std::string memoLine;               // "Perm(i)  =  { ... }"
    std::vector<std::string> messages;  // shown one after another, after memoLine
    bool rejected = false;              // the whole input must be asked again
    int32_t valResult = 0;
    int32_t valCode = 0;
};

// cycles is the number of "(" in the text. Throws ConversionError when the
// first point of a cycle is not an integer.
ParsedGenerator ParseCycles(std::string_view text, int32_t generator, int32_t cycles, int32_t degree);

}  // namespace zyk
