#pragma once
// Reads one normalised generator text into its image array and checks it.
// What went wrong is returned as a kind and a place in the text; the task
// that asked for the text words it for the user.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zyk {

// Of several misreadings in one text only the first kind listed here is
// reported; AboveDegree and Repeated are checked only on a readable text.
enum class CycleFault {
    NotANumber,     // the first point of a cycle is no integer; the reading stops there
    TooManyDigits,  // a point has more than two digits
    Shifted,        // brackets and points are not separated by one blank each
    ZeroPoint,      // a point is 0
    OutsideDegree,  // a whole cycle lies outside 1..degree
    AboveDegree,    // the image of `point` is larger than the degree
    Repeated,       // an image appears once more; one error per repetition
    // Found by ParseCheckedCycles, not by the reader:
    TextOutside,  // something other than blanks stands outside the cycles
    PointTwice,   // one cycle names a point twice (and no other fault shows)
};

struct CycleError {
    CycleFault fault = CycleFault::NotANumber;
    int32_t position = 0;  // 1-based character of the text where it shows, 0 when nowhere
    int32_t point = 0;     // AboveDegree: the point whose image is too large
    std::string token;     // NotANumber: what stood where the first point belongs
};

struct ParsedGenerator {
    std::vector<int32_t> image;      // degree + 1 slots, slot p = image of p
    std::string imageText;           // "{ 2, 4, 7 }"
    std::vector<CycleError> errors;  // in the order they are to be shown

    // The whole input must be asked again.
    bool Rejected() const { return !errors.empty(); }
};

// cycles is the number of "(" in the text. After NotANumber, the only
// error then, the image is incomplete.
ParsedGenerator ParseCycles(std::string_view text, int32_t cycles, int32_t degree);

// ParseCycles with the two checks the reader does not make. Text outside
// the cycles is refused before anything else, and the image is then read
// from the cycles alone (the identity where even they cannot be read); a
// point named twice in one cycle is refused only where the reader found
// nothing, so a repeated image keeps its own message.
ParsedGenerator ParseCheckedCycles(std::string_view text, int32_t cycles, int32_t degree);

// The first character outside the cycles that is not a blank, 1-based; 0
// when there is none.
int32_t TextOutsideCycles(std::string_view text);

}  // namespace zyk
