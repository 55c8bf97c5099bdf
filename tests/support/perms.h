/*
 * Provides plain arithmetic on image arrays, so that tests can work out expected results on their
 * own. Products are read from left to right throughout, and power, orderOf and closure all build
 * on then(). Two permutations combined must have the same degree.
 */
#pragma once
// Permutations worked with directly, independent of the program's reader,
// formatter and closure: the yardstick for the library's groups.
#include <cstdint>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zyk::testing {

using Perm = std::vector<int32_t>;  // slot 0 unused, slot p the image of p

inline Perm identity(int32_t degree) {
    Perm p(static_cast<size_t>(degree) + 1);
    std::iota(p.begin(), p.end(), 0);
    return p;
}

// Disjoint cycles of numbers, anything else between them: "(1 2 3)(4 5)", "(1,2)".
inline Perm fromCycles(std::string_view text, int32_t degree) {
    Perm p = identity(degree);
    std::vector<int32_t> cycle;
    // -1 means that no number is being read, which separates a finished number from a gap. Digits
    // accumulate, so "12" becomes 1 and then 12.
    int32_t number = -1;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            number = (number < 0 ? 0 : number * 10) + (c - '0');
            continue;
        }
        if (number >= 0) cycle.push_back(number);
        number = -1;
        if (c == ')') {
            for (size_t i = 0; i < cycle.size(); ++i)
                p.at(static_cast<size_t>(cycle[i])) = cycle[(i + 1) % cycle.size()];
            cycle.clear();
        }
    }
    return p;
}

// First x, then y.
inline Perm then(const Perm &x, const Perm &y) {
    Perm r(x.size());
    // With x = (1 2) and y = (2 3), point 1 goes to 2 and then to 3.
    for (size_t p = 1; p < x.size(); ++p) r[p] = y[static_cast<size_t>(x[p])];
    return r;
}

inline Perm inverse(const Perm &x) {
    Perm r(x.size());
    for (size_t p = 1; p < x.size(); ++p) r[static_cast<size_t>(x[p])] = static_cast<int32_t>(p);
    return r;
}

inline Perm power(const Perm &x, int64_t k) {
    // Starting from the identity makes k = 0 come out right.
    Perm r = identity(static_cast<int32_t>(x.size()) - 1);
    for (int64_t i = 0; i < k; ++i) r = then(r, x);
    return r;
}

inline int64_t orderOf(const Perm &x) {
    const Perm id = identity(static_cast<int32_t>(x.size()) - 1);
    Perm r = x;
    int64_t k = 1;
    // Ends only for a true permutation, whose powers return to the identity. The identity itself
    // has order 1.
    while (r != id) {
        r = then(r, x);
        ++k;
    }
    return k;
}

inline bool isPermutation(const Perm &x) {
    std::set<int32_t> images(x.begin() + 1, x.end());
    // As many different images as points, the smallest 1 and the largest the degree, leave no room
    // for a gap.
    return images.size() == x.size() - 1 && *images.begin() == 1 &&
           *images.rbegin() == static_cast<int32_t>(x.size()) - 1;
}

inline bool isEven(const Perm &x) {
    std::vector<bool> seen(x.size(), false);
    size_t transpositions = 0;
    for (size_t s = 1; s < x.size(); ++s) {
        for (size_t p = s; !seen[p]; p = static_cast<size_t>(x[p])) {
            seen[p] = true;
            // The step back to the start is not counted, so a cycle of length n adds n - 1
            // transpositions: (1 2 3) adds 2 and is even.
            if (static_cast<size_t>(x[p]) != s) ++transpositions;
        }
    }
    return transpositions % 2 == 0;
}

// Every product of generators, found breadth first; stops past `most`.
inline std::set<Perm> closure(const std::vector<Perm> &gens, int32_t degree, size_t most = 6000) {
    std::set<Perm> all{identity(degree)};
    std::vector<Perm> frontier{identity(degree)};
    // The limit is tested only between rounds, so the result can exceed it. A set larger than
    // `most` may be incomplete.
    while (!frontier.empty() && all.size() <= most) {
        std::vector<Perm> next;
        for (const Perm &e : frontier)
            for (const Perm &g : gens) {
                Perm n = then(e, g);
                // Only elements seen for the first time go into the next round, which ends the
                // search once nothing new appears.
                if (all.insert(n).second) next.push_back(std::move(n));
            }
        frontier = std::move(next);
    }
    return all;
}

}  // namespace zyk::testing
