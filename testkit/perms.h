/*
 * Does permutation arithmetic on plain image vectors by following points one at a time. Slot 0
 * holds 0 in every permutation built here, so whole vectors can be compared with == and kept in a
 * set. Products read left to right through then, on which power, orderOf and closure rest.
 * Operands of one product must have the same degree, and their images must lie in 1..degree,
 * because most functions index without a check.
 */
#pragma once
// Permutations worked with directly, independent of the program's reader,
// formatter and closure: the yardstick for the library's groups.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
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
    // Points not named in the text stay fixed, and an empty pair of brackets changes nothing.
    Perm p = identity(degree);
    std::vector<int32_t> cycle;
    // -1 means that no digits are pending, which keeps a read 0 apart from no number at all.
    int32_t number = -1;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // Digits build up from the left: "12" gives 1, then 1 * 10 + 2 = 12.
            number = (number < 0 ? 0 : number * 10) + (c - '0');
            continue;
        }
        // The first character after the digits ends the number, so a closing bracket must push the
        // last point before the cycle is applied.
        if (number >= 0) cycle.push_back(number);
        number = -1;
        if (c == ')') {
            // The modulo sends the last point back to the first: 1 2 3 sets 1 to 2, 2 to 3 and 3
            // to 1. A point above the degree makes at() throw.
            for (size_t i = 0; i < cycle.size(); ++i)
                p.at(static_cast<size_t>(cycle[i])) = cycle[(i + 1) % cycle.size()];
            cycle.clear();
        }
    }
    return p;
}

// Disjoint cycles of numbers: cycles(5, {{1, 2, 3}, {4, 5}}).
inline Perm cycles(int32_t degree, const std::vector<std::vector<int32_t>> &cs) {
    // Images are assigned, not composed, so a point standing in two cycles would keep just the
    // later image.
    Perm p = identity(degree);
    for (const auto &c : cs)
        for (size_t i = 0; i < c.size(); ++i) p[static_cast<size_t>(c[i])] = c[(i + 1) % c.size()];
    return p;
}

// First x, then y.
inline Perm then(const Perm &x, const Perm &y) {
    // With x = (1 2) and y = (2 3), point 1 goes to 2 and then to 3, so r[1] = 3; the product is
    // (1 3 2).
    Perm r(x.size());
    for (size_t p = 1; p < x.size(); ++p) r[p] = y[static_cast<size_t>(x[p])];
    return r;
}

inline Perm inverse(const Perm &x) {
    Perm r(x.size());
    for (size_t p = 1; p < x.size(); ++p) r[static_cast<size_t>(x[p])] = static_cast<int32_t>(p);
    return r;
}

// Multiplies k times, so the cost grows with k; zero or a negative k gives the identity.
inline Perm power(const Perm &x, int64_t k) {
    Perm r = identity(static_cast<int32_t>(x.size()) - 1);
    for (int64_t i = 0; i < k; ++i) r = then(r, x);
    return r;
}

// Ends only for a real permutation, whose powers must return to the identity. The identity has
// order 1, (1 2 3)(4 5) has order 6.
inline int64_t orderOf(const Perm &x) {
    const Perm id = identity(static_cast<int32_t>(x.size()) - 1);
    Perm r = x;
    int64_t k = 1;
    while (r != id) {
        r = then(r, x);
        ++k;
    }
    return k;
}

// As many distinct images as points, with least 1 and greatest the degree, leave no room for a
// gap. Needs a degree of at least 1.
inline bool isPermutation(const Perm &x) {
    std::set<int32_t> images(x.begin() + 1, x.end());
    return images.size() == x.size() - 1 && *images.begin() == 1 &&
           *images.rbegin() == static_cast<int32_t>(x.size()) - 1;
}

inline bool isEven(const Perm &x) {
    std::vector<bool> seen(x.size(), false);
    size_t transpositions = 0;
    for (size_t s = 1; s < x.size(); ++s) {
        for (size_t p = s; !seen[p]; p = static_cast<size_t>(x[p])) {
            seen[p] = true;
            // The step that closes a cycle is not counted, so a cycle of length L adds L - 1: (1 2
            // 3) adds 2 and is even, (1 2) adds 1 and is odd.
            if (static_cast<size_t>(x[p]) != s) ++transpositions;
        }
    }
    return transpositions % 2 == 0;
}

// Every product of generators, found breadth first; stops past `most`.
inline std::set<Perm> closure(const std::vector<Perm> &gens, int32_t degree, size_t most = 6000) {
    std::set<Perm> all{identity(degree)};
    std::vector<Perm> frontier{identity(degree)};
    // The size is tested between layers, so the result can exceed most; a set larger than most may
    // be incomplete.
    while (!frontier.empty() && all.size() <= most) {
        std::vector<Perm> next;
        for (const Perm &e : frontier)
            for (const Perm &g : gens) {
                // Multiplying by generators alone is enough: in a finite group an inverse is
                // itself a positive power.
                Perm n = then(e, g);
                if (all.insert(n).second) next.push_back(std::move(n));
            }
        frontier = std::move(next);
    }
    return all;
}

// A random permutation from one of several families, so that random groups
// are not almost all symmetric or alternating.
inline Perm randomGenerator(int32_t degree, std::mt19937 &rng) {
    // Gives 0..n-1 and needs n >= 1, hence a degree of at least 1.
    auto pick = [&](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
    Perm p = identity(degree);
    switch (pick(4)) {
    case 0: std::shuffle(p.begin() + 1, p.end(), rng); break;
    case 1: {
        const int32_t a = 1 + pick(degree), b = 1 + pick(degree), c = 1 + pick(degree);
        // Three distinct points become a 3-cycle half the time; otherwise a and b are swapped,
        // which leaves the identity when they are equal.
        if (a != b && b != c && a != c && pick(2) == 0)
            p = cycles(degree, {{a, b, c}});
        else
            std::swap(p[static_cast<size_t>(a)], p[static_cast<size_t>(b)]);
        break;
    }
    case 2: {  // keeps the blocks {1..k}, {k+1..2k}, ...
        const int32_t k = 2 + pick(2);
        // Points beyond the last full block stay fixed: degree 7 with k = 3 gives two blocks and
        // leaves 7 alone.
        const int32_t blocks = degree / k;
        std::vector<int32_t> blockImage(static_cast<size_t>(blocks));
        std::iota(blockImage.begin(), blockImage.end(), 0);
        std::shuffle(blockImage.begin(), blockImage.end(), rng);
        for (int32_t b = 0; b < blocks; ++b) {
            std::vector<int32_t> inside(static_cast<size_t>(k));
            std::iota(inside.begin(), inside.end(), 0);
            std::shuffle(inside.begin(), inside.end(), rng);
            // Block b goes as a whole to blockImage[b]. With k = 3, block 0 sent to block 1 and
            // inside[0] = 2, point 1 goes to 1 * 3 + 2 + 1 = 6.
            for (int32_t i = 0; i < k; ++i)
                p[static_cast<size_t>(b * k + i + 1)] =
                    blockImage[static_cast<size_t>(b)] * k + inside[static_cast<size_t>(i)] + 1;
        }
        break;
    }
    default: {  // moves only a few points
        const int32_t support = std::min(degree, 2 + pick(5));
        std::vector<int32_t> points(static_cast<size_t>(degree));
        std::iota(points.begin(), points.end(), 1);
        std::shuffle(points.begin(), points.end(), rng);
        points.resize(static_cast<size_t>(support));
        // The images are the chosen points in another order, so p stays a permutation; the shuffle
        // may also leave points fixed.
        std::vector<int32_t> images = points;
        std::shuffle(images.begin(), images.end(), rng);
        for (size_t i = 0; i < points.size(); ++i) p[static_cast<size_t>(points[i])] = images[i];
        break;
    }
    }
    return p;
}

}  // namespace zyk::testing
