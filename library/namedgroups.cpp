/*
 * Builds permutation groups from a family and a number n, as generators in cycle text together
 * with the order. BuildNamedGroup and BuildProduct first run checkSpec, because the generator
 * functions rely on n being in range and, for PSL(2,p), prime. generatorsOf, degreeOf and orderOf
 * then answer separately for the same spec, and nothing compares their results, so a change to one
 * family has to keep all three in step. Permutations are image arrays indexed from point 1, with
 * slot 0 unused. Failures travel as a kind with numbers, and LibraryErrorText turns them into
 * German sentences.
 */
#include "library/namedgroups.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>
#include <map>
#include <tuple>

namespace zyk {

namespace {

// Lookups search by family or key, so the row order matters only to readers of Families() and to
// the fallback in InfoOf. The last two numbers are the smallest and largest n, 0 where there is no
// parameter. For Dic(n) the upper bound alone does not ensure few enough points; checkSpec tests
// the degree as well.
const std::vector<FamilyInfo> kFamilies = {
    {Family::Cyclic, "C", "Zyklische Gruppe C(n)", "Drehungen von n Punkten auf einem Kreis", true, 1, 99},
    {Family::Dihedral, "D", "Diedergruppe D(n)", "Symmetrien des regelmäßigen n-Ecks, auf seinen n Ecken", true, 3, 99},
    {Family::Klein, "V", "Kleinsche Vierergruppe V(4)", "auf 4 Punkten", false, 0, 0},
    {Family::Quaternion, "Q", "Quaternionengruppe Q(8)", "auf 8 Punkten, jedes Element bewegt alle Punkte", false, 0,
     0},
    {Family::Dicyclic, "Dic", "Dizyklische Gruppe Dic(n)", "Ordnung 4n; nur wo höchstens 99 Punkte reichen", true, 2,
     1262},
    {Family::Symmetric, "S", "Symmetrische Gruppe S(n)", "alle Permutationen von n Punkten", true, 1, 99},
    {Family::Alternating, "A", "Alternierende Gruppe A(n)", "die geraden Permutationen von n Punkten", true, 1, 99},
    {Family::Tetrahedron, "tetrahedron", "Drehgruppe des Tetraeders (4 Ecken)", "auf den 4 Ecken", false, 0, 0},
    {Family::Cube, "cube", "Drehgruppe des Würfels (6 Flächen)",
     "auf den 6 Flächen; gegenüberliegende Flächen ergeben zusammen 7, wie beim Spielwürfel", false, 0, 0},
    {Family::Dodecahedron, "dodecahedron", "Drehgruppe des Dodekaeders (12 Flächen)",
     "auf den 12 Flächen; gegenüberliegende Flächen ergeben zusammen 13", false, 0, 0},
    {Family::EdgesK4, "K4edges", "S(4) auf den 6 Kanten des K4",
     "Punkt 1 = {1,2}, 2 = {1,3}, 3 = {1,4}, 4 = {2,3}, 5 = {2,4}, 6 = {3,4}; mit 2 Farben gefärbt: die Graphen auf 4 "
     "Ecken",
     false, 0, 0},
    {Family::EdgesK5, "K5edges", "S(5) auf den 10 Kanten des K5",
     "die Paare von 1 bis 5 der Reihe nach: 1 = {1,2}, 2 = {1,3}, …, 10 = {4,5}; mit 2 Farben gefärbt: die Graphen auf "
     "5 Ecken",
     false, 0, 0},
    {Family::Rubik, "rubik", "Zauberwürfel (Rubik, 48 Flächen)",
     "auf den 48 beweglichen Farbflächen: oben 1–8, links 9–16, vorn 17–24, rechts 25–32, hinten 33–40, unten "
     "41–48, jede Seite zeilenweise; Züge F, B, L, R, U, D drehen die Seite um eine Vierteldrehung im Uhrzeigersinn",
     false, 0, 0},
    {Family::PocketCube, "pocket", "Würfel 2×2×2 (24 Flächen)",
     "auf den 24 Farbflächen: oben 1–4, links 5–8, vorn 9–12, rechts 13–16, hinten 17–20, unten 21–24; Züge F, R, "
     "U, die Ecke hinten links unten bleibt stehen",
     false, 0, 0},
    {Family::FifteenPuzzle, "puzzle15", "Gruppe des 15-Puzzles (15 Steine)",
     "die Plätze 1–15 zeilenweise, die Lücke rechts unten; jeder Erzeuger führt die Lücke einmal um ein Rechteck "
     "und zurück",
     false, 0, 0},
    {Family::Mathieu11, "M11", "Mathieu-Gruppe M(11)", "auf 11 Punkten, von Standard-Erzeugern", false, 0, 0},
    {Family::Mathieu12, "M12", "Mathieu-Gruppe M(12)", "auf 12 Punkten, von Standard-Erzeugern", false, 0, 0},
    {Family::Mathieu22, "M22", "Mathieu-Gruppe M(22)", "auf 22 Punkten, von Standard-Erzeugern", false, 0, 0},
    {Family::Mathieu23, "M23", "Mathieu-Gruppe M(23)", "auf 23 Punkten, von Standard-Erzeugern", false, 0, 0},
    {Family::Mathieu24, "M24", "Mathieu-Gruppe M(24)", "auf 24 Punkten, von Standard-Erzeugern", false, 0, 0},
    {Family::ProjectiveLinear, "PSL2", "Projektive Gruppe PSL(2,p)",
     "auf den p + 1 Punkten der projektiven Geraden: Punkt x + 1 steht für x = 0, …, p − 1, Punkt p + 1 für ∞", true, 2,
     97},
    {Family::WreathC2, "wreath", "Kranzprodukt C(2)≀S(n)",
     "auf 2n Punkten in den Blöcken {1,2}, {3,4}, …: die Symmetrien des n-dimensionalen Würfels", true, 1, 49},
};

// The exact order as a decimal text, from small factors.
class DecimalCount {
public:
    // Limbs are base 10^9 digits, lowest first. A limb times a 32-bit factor plus the carry stays
    // below 10^9 · 2^32, so 64 bits hold it. 999999999 times 2 leaves the limbs 999999998 and 1.
    // Factors must be at least 1, or the top limb would become 0 and text() would print it.
    void times(uint32_t factor) {
        uint64_t carry = 0;
        for (uint32_t &limb : limbs_) {
            const uint64_t v = static_cast<uint64_t>(limb) * factor + carry;
            limb = static_cast<uint32_t>(v % kLimb);
            carry = v / kLimb;
        }
        while (carry > 0) {
            limbs_.push_back(static_cast<uint32_t>(carry % kLimb));
            carry /= kLimb;
        }
    }
    // Only the top limb is printed without leading zeros; each lower one is padded to nine digits,
    // so the limbs 5 and 1 give 1000000005.
    std::string text() const {
        std::string t = std::to_string(limbs_.back());
        for (size_t i = limbs_.size() - 1; i-- > 0;) {
            const std::string part = std::to_string(limbs_[i]);
            t += std::string(9 - part.size(), '0') + part;
        }
        return t;
    }
    // INT64_MAX where it does not fit.
    int64_t saturated() const {
        if (limbs_.size() > 2) return std::numeric_limits<int64_t>::max();
        const uint64_t v = limbs_.size() == 2 ? limbs_[1] * static_cast<uint64_t>(kLimb) + limbs_[0] : limbs_[0];
        return v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                              : static_cast<int64_t>(v);
    }

private:
    static constexpr uint32_t kLimb = 1000000000;
    // Starts as the empty product 1, so back() always finds a limb.
    std::vector<uint32_t> limbs_{1};
};

// A permutation of degree points given by its cycles.
Images cycles(int32_t degree, std::initializer_list<std::vector<int32_t>> cs) {
    // Points named in no cycle stay fixed. The cycles must be disjoint, since a point named twice
    // would keep only its last image.
    Images p = IdentityImages(degree);
    for (const std::vector<int32_t> &c : cs)
        for (size_t i = 0; i < c.size(); ++i) p[static_cast<size_t>(c[i])] = c[(i + 1) % c.size()];
    return p;
}

// 1 -> 2 -> ... -> last -> first on the points first..last.
Images rotation(int32_t degree, int32_t first, int32_t last) {
    // Needs 1 <= first <= last <= degree; points outside the range stay where they are. With first
    // equal to last the result is the identity.
    Images p = IdentityImages(degree);
    for (int32_t i = first; i < last; ++i) p[static_cast<size_t>(i)] = i + 1;
    p[static_cast<size_t>(last)] = first;
    return p;
}

// Dic(N) = <a, x | a^2N = 1, x^2 = a^N, x^-1 a x = a^-1>: every element is
// a^i x^j once, i < 2N, j < 2. Point 1 + i + 2N j stands for a^i x^j, and a
// generator g sends h to g h.
void dicyclicRegular(int32_t N, int32_t offset, Images &a, Images &x) {
    // Writes only the points offset + 1 to offset + 4N, so a and x must already have room for
    // them. For N = 2 and offset 0, x sends point 6 (a x) to point 2 (a), since x a x = a^-1 x^2 =
    // a. The added twoN keeps the exponent from going negative before the remainder is taken.
    const int32_t twoN = 2 * N;
    auto point = [&](int32_t i, int32_t j) { return static_cast<size_t>(offset + 1 + i + twoN * j); };
    for (int32_t i = 0; i < twoN; ++i) {
        for (int32_t j = 0; j < 2; ++j) {
            // a a^i x^j = a^(i+1) x^j
            a[point(i, j)] = static_cast<int32_t>(point((i + 1) % twoN, j));
            // x a^i x^j = a^-i x^(1+j), and x^2 = a^N
            const int32_t i2 = ((j == 1 ? N : 0) - i + twoN) % twoN;
            x[point(i, j)] = static_cast<int32_t>(point(i2 % twoN, 1 - j));
        }
    }
}

// n split as twoPart times the product of oddPowers, which are pairwise coprime: 360 gives 8 and
// {9, 5}.
struct DicyclicParts {
    int32_t twoPart = 1;             // 2^k
    std::vector<int32_t> oddPowers;  // the p^e exactly dividing the odd part
};

// n must be at least 1: 0 stays divisible by 2 and the first loop would not end.
DicyclicParts dicyclicParts(int32_t n) {
    DicyclicParts parts;
    while (n % 2 == 0) {
        parts.twoPart *= 2;
        n /= 2;
    }
    // A composite p never divides here, because its prime factors have already been taken out of
    // n; so q collects the full power of one prime.
    for (int32_t p = 3; n > 1; p += 2) {
        int32_t q = 1;
        while (n % p == 0) {
            q *= p;
            n /= p;
        }
        if (q > 1) parts.oddPowers.push_back(q);
    }
    return parts;
}

// Beside the regular Dic(2^k), which only sees a modulo the odd part, a
// turns each p^e-gon by one step and x reflects it: those are the relations
// of Dic(n) again, and a now has order 2n, so the image has all 4n elements.
std::vector<Images> dicyclic(int32_t n) {
    const DicyclicParts parts = dicyclicParts(n);
    const int32_t degree = DicyclicDegree(n);
    // Both start as the identity and are then filled block by block: first the 4 · twoPart points
    // of the regular part, then q points for each odd power. For n = 6 that is 8 + 3 = 11 points,
    // with a = (1 2 3 4)(5 6 7 8)(9 10 11).
    Images a = IdentityImages(degree), x = IdentityImages(degree);
    dicyclicRegular(parts.twoPart, 0, a, x);
    int32_t offset = 4 * parts.twoPart;
    for (const int32_t q : parts.oddPowers) {
        // The corner t = 0 is fixed by x and t goes to q - t; in the triangle of Dic(6), x swaps
        // points 10 and 11.
        for (int32_t t = 0; t < q; ++t) {
            a[static_cast<size_t>(offset + 1 + t)] = offset + 1 + (t + 1) % q;
            x[static_cast<size_t>(offset + 1 + t)] = offset + 1 + (q - t) % q;
        }
        offset += q;
    }
    return {a, x};
}

// A permutation of the corners 1..m acting on the edges of the complete
// graph, edge {a,b} (a < b) numbered in lexicographic order from 1.
Images onEdges(int32_t m, const Images &corners) {
    // The swap is needed because a permutation may turn the smaller corner into the larger. With m
    // = 4, edge {2,3} gets 1 · 4 - 1 · 2 / 2 + 1 = 4.
    auto edge = [m](int32_t a, int32_t b) {
        if (a > b) std::swap(a, b);
        // The edges {1,x}, …, {a-1,x} come before {a,·}.
        return (a - 1) * m - (a - 1) * a / 2 + (b - a);
    };
    Images p = IdentityImages(m * (m - 1) / 2);
    for (int32_t a = 1; a <= m; ++a)
        for (int32_t b = a + 1; b <= m; ++b)
            p[static_cast<size_t>(edge(a, b))] = edge(corners[static_cast<size_t>(a)], corners[static_cast<size_t>(b)]);
    return p;
}

DecimalCount product(std::initializer_list<uint32_t> factors) {
    DecimalCount c;
    for (const uint32_t f : factors) c.times(f);
    return c;
}

// The published orders, as products of their prime powers.
DecimalCount orderOf(GroupSpec spec) {
    const auto n = static_cast<uint32_t>(std::max(spec.n, 0));
    DecimalCount c;
    switch (spec.family) {
    case Family::Cyclic: return product({n});
    case Family::Dihedral: return product({2, n});
    case Family::Klein: return product({4});
    case Family::Quaternion: return product({8});
    case Family::Dicyclic: return product({4, n});
    case Family::Symmetric:
    case Family::Alternating:
        // The alternating group has half of n!, which comes from leaving out the factor 2: A(4)
        // gives 3 · 4 = 12. A(1) and A(2) take no factor and have order 1.
        for (uint32_t i = spec.family == Family::Alternating ? 3 : 2; i <= n; ++i) c.times(i);
        return c;
    case Family::Tetrahedron: return product({12});
    case Family::Cube: return product({24});
    case Family::Dodecahedron: return product({60});
    case Family::EdgesK4: return product({24});
    case Family::EdgesK5: return product({120});
    // 2^27 3^14 5^3 7^2 11
    case Family::Rubik: return product({1U << 27, 4782969 /* 3^14 */, 125, 49, 11});
    // 7! 3^6
    case Family::PocketCube: return product({5040, 729});
    case Family::FifteenPuzzle:
        for (uint32_t i = 3; i <= 15; ++i) c.times(i);
        return c;
    case Family::Mathieu11: return product({7920});
    case Family::Mathieu12: return product({95040});
    case Family::Mathieu22: return product({443520});
    case Family::Mathieu23: return product({10200960});
    case Family::Mathieu24: return product({244823040});
    // For odd p the matrices M and -M act alike, so the order p(p^2 - 1) of SL(2,p) is halved: p =
    // 7 gives 7 · 24 = 168. For p = 2 they are the same matrix and nothing is halved.
    case Family::ProjectiveLinear: return n == 2 ? product({6}) : product({n, (n * n - 1) / 2});
    case Family::WreathC2:
        for (uint32_t i = 1; i <= n; ++i) c.times(2 * i);
        return c;
    }
    return c;
}

// Generators of S(n) or A(n) on n points.
std::vector<Images> symmetric(int32_t n) {
    if (n < 2) return {IdentityImages(n)};
    if (n == 2) return {cycles(2, {{1, 2}})};
    return {cycles(n, {{1, 2}}), rotation(n, 1, n)};
}

std::vector<Images> alternating(int32_t n) {
    if (n < 3) return {IdentityImages(n)};
    if (n == 3) return {rotation(3, 1, 3)};
    // (1 2 3) with the longest cycle that is even: (1 .. n) for odd n, (2 .. n) for even n.
    return {rotation(n, 1, 3), rotation(n, n % 2 == 1 ? 1 : 2, n)};
}

// Declared early because generatorsOf takes the number of points of M(23) and M(24) from it.
int32_t degreeOf(GroupSpec spec);

// A cube of side 3 (or 2) with the centre at 0: cubies at -1, 0, 1 (or
// -1, 1), each facelet a cubie's place and the outward normal of its face.
using Vec = std::array<int32_t, 3>;

// The place alone does not identify a facelet: the three on a corner cubie share it and differ in
// their normal. The ordering serves as the key order of the map in cubeMoves.
struct Facelet {
    Vec place;
    Vec normal;
    bool operator<(const Facelet &o) const { return std::tie(place, normal) < std::tie(o.place, o.normal); }
};

Vec add(Vec a, Vec b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec scaled(Vec a, int32_t k) { return {a[0] * k, a[1] * k, a[2] * k}; }
int32_t dot(Vec a, Vec b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
// A quarter turn clockwise as seen from outside, along axis: v -> a(a.v) - a x v.
Vec quarterTurn(Vec v, Vec a) {
    // The axis must have length 1. The part of v along it is kept and the rest is turned by 90
    // degrees: about U = (0,1,0), the front direction (0,0,1) goes to (-1,0,0), the left.
    const Vec cross{a[1] * v[2] - a[2] * v[1], a[2] * v[0] - a[0] * v[2], a[0] * v[1] - a[1] * v[0]};
    return add(scaled(a, dot(a, v)), scaled(cross, -1));
}

// Faces in the order U, L, F, R, B, D, each with its outward normal and the
// directions of its rows' right and downward steps as seen from outside.
struct CubeFace {
    char name;
    Vec normal, right, down;
};
// x points right, y up and z to the front. The row order here fixes the numbering of the facelets,
// which the family descriptions spell out. In each row the cross product of right and down is the
// inward normal; a row that broke this would be numbered as a mirror image.
const std::array<CubeFace, 6> kCubeFaces = {{
    {'U', {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {'L', {-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {'F', {0, 0, 1}, {1, 0, 0}, {0, -1, 0}},
    {'R', {1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
    {'B', {0, 0, -1}, {-1, 0, 0}, {0, -1, 0}},
    {'D', {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
}};

// The moves named in `moves` on the facelets of a cube of the given side,
// numbered face by face (U, L, F, R, B, D), row by row; centres left out.
std::vector<Images> cubeMoves(int32_t side, std::string_view moves) {
    // With side 2 there is no coordinate 0, so the centre test below skips nothing and 6 · 4 = 24
    // facelets result; side 3 gives 6 · 8 = 48.
    const std::vector<int32_t> coords = side == 3 ? std::vector<int32_t>{-1, 0, 1} : std::vector<int32_t>{-1, 1};
    std::map<Facelet, int32_t> number;
    std::vector<Facelet> facelets;
    for (const CubeFace &f : kCubeFaces)
        for (const int32_t r : coords)
            for (const int32_t c : coords) {
                if (r == 0 && c == 0) continue;
                const Facelet fl{add(f.normal, add(scaled(f.right, c), scaled(f.down, r))), f.normal};
                facelets.push_back(fl);
                number[fl] = static_cast<int32_t>(facelets.size());
            }
    const auto degree = static_cast<int32_t>(facelets.size());
    std::vector<Images> gens;
    for (const char m : moves) {
        // Each letter in moves must name a row of kCubeFaces, as the found row is dereferenced
        // directly.
        const CubeFace &face =
            *std::find_if(kCubeFaces.begin(), kCubeFaces.end(), [m](const CubeFace &f) { return f.name == m; });
        Images p = IdentityImages(degree);
        for (size_t i = 0; i < facelets.size(); ++i) {
            const Facelet &fl = facelets[i];
            // Turns the whole layer, the side facelets of its cubies included. Facelets on other
            // layers keep their identity entry.
            if (dot(fl.place, face.normal) <= 0) continue;
            // Turning the normal along with the place tells on which face the facelet arrives.
            // Under U, facelet 17 at (-1,1,1) facing front goes to (-1,1,-1) facing left, which is
            // number 9.
            const Facelet turned{quarterTurn(fl.place, face.normal), quarterTurn(fl.normal, face.normal)};
            p[i + 1] = number.at(turned);
        }
        gens.push_back(p);
    }
    return gens;
}

// The gap at place 16 (lower right of 4 × 4) runs once round the rim of an
// a × b rectangle in the lower right corner: the tiles on the rim move on by one.
std::vector<Images> fifteenPuzzle() {
    std::vector<Images> gens;
    // Each rim has 2(rows + cols) - 4 places, one of them the gap, so the cycles have the odd
    // lengths 3, 5, 5, 7 and 11. Such cycles are even permutations, which is why the order is
    // 15!/2.
    for (const auto &[rows, cols] : std::vector<std::pair<int32_t, int32_t>>{{2, 2}, {2, 3}, {3, 2}, {3, 3}, {4, 4}}) {
        // The rim from the corner's left neighbour, clockwise round the rectangle.
        std::vector<int32_t> rim;
        auto place = [](int32_t r, int32_t c) { return 4 * r + c + 1; };
        const int32_t top = 4 - rows, left = 4 - cols;
        // Rows and columns count from 0. The first loop starts left of the gap at (3,3) and the
        // last one stops above it, so place 16 never enters the rim and 15 points suffice. The 2 ×
        // 2 square gives 15, 11, 12.
        for (int32_t c = 2; c >= left; --c) rim.push_back(place(3, c));
        for (int32_t r = 2; r >= top; --r) rim.push_back(place(r, left));
        for (int32_t c = left + 1; c <= 3; ++c) rim.push_back(place(top, c));
        for (int32_t r = top + 1; r <= 2; ++r) rim.push_back(place(r, 3));
        Images p = IdentityImages(15);
        for (size_t i = 0; i < rim.size(); ++i) p[static_cast<size_t>(rim[i])] = rim[(i + 1) % rim.size()];
        gens.push_back(p);
    }
    return gens;
}

// x -> x + 1 and x -> -1/x on the projective line over GF(p); point x + 1
// stands for x, point p + 1 for infinity. They are the images of the
// generators of SL(2, Z), which maps onto SL(2, p).
std::vector<Images> projectiveLinear(int32_t p) {
    const int32_t infinity = p + 1;
    Images shift = IdentityImages(p + 1), invert = IdentityImages(p + 1);
    for (int32_t x = 0; x < p; ++x) shift[static_cast<size_t>(x + 1)] = (x + 1) % p + 1;
    invert[static_cast<size_t>(infinity)] = 1;
    invert[1] = infinity;
    for (int32_t x = 1; x < p; ++x) {
        // Searches the y with x · y = -1 modulo p. It exists for each x because p is prime; with a
        // composite p the loop might not end. For p = 7, x = 2 finds y = 3, since 6 = -1, so point
        // 3 goes to point 4.
        int32_t y = 1;
        while ((x * y) % p != p - 1) ++y;
        invert[static_cast<size_t>(x + 1)] = y + 1;
    }
    return {shift, invert};
}

// The swap inside block {1,2}, and S(n) moving the blocks {2k-1, 2k} whole.
std::vector<Images> wreathC2(int32_t n) {
    const int32_t degree = 2 * n;
    // There is no second block to move, and the general case would write to points 3 and 4.
    if (n == 1) return {cycles(2, {{1, 2}})};
    std::vector<int32_t> odd, even;
    for (int32_t k = 0; k < n; ++k) {
        odd.push_back(2 * k + 1);
        even.push_back(2 * k + 2);
    }
    // One inner swap is enough, since moving the blocks carries it to the others. odd and even
    // turn together, so each block stays whole: n = 3 gives (1 3 5)(2 4 6).
    return {cycles(degree, {{1, 2}}), cycles(degree, {{1, 3}, {2, 4}}), cycles(degree, {odd, even})};
}

std::vector<Images> generatorsOf(GroupSpec spec) {
    // Only the families with a parameter use n. It is taken as already checked by checkSpec.
    const int32_t n = spec.n;
    switch (spec.family) {
    case Family::Cyclic: return {n == 1 ? IdentityImages(1) : rotation(n, 1, n)};
    case Family::Dihedral: {
        // The reflection through corner 1 takes corner i to corner n + 2 - i.
        Images s = IdentityImages(n);
        for (int32_t i = 2; i <= n; ++i) s[static_cast<size_t>(i)] = n + 2 - i;
        return {rotation(n, 1, n), s};
    }
    case Family::Klein: return {cycles(4, {{1, 2}, {3, 4}}), cycles(4, {{1, 3}, {2, 4}})};
    // Q(8) is Dic(2), which has no odd part and so acts on exactly 4 · 2 = 8 points.
    case Family::Quaternion: return dicyclic(2);
    case Family::Dicyclic: return dicyclic(n);
    case Family::Symmetric: return symmetric(n);
    case Family::Alternating: return alternating(n);
    // Turns by a third about the axes through corners 1 and 4.
    case Family::Tetrahedron: return {cycles(4, {{2, 3, 4}}), cycles(4, {{1, 2, 3}})};
    // Quarter turns about the axes through faces 1 and 6 and through faces 3 and 4.
    case Family::Cube: return {cycles(6, {{2, 3, 5, 4}}), cycles(6, {{1, 2, 6, 5}})};
    // A fifth of a turn about the axis through faces 1 and 12, a third about
    // the axis through the corner where faces 1, 3 and 5 meet.
    case Family::Dodecahedron:
        // Both keep the pairs adding up to 13: the first takes 2 to 5 and 11 to 8, the second 1 to
        // 3 and 12 to 10.
        return {cycles(12, {{2, 5, 3, 4, 6}, {7, 11, 8, 10, 9}}),
                cycles(12, {{1, 3, 5}, {2, 4, 7}, {6, 11, 9}, {8, 12, 10}})};
    case Family::EdgesK4: return {onEdges(4, cycles(4, {{1, 2}})), onEdges(4, rotation(4, 1, 4))};
    case Family::EdgesK5: return {onEdges(5, cycles(5, {{1, 2}})), onEdges(5, rotation(5, 1, 5))};
    // The letter order has to match the generatorNames set in BuildNamedGroup.
    case Family::Rubik: return cubeMoves(3, "FBLRUD");
    // None of these three layers holds the cubie at back, left and bottom, so it stays put and
    // only seven corners move.
    case Family::PocketCube: return cubeMoves(2, "FRU");
    case Family::FifteenPuzzle: return fifteenPuzzle();
    case Family::Mathieu11: return {rotation(11, 1, 11), cycles(11, {{3, 7, 11, 8}, {4, 10, 5, 6}})};
    case Family::Mathieu12:
        // The first two are the generators of M(11), now with point 12 fixed; the third moves it.
        return {rotation(12, 1, 11), cycles(12, {{3, 7, 11, 8}, {4, 10, 5, 6}}),
                cycles(12, {{1, 12}, {2, 11}, {3, 6}, {4, 8}, {5, 9}, {7, 10}})};
    case Family::Mathieu22:
        return {cycles(22, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}}),
                cycles(22, {{1, 4, 5, 9, 3}, {2, 8, 10, 7, 6}, {12, 15, 16, 20, 14}, {13, 19, 21, 18, 17}}),
                cycles(22, {{1, 21}, {2, 10, 8, 6}, {3, 13, 4, 17}, {5, 19, 9, 18}, {11, 22}, {12, 14, 16, 20}})};
    case Family::Mathieu23:
    case Family::Mathieu24: {
        // Shared by both groups. On 24 points these two leave point 24 fixed, which is why M(24)
        // needs the extra generator that swaps it with 1.
        std::vector<Images> gens{
            rotation(degreeOf(spec), 1, 23),
            cycles(degreeOf(spec), {{3, 17, 10, 7, 9}, {4, 13, 14, 19, 5}, {8, 18, 11, 12, 23}, {15, 20, 22, 21, 16}})};
        if (spec.family == Family::Mathieu24)
            gens.push_back(cycles(24, {{1, 24},
                                       {2, 23},
                                       {3, 12},
                                       {4, 16},
                                       {5, 18},
                                       {6, 10},
                                       {7, 20},
                                       {8, 14},
                                       {9, 21},
                                       {11, 17},
                                       {13, 22},
                                       {15, 19}}));
        return gens;
    }
    case Family::ProjectiveLinear: return projectiveLinear(n);
    case Family::WreathC2: return wreathC2(n);
    }
    return {};
}

// Has to equal the number of points generatorsOf writes for the same spec, because it becomes the
// stated degree and, in a product, the shift of the second factor.
int32_t degreeOf(GroupSpec spec) {
    switch (spec.family) {
    case Family::Cyclic:
    case Family::Dihedral:
    case Family::Symmetric:
    case Family::Alternating: return spec.n;
    case Family::Klein: return 4;
    case Family::Quaternion: return 8;
    case Family::Dicyclic: return DicyclicDegree(spec.n);
    case Family::Tetrahedron: return 4;
    case Family::Cube: return 6;
    case Family::Dodecahedron: return 12;
    case Family::EdgesK4: return 6;
    case Family::EdgesK5: return 10;
    case Family::Rubik: return 48;
    case Family::PocketCube: return 24;
    case Family::FifteenPuzzle: return 15;
    case Family::Mathieu11: return 11;
    case Family::Mathieu12: return 12;
    case Family::Mathieu22: return 22;
    case Family::Mathieu23: return 23;
    case Family::Mathieu24: return 24;
    case Family::ProjectiveLinear: return spec.n + 1;
    case Family::WreathC2: return 2 * spec.n;
    }
    return 0;
}

std::string longName(GroupSpec spec) {
    const FamilyInfo &info = InfoOf(spec.family);
    if (!info.hasParameter) return std::string(info.title);
    // Cutting this title at its last bracket would lose the 2 in PSL(2,p), so the name comes from
    // ShortName.
    if (spec.family == Family::ProjectiveLinear) return "Projektive Gruppe " + ShortName(spec);
    if (spec.family == Family::WreathC2) return "Kranzprodukt " + ShortName(spec);
    // The title ends in "(n)".
    const std::string_view title = info.title.substr(0, info.title.rfind('('));
    return std::string(title) + "(" + std::to_string(spec.n) + ")";
}

// value is the number that broke the rule: n itself, the degree or the order, depending on kind.
LibraryResult refused(LibraryErrorKind kind, GroupSpec spec, int64_t value) {
    LibraryResult r;
    r.error.kind = kind;
    r.error.spec = spec;
    r.error.value = value;
    return r;
}

// The range check of one family, before anything is built.
std::optional<LibraryError> checkSpec(GroupSpec spec) {
    const FamilyInfo &info = InfoOf(spec.family);
    if (!info.hasParameter) return std::nullopt;
    // Comes first: for n = 0, DicyclicDegree would answer 0 and pass the degree test below.
    if (spec.n < info.minN || spec.n > info.maxN)
        return refused(LibraryErrorKind::ParameterOutOfRange, spec, spec.n).error;
    if (spec.family == Family::ProjectiveLinear && !IsPrime(spec.n))
        return refused(LibraryErrorKind::NotPrime, spec, spec.n).error;
    // Dic(32) passes the range but needs 4 · 32 = 128 points.
    const int32_t degree = degreeOf(spec);
    if (degree > kLibraryMaxDegree) return refused(LibraryErrorKind::DegreeTooLarge, spec, degree).error;
    return std::nullopt;
}

std::vector<std::string> texts(const std::vector<Images> &gens) {
    std::vector<std::string> t;
    for (const Images &g : gens) t.push_back(CycleText(g));
    return t;
}

std::string rangeText(const FamilyInfo &info) {
    return std::to_string(info.minN) + " und " + std::to_string(info.maxN);
}

// Dic(n)'s bound on n is only where its points run out; its question says
// so, and so does every refusal.
std::string ruleText(Family family) {
    const FamilyInfo &info = InfoOf(family);
    if (family == Family::Dicyclic)
        return "muss n mindestens " + std::to_string(info.minN) + " sein und " + ShortName({family, -1}) +
               " mit höchstens " + std::to_string(kLibraryMaxDegree) + " Punkten auskommen";
    return "muss n zwischen " + rangeText(info) + " liegen";
}

}  // namespace

const std::vector<FamilyInfo> &Families() { return kFamilies; }

// Without assertions a family that has no row gets the first one, so each new enum value needs its
// row in kFamilies.
const FamilyInfo &InfoOf(Family family) {
    for (const FamilyInfo &info : kFamilies)
        if (info.family == family) return info;
    assert(false && "every family has its row");
    return kFamilies.front();
}

std::optional<Family> FamilyByKey(std::string_view key) {
    for (const FamilyInfo &info : kFamilies)
        if (info.key == key) return info.family;
    return std::nullopt;
}

std::string ParameterQuestion(Family family) {
    const FamilyInfo &info = InfoOf(family);
    // The first line is the question; the lines after it explain, each ending in an example.
    const std::string head = "n für " + ShortName({family, -1}) + " eingeben (";
    // head leaves its bracket open and range closes it; the cases that build on head alone must
    // close it themselves. Limits quoted inside the explanations, such as 31, 99 or the n from
    // which there is no element list, are fixed text and do not follow the table or the constants.
    const std::string range = head + std::to_string(info.minN) + " bis " + std::to_string(info.maxN) + "):\r";
    switch (family) {
    case Family::Cyclic:
        return range +
               "C(n) dreht n Punkte auf einem Kreis weiter und hat n Elemente.\r"
               "Beispiel: n = 6 gibt C(6) mit 6 Elementen.";
    case Family::Dihedral:
        return range +
               "D(n) hat die Ordnung 2n und wirkt auf den n Ecken des regelmäßigen n-Ecks.\r"
               "Beispiel: n = 4 gibt D(4), die 8 Symmetrien des Quadrats.";
    case Family::Dicyclic:
        return head + "ab " + std::to_string(info.minN) +
               "):\rDic(n) hat die Ordnung 4n. Jedes n von 2 bis 31 geht; ein größeres n nur,\r"
               "wenn Dic(n) mit höchstens 99 Punkten auskommt (sonst sagt es das Programm).\r"
               "Beispiel: n = 3 gibt Dic(3) mit 12 Elementen.";
    case Family::Symmetric:
        return range +
               "S(n) besteht aus allen n! Permutationen von n Punkten.\r"
               "Ab n = 8 ist S(n) eine große Gruppe ohne Elementliste.\r"
               "Beispiel: n = 4 gibt S(4) mit 24 Elementen.";
    case Family::Alternating:
        return range +
               "A(n) besteht aus den geraden Permutationen von n Punkten, n!/2 Stück (ab n = 2).\r"
               "Ab n = 8 ist A(n) eine große Gruppe ohne Elementliste.\r"
               "Beispiel: n = 4 gibt A(4) mit 12 Elementen.";
    case Family::ProjectiveLinear:
        return head + "Primzahl von " + std::to_string(info.minN) + " bis " + std::to_string(info.maxN) +
               "):\rPSL(2,p) wirkt auf den p + 1 Punkten der projektiven Geraden über GF(p).\r"
               "Ab p = 23 ist sie eine große Gruppe ohne Elementliste.\r"
               "Beispiel: n = 7 gibt PSL(2,7) mit 168 Elementen.";
    case Family::WreathC2:
        return range +
               "C(2)≀S(n) hat 2^n · n! Elemente und wirkt auf 2n Punkten.\r"
               "Ab n = 6 ist sie eine große Gruppe ohne Elementliste.\r"
               "Beispiel: n = 3 gibt C(2)≀S(3) mit 48 Elementen.";
    default: return range + "Beispiel: n = " + std::to_string(info.minN) + ".";
    }
}

std::string ShortName(GroupSpec spec) {
    // A negative n asks for the general name: ShortName({Family::Dihedral, -1}) gives D(n).
    const std::string n = spec.n < 0 ? "n" : std::to_string(spec.n);
    switch (spec.family) {
    case Family::Cyclic: return "C(" + n + ")";
    case Family::Dihedral: return "D(" + n + ")";
    case Family::Klein: return "V(4)";
    case Family::Quaternion: return "Q(8)";
    case Family::Dicyclic: return "Dic(" + n + ")";
    case Family::Symmetric: return "S(" + n + ")";
    case Family::Alternating: return "A(" + n + ")";
    case Family::Tetrahedron: return "Tetraeder";
    case Family::Cube: return "Würfel";
    case Family::Dodecahedron: return "Dodekaeder";
    case Family::EdgesK4: return "K4-Kanten";
    case Family::EdgesK5: return "K5-Kanten";
    case Family::Rubik: return "Zauberwürfel";
    case Family::PocketCube: return "Würfel 2×2×2";
    case Family::FifteenPuzzle: return "15-Puzzle";
    case Family::Mathieu11: return "M(11)";
    case Family::Mathieu12: return "M(12)";
    case Family::Mathieu22: return "M(22)";
    case Family::Mathieu23: return "M(23)";
    case Family::Mathieu24: return "M(24)";
    case Family::ProjectiveLinear: return "PSL(2," + n + ")";
    case Family::WreathC2: return "C(2)≀S(" + n + ")";
    }
    return {};
}

bool IsPrime(int32_t p) {
    if (p < 2) return false;
    for (int32_t d = 2; d * d <= p; ++d)
        if (p % d == 0) return false;
    return true;
}

// Returns 0 for n < 1, which also keeps dicyclicParts from looping. The sum mirrors the blocks
// laid out in dicyclic: n = 60 gives 4 · 4 + 3 + 5 = 24.
int32_t DicyclicDegree(int32_t n) {
    if (n < 1) return 0;
    const DicyclicParts parts = dicyclicParts(n);
    int32_t degree = 4 * parts.twoPart;
    for (const int32_t q : parts.oddPowers) degree += q;
    return degree;
}

// An order above kLibraryMaxOrder is no refusal here, unlike in BuildProduct: the group is built
// and marked large.
LibraryResult BuildNamedGroup(GroupSpec spec) {
    if (const std::optional<LibraryError> bad = checkSpec(spec)) {
        LibraryResult r;
        r.error = *bad;
        return r;
    }
    LibraryGroup g;
    g.group.name = longName(spec);
    g.group.degree = degreeOf(spec);
    g.group.generators = texts(generatorsOf(spec));
    const DecimalCount order = orderOf(spec);
    g.order = order.saturated();
    g.orderText = order.text();
    g.large = g.order > kLibraryMaxOrder;
    if (spec.family == Family::Rubik) g.generatorNames = {"F", "B", "L", "R", "U", "D"};
    if (spec.family == Family::PocketCube) g.generatorNames = {"F", "R", "U"};
    return {g, {}};
}

LibraryResult BuildProduct(GroupSpec first, GroupSpec second) {
    // Each factor has to be valid alone; the first bad one is reported by itself, without the
    // product flag being set here.
    for (const GroupSpec spec : {first, second}) {
        if (const std::optional<LibraryError> bad = checkSpec(spec)) {
            LibraryResult r;
            r.error = *bad;
            return r;
        }
    }
    const int32_t d1 = degreeOf(first);
    const int32_t degree = d1 + degreeOf(second);
    int64_t order = 0;
    // A capped order times 1 stays the maximum and times more overflows, which is mapped to the
    // maximum too, so the test against the limit stays meaningful.
    if (__builtin_mul_overflow(orderOf(first).saturated(), orderOf(second).saturated(), &order))
        order = std::numeric_limits<int64_t>::max();
    LibraryResult r;
    if (degree > kLibraryMaxDegree) r = refused(LibraryErrorKind::DegreeTooLarge, first, degree);
    // Overwrites the degree refusal when both limits are broken, so the order is what gets
    // reported.
    if (order > kLibraryMaxOrder) r = refused(LibraryErrorKind::OrderTooLarge, first, order);
    if (degree > kLibraryMaxDegree || order > kLibraryMaxOrder) {
        r.error.product = true;
        r.error.second = second;
        return r;
    }
    LibraryGroup g;
    g.group.name = "Direktes Produkt " + ShortName(first) + " × " + ShortName(second);
    g.group.degree = degree;
    for (Images p : generatorsOf(first)) {
        // resize fills the new slots with 0, which is no point; the loop turns them into fixed
        // points.
        p.resize(static_cast<size_t>(degree) + 1);
        for (int32_t i = d1 + 1; i <= degree; ++i) p[static_cast<size_t>(i)] = i;
        g.group.generators.push_back(CycleText(p));
    }
    for (const Images &q : generatorsOf(second)) {
        Images p = IdentityImages(degree);
        // The second factor's points are shifted behind the first's, so the two act on disjoint
        // points and commute. In product S 3 C 2 the swap of 1 and 2 becomes (4 5).
        for (size_t i = 1; i < q.size(); ++i) p[static_cast<size_t>(d1) + i] = d1 + q[i];
        g.group.generators.push_back(CycleText(p));
    }
    g.order = order;
    g.orderText = std::to_string(order);
    return {g, {}};
}

std::string ParameterRule(Family family) { return ruleText(family); }

std::string LibraryErrorText(const LibraryError &error) {
    const FamilyInfo &info = InfoOf(error.spec.family);
    const std::string family = ShortName({error.spec.family, -1});
    const std::string value = std::to_string(error.value);
    // Tested before the kind, because a product's message needs both factors. BuildProduct sets
    // the flag only when the order or the degree is too large, so what is not about the order is
    // about points.
    if (error.product) {
        const std::string what = "Das Produkt " + ShortName(error.spec) + " × " + ShortName(error.second);
        if (error.kind == LibraryErrorKind::OrderTooLarge)
            return what + " hätte " + value + " Elemente;\rdie Ordnung darf höchstens " +
                   std::to_string(kLibraryMaxOrder) + " sein !";
        return what + " bräuchte " + value + " Punkte;\rder Grad darf höchstens " + std::to_string(kLibraryMaxDegree) +
               " sein !";
    }
    switch (error.kind) {
    case LibraryErrorKind::ParameterOutOfRange: return "Für " + family + " " + ruleText(error.spec.family) + " !";
    case LibraryErrorKind::DegreeTooLarge:
        // ruleText for Dic(n) already states the point limit, which the other families get
        // appended below.
        if (error.spec.family == Family::Dicyclic)
            return ShortName(error.spec) + " bräuchte " + value + " Punkte;\rder Grad darf höchstens " +
                   std::to_string(kLibraryMaxDegree) + " sein.\rFür " + family + " " + ruleText(error.spec.family) +
                   " !";
        return ShortName(error.spec) + " bräuchte " + value + " Punkte;\rder Grad darf höchstens " +
               std::to_string(kLibraryMaxDegree) + " sein.\rFür " + family + " muss n zwischen " + rangeText(info) +
               " liegen und der Grad höchstens " + std::to_string(kLibraryMaxDegree) + " bleiben !";
    case LibraryErrorKind::OrderTooLarge:
        return ShortName(error.spec) + " hätte " + value + " Elemente;\rdie Ordnung darf höchstens " +
               std::to_string(kLibraryMaxOrder) + " sein !";
    case LibraryErrorKind::NotPrime:
        return value + " ist keine Primzahl;\rfür PSL(2,p) muss p eine Primzahl zwischen " + rangeText(info) +
               " sein !";
    }
    return {};
}

}  // namespace zyk
