/*
 * Finds an element by comparing images row by row, without the hash index.
 */
#include "group/elementof.h"

namespace zyk {

int32_t ElementOf(const BaseGroup &G, const std::vector<int32_t> &image) {
    // An image array of another degree cannot match and would be read out of range.
    if (static_cast<int32_t>(image.size()) != G.PGrad + 1) return 0;
    for (int32_t k = 1; k <= G.OrdG; ++k) {
        const uint8_t *row = G.ElemPerm.Row(k);
        bool same = true;
        for (int32_t p = 1; p <= G.PGrad && same; ++p)
            same = row[static_cast<size_t>(p)] == image[static_cast<size_t>(p)];
        if (same) return k;
    }
    return 0;
}

}  // namespace zyk
