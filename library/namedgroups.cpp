#include "library/namedgroups.h"

#include <algorithm>
#include <cassert>

namespace zyk {

namespace {

const std::vector<FamilyInfo> kFamilies = {
    {Family::Cyclic, "C", "Zyklische Gruppe C(n)", "Drehungen von n Punkten auf einem Kreis", true, 1, 99},
    {Family::Dihedral, "D", "Diedergruppe D(n)", "Symmetrien des regelmäßigen n-Ecks, auf seinen n Ecken", true, 3, 99},
    {Family::Klein, "V", "Kleinsche Vierergruppe V(4)", "auf 4 Punkten", false, 0, 0},
    {Family::Quaternion, "Q", "Quaternionengruppe Q(8)", "auf 8 Punkten, jedes Element bewegt alle Punkte", false, 0,
     0},
    {Family::Dicyclic, "Dic", "Dizyklische Gruppe Dic(n)", "Ordnung 4n; nur wo höchstens 99 Punkte reichen", true, 2,
     1262},
    {Family::Symmetric, "S", "Symmetrische Gruppe S(n)", "alle Permutationen von n Punkten", true, 1, 7},
    {Family::Alternating, "A", "Alternierende Gruppe A(n)", "die geraden Permutationen von n Punkten", true, 1, 7},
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
};

// A permutation of degree points given by its cycles.
Images cycles(int32_t degree, std::initializer_list<std::vector<int32_t>> cs) {
    Images p = IdentityImages(degree);
    for (const std::vector<int32_t> &c : cs)
        for (size_t i = 0; i < c.size(); ++i) p[static_cast<size_t>(c[i])] = c[(i + 1) % c.size()];
    return p;
}

// 1 -> 2 -> ... -> last -> first on the points first..last.
Images rotation(int32_t degree, int32_t first, int32_t last) {
    Images p = IdentityImages(degree);
    for (int32_t i = first; i < last; ++i) p[static_cast<size_t>(i)] = i + 1;
    p[static_cast<size_t>(last)] = first;
    return p;
}

// Dic(N) = <a, x | a^2N = 1, x^2 = a^N, x^-1 a x = a^-1>: every element is
// a^i x^j once, i < 2N, j < 2. Point 1 + i + 2N j stands for a^i x^j, and a
// generator g sends h to g h.
void dicyclicRegular(int32_t N, int32_t offset, Images &a, Images &x) {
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

struct DicyclicParts {
    int32_t twoPart = 1;             // 2^k
    std::vector<int32_t> oddPowers;  // the p^e exactly dividing the odd part
};

DicyclicParts dicyclicParts(int32_t n) {
    DicyclicParts parts;
    while (n % 2 == 0) {
        parts.twoPart *= 2;
        n /= 2;
    }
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
    Images a = IdentityImages(degree), x = IdentityImages(degree);
    dicyclicRegular(parts.twoPart, 0, a, x);
    int32_t offset = 4 * parts.twoPart;
    for (const int32_t q : parts.oddPowers) {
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

int64_t factorial(int32_t n) {
    int64_t f = 1;
    for (int32_t i = 2; i <= n; ++i) f *= i;
    return f;
}

int64_t orderOf(GroupSpec spec) {
    switch (spec.family) {
    case Family::Cyclic: return spec.n;
    case Family::Dihedral: return 2 * static_cast<int64_t>(spec.n);
    case Family::Klein: return 4;
    case Family::Quaternion: return 8;
    case Family::Dicyclic: return 4 * static_cast<int64_t>(spec.n);
    case Family::Symmetric: return factorial(spec.n);
    case Family::Alternating: return spec.n < 2 ? 1 : factorial(spec.n) / 2;
    case Family::Tetrahedron: return 12;
    case Family::Cube: return 24;
    case Family::Dodecahedron: return 60;
    case Family::EdgesK4: return 24;
    case Family::EdgesK5: return 120;
    }
    return 0;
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

std::vector<Images> generatorsOf(GroupSpec spec) {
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
        return {cycles(12, {{2, 5, 3, 4, 6}, {7, 11, 8, 10, 9}}),
                cycles(12, {{1, 3, 5}, {2, 4, 7}, {6, 11, 9}, {8, 12, 10}})};
    case Family::EdgesK4: return {onEdges(4, cycles(4, {{1, 2}})), onEdges(4, rotation(4, 1, 4))};
    case Family::EdgesK5: return {onEdges(5, cycles(5, {{1, 2}})), onEdges(5, rotation(5, 1, 5))};
    }
    return {};
}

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
    }
    return 0;
}

std::string longName(GroupSpec spec) {
    const FamilyInfo &info = InfoOf(spec.family);
    if (!info.hasParameter) return std::string(info.title);
    // The title ends in "(n)".
    const std::string_view title = info.title.substr(0, info.title.rfind('('));
    return std::string(title) + "(" + std::to_string(spec.n) + ")";
}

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
    if (spec.n < info.minN || spec.n > info.maxN)
        return refused(LibraryErrorKind::ParameterOutOfRange, spec, spec.n).error;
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

}  // namespace

const std::vector<FamilyInfo> &Families() { return kFamilies; }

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
               "Beispiel: n = 4 gibt S(4) mit 24 Elementen.";
    case Family::Alternating:
        return range +
               "A(n) besteht aus den geraden Permutationen von n Punkten, n!/2 Stück (ab n = 2).\r"
               "Beispiel: n = 4 gibt A(4) mit 12 Elementen.";
    default: return range + "Beispiel: n = " + std::to_string(info.minN) + ".";
    }
}

std::string ShortName(GroupSpec spec) {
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
    }
    return {};
}

int32_t DicyclicDegree(int32_t n) {
    if (n < 1) return 0;
    const DicyclicParts parts = dicyclicParts(n);
    int32_t degree = 4 * parts.twoPart;
    for (const int32_t q : parts.oddPowers) degree += q;
    return degree;
}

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
    g.order = orderOf(spec);
    return {g, {}};
}

LibraryResult BuildProduct(GroupSpec first, GroupSpec second) {
    for (const GroupSpec spec : {first, second}) {
        if (const std::optional<LibraryError> bad = checkSpec(spec)) {
            LibraryResult r;
            r.error = *bad;
            return r;
        }
    }
    const int32_t d1 = degreeOf(first);
    const int32_t degree = d1 + degreeOf(second);
    const int64_t order = orderOf(first) * orderOf(second);
    LibraryResult r;
    if (degree > kLibraryMaxDegree) r = refused(LibraryErrorKind::DegreeTooLarge, first, degree);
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
        p.resize(static_cast<size_t>(degree) + 1);
        for (int32_t i = d1 + 1; i <= degree; ++i) p[static_cast<size_t>(i)] = i;
        g.group.generators.push_back(CycleText(p));
    }
    for (const Images &q : generatorsOf(second)) {
        Images p = IdentityImages(degree);
        for (size_t i = 1; i < q.size(); ++i) p[static_cast<size_t>(d1) + i] = d1 + q[i];
        g.group.generators.push_back(CycleText(p));
    }
    g.order = order;
    return {g, {}};
}

std::string LibraryErrorText(const LibraryError &error) {
    const FamilyInfo &info = InfoOf(error.spec.family);
    const std::string family = ShortName({error.spec.family, -1});
    const std::string value = std::to_string(error.value);
    if (error.product) {
        const std::string what = "Das Produkt " + ShortName(error.spec) + " × " + ShortName(error.second);
        if (error.kind == LibraryErrorKind::OrderTooLarge)
            return what + " hätte " + value + " Elemente;\rdie Ordnung darf höchstens " +
                   std::to_string(kLibraryMaxOrder) + " sein !";
        return what + " bräuchte " + value + " Punkte;\rder Grad darf höchstens " + std::to_string(kLibraryMaxDegree) +
               " sein !";
    }
    switch (error.kind) {
    case LibraryErrorKind::ParameterOutOfRange:
        return "Für " + family + " muss n zwischen " + rangeText(info) + " liegen !";
    case LibraryErrorKind::DegreeTooLarge:
        return ShortName(error.spec) + " bräuchte " + value + " Punkte;\rder Grad darf höchstens " +
               std::to_string(kLibraryMaxDegree) + " sein.\rFür " + family + " muss n zwischen " + rangeText(info) +
               " liegen und der Grad höchstens " + std::to_string(kLibraryMaxDegree) + " bleiben !";
    case LibraryErrorKind::OrderTooLarge:
        return ShortName(error.spec) + " hätte " + value + " Elemente;\rdie Ordnung darf höchstens " +
               std::to_string(kLibraryMaxOrder) + " sein !";
    }
    return {};
}

}  // namespace zyk
