/*
 * Follows each unvisited point, smallest first, along its images until the cycle closes, and
 * leaves out fixed points: images 3, 1, 2 give " ( 1 3 2 )". The overloads differ in how they mark
 * visits, one by sign in P, the other in a local bitmap.
 */
#include "notation/cycleformat.h"

namespace zyk {

std::string FormatHPD(std::vector<int32_t> &P, int32_t degree) {
    std::string result;
    for (int32_t s = 1; s <= degree; ++s) {
        if (P[static_cast<size_t>(s)] <= 0) continue;
        int32_t n = P[static_cast<size_t>(s)];
        P[static_cast<size_t>(s)] = -n;
        if (n == s) continue;
        std::string cycle = std::to_string(s) + " ";
        // The bound guards against an array that is not a permutation.
        for (int32_t guard = 0; n != s && guard < degree; ++guard) {
            // An image outside 1..degree or already negated ends the walk before it is used as an
            // index or written twice.
            if (n < 1 || n > degree || P[static_cast<size_t>(n)] < 0) break;
            cycle += std::to_string(n) + " ";
            int32_t t = P[static_cast<size_t>(n)];
            P[static_cast<size_t>(n)] = -t;
            n = t;
        }
        result += " ( " + cycle + ")";
    }
    return result.empty() ? "( 1 )" : result;
}

std::string FormatHPD(const uint8_t *images, int32_t degree) {
    std::string result;
    // Degrees are at most 99, so a small bitmap of visited points suffices.
    bool visited[256] = {};
    for (int32_t s = 1; s <= degree; ++s) {
        if (visited[s]) continue;
        visited[s] = true;
        int32_t n = images[s];
        if (n == s) continue;
        result += " ( ";
        result += std::to_string(s);
        result += ' ';
        // Images 2, 3, 2 never return to 1; the visited check ends that walk as " ( 1 2 3 )".
        while (n != s && !visited[n]) {
            visited[n] = true;
            result += std::to_string(n);
            result += ' ';
            n = images[n];
        }
        result += ')';
    }
    return result.empty() ? "( 1 )" : result;
}

}  // namespace zyk
