// Any text with any degree 1..99 gives an accepted permutation, a refusal
// or the conversion error; never a crash or an access out of bounds. The
// blank rewrite gives what the old character-by-character one gave.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "notation/brackets.h"
#include "notation/conversions.h"
#include "notation/cycleformat.h"
#include "notation/cycleparser.h"
#include "testkit/reference_spacing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1) return 0;
    const int32_t degree = 1 + data[0] % 99;
    std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    zyk::BracketScan scan = zyk::ScanBrackets(text);
    std::string expected = text;
    zyk::BracketScan expectedScan = scan;
    zyk::reference::NormalizeSpacing(expected, expectedScan);
    zyk::NormalizeSpacing(text, scan);
    if (text != expected || scan.OpenPos != expectedScan.OpenPos || scan.ClosePos != expectedScan.ClosePos ||
        scan.CurLen != expectedScan.CurLen)
        std::abort();
    if (scan.OpenCount != scan.CloseCount) return 0;
    for (const bool checked : {false, true}) {
        // As task 1 reads it, and as the reader alone does.
        zyk::ParsedGenerator r = checked ? zyk::ParseCheckedCycles(text, scan.OpenCount, degree)
                                         : zyk::ParseCycles(text, scan.OpenCount, degree);
        if (r.image.size() != static_cast<size_t>(degree) + 1) std::abort();
        for (const zyk::CycleError &e : r.errors)
            if (e.position < 0 || e.position > static_cast<int32_t>(text.size())) std::abort();
        if (!r.Rejected()) {
            // An accepted generator is a permutation of 1..degree.
            std::string seen(static_cast<size_t>(degree) + 1, '\0');
            for (int32_t p = 1; p <= degree; ++p) {
                const int32_t v = r.image[static_cast<size_t>(p)];
                if (v < 1 || v > degree || seen[static_cast<size_t>(v)]) std::abort();
                seen[static_cast<size_t>(v)] = 1;
            }
            std::vector<int32_t> image = r.image;
            zyk::FormatHPD(image, degree);
        }
    }
    return 0;
}
