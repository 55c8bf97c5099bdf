// Any text gives a presentation or a refusal with a place inside the text;
// a presentation read is enumerated under a small limit, and when that
// ends, the generators' permutations satisfy every relator.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "presentation/cosets.h"
#include "presentation/reader.h"

namespace {

// Counts UTF-8 characters, not bytes: a continuation byte has the form 10xxxxxx and adds nothing,
// so "é" with its two bytes counts 1. Error positions are checked against this count, not against
// text.size().
size_t Characters(const std::string &s) {
    size_t n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xc0) != 0x80 ? 1 : 0;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    const zyk::PresentationRead r = zyk::ReadPresentation(text);
    if (!r.ok()) {
        // Positions count from 1, and one past the last character is allowed for an error found at
        // the end: a text of 5 characters admits 1..6.
        if (r.error.position < 1 || static_cast<size_t>(r.error.position) > Characters(text) + 1) std::abort();
        if (zyk::PresentationMessage(r.error).empty()) std::abort();
        return 0;
    }
    const zyk::Presentation &p = *r.presentation;
    if (p.generators.size() > static_cast<size_t>(zyk::kMaxGenerators)) std::abort();
    // Every relator is traced from every coset below, so long presentations are dropped to keep a
    // single run short.
    if (zyk::TotalLength(p.relators) > 2000) return 0;
    zyk::CosetOptions options;
    options.limit = 20000;
    const zyk::CosetResult c = zyk::EnumerateCosets(static_cast<int32_t>(p.generators.size()), p.relators, {}, options);
    if (!c.Decided()) return 0;
    for (const zyk::Word &w : p.relators)
        for (int64_t x = 1; x <= c.index; ++x) {
            int64_t y = x;
            for (const zyk::Letter l : w) {
                // A letter holds its generator in the upper bits and the inverse in the lowest: 4
                // is the generator with index 2, 5 its inverse.
                const auto &g = c.permutations[static_cast<size_t>(l / 2)];
                if ((l & 1) == 0) {
                    y = g[static_cast<size_t>(y)];
                } else {
                    // Just the forward permutation is at hand, so the inverse step searches for
                    // the z that g sends to y.
                    for (int64_t z = 1; z <= c.index; ++z)
                        if (g[static_cast<size_t>(z)] == y) {
                            y = z;
                            break;
                        }
                }
            }
            if (y != x) std::abort();
        }
    return 0;
}
