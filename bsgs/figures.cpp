/*
 * Computes the figures of a permutation group given by generators: order, orbits, blocks,
 * transitivity, derived series, a name and random samples. ComputeLargeGroup builds one stabiliser
 * chain and hands it, or its generators, to the other functions, then returns the chain together
 * with the figures. Points count from 0 inside a Perm but from 1 in point sets and in the
 * arguments that name points. The long steps take a stop check, and an empty result from them is
 * passed up as an empty result of the whole computation.
 */
#include "bsgs/figures.h"

#include <algorithm>
#include <numeric>

namespace zyk::bsgs {

namespace {

// A root is its own parent. The callers hang the larger root under the smaller one, so the root of
// a class is its smallest point.
struct UnionFind {
    std::vector<size_t> parent;
    explicit UnionFind(size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), size_t{0}); }
    // Each step hangs x under its grandparent and goes on from there, which shortens the path for
    // later calls. With 3 → 2 → 1 → 0, find(3) visits 3, 1 and 0 and leaves 3 hanging under 1.
    size_t find(size_t x) {
        while (parent[x] != x) x = parent[x] = parent[parent[x]];
        return x;
    }
};

// Turns the partition into sorted sets of points counted from 1, ordered by their smallest point;
// ComputeLargeGroup relies on that order when it takes the first orbit as that of point 1.
PointSets classes(UnionFind &uf, size_t n) {
    std::vector<std::vector<int32_t>> byRoot(n);
    for (size_t x = 0; x < n; ++x) byRoot[uf.find(x)].push_back(static_cast<int32_t>(x + 1));
    PointSets sets;
    for (std::vector<int32_t> &s : byRoot)
        if (!s.empty()) sets.push_back(std::move(s));
    // Points were added in increasing order, so each set is sorted.
    std::sort(sets.begin(), sets.end(), [](const auto &a, const auto &b) { return a.front() < b.front(); });
    return sets;
}

std::vector<Perm> nonIdentity(const std::vector<Perm> &perms) {
    std::vector<Perm> out;
    for (const Perm &p : perms)
        if (!IsIdentity(p)) out.push_back(p);
    return out;
}

// Counts the points that some generator moves. A point fixed by all generators is fixed by the
// whole group, so the others are exactly the points the group moves.
size_t movedCount(const std::vector<Perm> &generators, int32_t degree) {
    size_t moved = 0;
    for (size_t x = 0; x < static_cast<size_t>(degree); ++x)
        moved += std::any_of(generators.begin(), generators.end(), [x](const Perm &g) { return g[x] != x; })
                     ? size_t{1}
                     : size_t{0};
    return moved;
}

std::string decimal(const mpz_class &n) { return n.get_str(); }

}  // namespace

std::string FactoredText(const mpz_class &n) {
    // Without this, 1 would give an empty text, as it has no prime factors.
    if (n <= 1) return n.get_str();
    std::string text;
    mpz_class rest = n;
    auto put = [&text](const std::string &factor, unsigned long exponent) {
        if (!text.empty()) text += " · ";
        text += factor;
        if (exponent > 1) {
            text += '^';
            text += std::to_string(exponent);
        }
    };
    // Composite p need no test: their prime factors have already been divided out of rest. For 360
    // the factors found are 2^3, 3^2 and 5, after which rest is 1 and the loop ends.
    for (unsigned long p = 2; p <= 1000 && rest > 1; ++p) {
        unsigned long e = 0;
        while (mpz_divisible_ui_p(rest.get_mpz_t(), p) != 0) {
            rest /= p;
            ++e;
        }
        if (e > 0) put(std::to_string(p), e);
    }
    // Orders of groups on 99 points have no prime factor above 97.
    if (rest > 1) put(rest.get_str(), 1);
    return text;
}

// Joins every point with its image under each generator. Inverses need no step of their own, since
// in a finite group they are powers of the generators.
PointSets Orbits(int32_t degree, const std::vector<Perm> &generators) {
    UnionFind uf(static_cast<size_t>(degree));
    for (const Perm &g : generators)
        for (size_t x = 0; x < g.size(); ++x) {
            const size_t a = uf.find(x), b = uf.find(g[x]);
            if (a != b) uf.parent[std::max(a, b)] = std::min(a, b);
        }
    return classes(uf, static_cast<size_t>(degree));
}

// Atkinson: join a and b, then the images of every joined pair under each
// generator, until the partition is closed.
PointSets MinimalBlocks(int32_t degree, const std::vector<Perm> &generators, int32_t a, int32_t b) {
    UnionFind uf(static_cast<size_t>(degree));
    std::vector<std::pair<size_t, size_t>> pending;
    auto join = [&](size_t x, size_t y) {
        x = uf.find(x);
        y = uf.find(y);
        if (x == y) return;
        uf.parent[std::max(x, y)] = std::min(x, y);
        // Only a join that merges two classes is queued. Each one lowers the number of classes by
        // one, so at most degree - 1 pairs are ever queued and the loop ends.
        pending.emplace_back(x, y);
    };
    join(static_cast<size_t>(a - 1), static_cast<size_t>(b - 1));
    while (!pending.empty()) {
        // The pair is copied, because pop_back and the joins below change the vector. For the
        // cycle (1 2 3 4) with a = 1 and b = 3, the pair 1, 3 leads to 2, 4, whose images are
        // already joined: the blocks are {1, 3} and {2, 4}.
        const auto [x, y] = pending.back();
        pending.pop_back();
        for (const Perm &g : generators) join(g[x], g[y]);
    }
    return classes(uf, static_cast<size_t>(degree));
}

// Meant for a transitive group: there every nontrivial block system has a block that holds 1 and
// some other point b, so the pairs (1, b) suffice. A single class is the whole set and does not
// count. No result means the group is primitive.
std::optional<PointSets> NontrivialBlocks(int32_t degree, const std::vector<Perm> &generators) {
    for (int32_t b = 2; b <= degree; ++b) {
        PointSets blocks = MinimalBlocks(degree, generators, 1, b);
        if (blocks.size() > 1) return blocks;
    }
    return std::nullopt;
}

// An empty result means stopped, while 0 means not transitive. The prefix has at most 5 points, so
// 5 is also the answer for groups of higher transitivity. For A(5) the orbits have 5, 4, 3 and
// then 1 point instead of 2, which gives 3.
std::optional<int32_t> Transitivity(const StabChain &chain, const StopCheck &stop) {
    const int32_t n = chain.Degree();
    if (Orbits(n, chain.Generators()).size() != 1) return 0;
    std::vector<int32_t> prefix;
    for (int32_t p = 1; p <= std::min(5, n); ++p) prefix.push_back(p);
    const std::optional<StabChain> rebased = chain.WithBasePrefix(prefix, stop);
    if (!rebased) return std::nullopt;
    int32_t k = 0;
    // Level j is the orbit of point j + 1 under the stabiliser of 1..j.
    while (k < static_cast<int32_t>(prefix.size()) &&
           static_cast<int32_t>(rebased->Orbit(static_cast<size_t>(k)).size()) == n - k)
        ++k;
    return k;
}

// The point becomes the first base point, so that the next level of the chain belongs to its
// stabiliser. Empty both for a point outside 1 to the degree and for a stopped computation.
std::optional<PointStabiliser> StabiliserOfPoint(const StabChain &chain, int32_t point, const StopCheck &stop) {
    if (point < 1 || point > chain.Degree()) return std::nullopt;
    const std::optional<StabChain> rebased = chain.WithBasePrefix({point}, stop);
    if (!rebased) return std::nullopt;
    PointStabiliser s;
    s.order = rebased->Levels() > 0 ? rebased->StabiliserOrders().front() : mpz_class(1);
    if (rebased->Levels() > 1)
        for (const Perm &g : rebased->LevelGenerators(1)) s.generators.push_back(ToImages(g));
    return s;
}

// The smallest group that contains `of` and is mapped to itself by conjugation with `by`. It is
// enough that the conjugates of its generators lie in it. Each extension at least doubles the
// order, so the loop ends.
std::optional<StabChain> NormalClosure(int32_t degree, const std::vector<Perm> &of, const std::vector<Perm> &by,
                                       const StopCheck &stop) {
    std::optional<StabChain> closure = StabChain::Build(degree, nonIdentity(of), {}, std::nullopt, stop);
    if (!closure) return std::nullopt;
    // Conjugates of the generators found so far, the new ones included.
    for (size_t i = 0; i < closure->Generators().size(); ++i) {
        for (const Perm &t : by) {
            if (stop && stop()) return std::nullopt;
            const Perm conjugate = Multiply(Multiply(Inverse(t), closure->Generators()[i]), t);
            if (closure->Contains(conjugate)) continue;
            closure = closure->Extended({conjugate}, stop);
            if (!closure) return std::nullopt;
        }
    }
    return closure;
}

// The orders of G, its derived subgroup and so on, each smaller than the one before. S(4) gives
// 24, 12, 4, 1, while S(5) gives 120, 60 and stops there.
std::optional<std::vector<mpz_class>> DerivedOrders(const StabChain &chain, const StopCheck &stop) {
    std::vector<mpz_class> orders{chain.Order()};
    StabChain current = chain;
    while (orders.back() > 1) {
        const std::vector<Perm> gens = nonIdentity(current.Generators());
        std::vector<Perm> commutators;
        for (size_t i = 0; i < gens.size(); ++i)
            for (size_t j = i + 1; j < gens.size(); ++j) {
                // One order of each pair is enough, since the commutator of b and a is the inverse
                // of that of a and b.
                const Perm c = Multiply(Multiply(Inverse(gens[i]), Inverse(gens[j])), Multiply(gens[i], gens[j]));
                if (!IsIdentity(c)) commutators.push_back(c);
            }
        // The commutators of the generators alone may generate too small a group; their normal
        // closure in the current group is the derived subgroup.
        std::optional<StabChain> derived = NormalClosure(chain.Degree(), commutators, gens, stop);
        if (!derived) return std::nullopt;
        // A subgroup of the same order is the group itself, so the series has come to rest and the
        // order is not repeated.
        if (derived->Order() == orders.back()) break;
        orders.push_back(derived->Order());
        current = std::move(*derived);
    }
    return orders;
}

std::optional<std::string> ProvedName(const StabChain &chain) {
    const size_t m = movedCount(chain.Generators(), chain.Degree());
    // Nothing moves here, as no permutation moves exactly one point.
    if (m < 2) return std::nullopt;
    mpz_class symmetric;
    mpz_fac_ui(symmetric.get_mpz_t(), m);
    // G lies in the symmetric group of its moved points, whose only subgroup
    // of index 2 is the alternating group.
    if (chain.Order() == symmetric) return "S(" + std::to_string(m) + ")";
    if (chain.Order() * 2 == symmetric) return "A(" + std::to_string(m) + ")";
    return std::nullopt;
}

std::vector<RandomElement> RandomSample(const StabChain &chain, int32_t count, uint32_t seed) {
    RandomElements random(chain.Generators(), chain.Degree(), seed);
    std::vector<RandomElement> sample;
    for (int32_t i = 0; i < count; ++i) {
        const Perm &g = random.Next();
        sample.push_back({CycleString(g), PermOrder(g), CycleType(g)});
    }
    return sample;
}

// Returns plain counts that add up to `count`, sorted by element order; a share is the count
// divided by `count`.
std::map<int64_t, int32_t> EstimatedOrderDistribution(const StabChain &chain, int32_t count, uint32_t seed) {
    RandomElements random(chain.Generators(), chain.Degree(), seed);
    std::map<int64_t, int32_t> counts;
    for (int32_t i = 0; i < count; ++i) ++counts[PermOrder(random.Next())];
    return counts;
}

std::optional<LargeGroup> ComputeLargeGroup(int32_t degree, const std::vector<ImageArray> &generators,
                                            const std::optional<std::string> &libraryName, const LargeWork &work) {
    auto progress = [&work](int percent) {
        if (work.progress) work.progress(percent);
    };
    std::optional<StabChain> chain = StabChain::Build(degree, generators, {}, std::nullopt, work.stop);
    if (!chain) return std::nullopt;
    progress(30);
    LargeFigures f;
    f.degree = degree;
    for (const Perm &g : chain->Generators()) f.generators.push_back(CycleString(g));
    const mpz_class order = chain->Order();
    f.order = decimal(order);
    f.orderFactored = FactoredText(order);
    mpz_class symmetric;
    mpz_fac_ui(symmetric.get_mpz_t(), static_cast<unsigned long>(degree));
    // The factorial is that of the full degree, fixed points included, unlike in ProvedName. S(5)
    // acting on 7 points has index 5040 / 120 = 42 and is still named S(5).
    f.indexInSymmetric = decimal(symmetric / order);
    f.base = chain->Base();
    f.orbitLengths = chain->OrbitLengths();
    for (const mpz_class &s : chain->StabiliserOrders()) f.stabiliserOrders.push_back(decimal(s));
    f.orbits = Orbits(degree, chain->Generators());
    f.transitive = f.orbits.size() == 1;
    const std::optional<int32_t> k = Transitivity(*chain, work.stop);
    if (!k) return std::nullopt;
    f.transitivity = *k;
    progress(45);
    if (f.transitive) {
        f.blocks = NontrivialBlocks(degree, chain->Generators());
        f.primitive = !f.blocks.has_value();
    }
    // The order of a group divided by the length of a point's orbit is the order of that point's
    // stabiliser; here the point is 1. S(7) gives 5040 / 7 = 720.
    f.pointStabiliserOrder = decimal(order / static_cast<unsigned long>(f.orbits.front().size()));
    const std::optional<std::vector<mpz_class>> derived = DerivedOrders(*chain, work.stop);
    if (!derived) return std::nullopt;
    progress(85);
    for (const mpz_class &d : *derived) f.derivedOrders.push_back(decimal(d));
    // The series ends in 1 exactly for soluble groups. A single entry means that G equals its
    // derived subgroup; the trivial group meets both conditions.
    f.soluble = derived->back() == 1;
    f.perfect = derived->size() == 1;
    // The assignment is meant: it stores the name and tests whether there is one. A proved name
    // takes precedence over the one handed in.
    if ((f.name = ProvedName(*chain))) {
        f.nameSource = "bewiesen";
    } else if (libraryName) {
        f.name = libraryName;
        f.nameSource = "Bibliothek";
    }
    f.randomElements = RandomSample(*chain, 10);
    f.orderEstimate = EstimatedOrderDistribution(*chain);
    progress(100);
    // The chain is moved out last, after every figure has been read from it.
    return LargeGroup{std::move(*chain), std::move(f)};
}

}  // namespace zyk::bsgs
