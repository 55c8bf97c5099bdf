/*
 * Builds identity image arrays and writes image arrays as cycle texts.
 */
#include "library/grouptext.h"

#include <numeric>

namespace zyk {

Images IdentityImages(int32_t degree) {
    // One slot more than the degree, for the unused slot 0; a negative degree counts as 0.
    Images p(static_cast<size_t>(degree < 0 ? 0 : degree) + 1);
    std::iota(p.begin(), p.end(), 0);
    return p;
}

std::string CycleText(const Images &images) {
    std::string text;
    std::vector<bool> seen(images.size(), false);
    for (size_t s = 1; s < images.size(); ++s) {
        // Fixed points are left out: {0,2,1,3} gives "(1 2)", and the 3 shows only in the degree.
        if (seen[s] || images[s] == static_cast<int32_t>(s)) continue;
        text += '(' + std::to_string(s);
        seen[s] = true;
        // The bounds only guard against an array that is no permutation.
        for (size_t p = static_cast<size_t>(images[s]); p != s && p < images.size() && !seen[p];
             p = static_cast<size_t>(images[p])) {
            text += ' ' + std::to_string(p);
            seen[p] = true;
        }
        text += ')';
    }
    return text.empty() ? "(1)" : text;
}

}  // namespace zyk
