#include "action/orbits.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace zyk {

namespace {

// Points 1..n; slot 0 unused.
class PointPartition {
public:
    explicit PointPartition(int32_t n) : parent_(static_cast<size_t>(n) + 1) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }
    int32_t find(int32_t p) {
        while (parent_[static_cast<size_t>(p)] != p) {
            parent_[static_cast<size_t>(p)] = parent_[static_cast<size_t>(parent_[static_cast<size_t>(p)])];
            p = parent_[static_cast<size_t>(p)];
        }
        return p;
    }
    // False when p and q were together already.
    bool join(int32_t p, int32_t q) {
        p = find(p);
        q = find(q);
        if (p == q) return false;
        // The smaller point stays the root, so a class is named by its least point.
        if (q < p) std::swap(p, q);
        parent_[static_cast<size_t>(q)] = p;
        return true;
    }
    // The classes, each ascending, in the order of their least point.
    std::vector<std::vector<int32_t>> classes() {
        const int32_t n = static_cast<int32_t>(parent_.size()) - 1;
        std::vector<std::vector<int32_t>> byRoot(parent_.size());
        for (int32_t p = 1; p <= n; ++p) byRoot[static_cast<size_t>(find(p))].push_back(p);
        std::vector<std::vector<int32_t>> out;
        for (auto &c : byRoot)
            if (!c.empty()) out.push_back(std::move(c));
        return out;
    }

private:
    std::vector<int32_t> parent_;
};

// Elements that generate H: its generators, or all of it where none are given.
const std::vector<int32_t> &generatorsOf(const Subgroup &H) { return H.generators.empty() ? H.elements : H.generators; }

std::vector<std::vector<int32_t>> orbitsUnder(const BaseGroup &G, const std::vector<int32_t> &elements) {
    PointPartition parts(G.PGrad);
    for (const int32_t g : elements)
        for (int32_t p = 1; p <= G.PGrad; ++p) parts.join(p, PointImage(G, g, p));
    return parts.classes();
}

bool isIdentity(const BaseGroup &G, int32_t g) {
    for (int32_t p = 1; p <= G.PGrad; ++p)
        if (PointImage(G, g, p) != p) return false;
    return true;
}

// Whether `elements` (a group) is transitive on `points`, which it must leave invariant.
bool transitiveOn(const BaseGroup &G, const std::vector<int32_t> &elements, const std::vector<int32_t> &points) {
    if (points.empty()) return false;
    std::vector<bool> reached(static_cast<size_t>(G.PGrad) + 1, false);
    size_t count = 0;
    for (const int32_t g : elements) {
        const int32_t q = PointImage(G, g, points.front());
        if (!reached[static_cast<size_t>(q)]) {
            reached[static_cast<size_t>(q)] = true;
            if (++count == points.size()) return true;
        }
    }
    return false;
}

std::vector<int32_t> stabiliserIn(const BaseGroup &G, const std::vector<int32_t> &elements, int32_t point) {
    std::vector<int32_t> s;
    for (const int32_t g : elements)
        if (PointImage(G, g, point) == point) s.push_back(g);
    return s;
}

}  // namespace

std::vector<Orbit> Orbits(const BaseGroup &G, const Subgroup &H) {
    std::vector<Orbit> orbits;
    for (std::vector<int32_t> &points : orbitsUnder(G, generatorsOf(H))) {
        Orbit o;
        o.points = std::move(points);
        o.transversal.assign(o.points.size(), 0);
        orbits.push_back(std::move(o));
    }
    // Where each point stands in its orbit.
    std::vector<std::pair<size_t, size_t>> place(static_cast<size_t>(G.PGrad) + 1);
    size_t open = 0;
    for (size_t i = 0; i < orbits.size(); ++i) {
        for (size_t j = 0; j < orbits[i].points.size(); ++j) place[static_cast<size_t>(orbits[i].points[j])] = {i, j};
        open += orbits[i].points.size();
    }
    std::vector<int32_t> sorted = H.elements;
    std::sort(sorted.begin(), sorted.end());
    for (const int32_t g : sorted) {
        for (Orbit &o : orbits) {
            const size_t j = place[static_cast<size_t>(PointImage(G, g, o.points.front()))].second;
            if (o.transversal[j] != 0) continue;
            o.transversal[j] = g;
            --open;
        }
        if (open == 0) break;
    }
    return orbits;
}

std::vector<int32_t> FixedPoints(const std::vector<Orbit> &orbits) {
    std::vector<int32_t> fixed;
    for (const Orbit &o : orbits)
        if (o.points.size() == 1) fixed.push_back(o.points.front());
    return fixed;
}

std::vector<int32_t> PointStabiliser(const BaseGroup &G, const Subgroup &H, int32_t point) {
    std::vector<int32_t> s = stabiliserIn(G, H.elements, point);
    std::sort(s.begin(), s.end());
    return s;
}

BlockSystem MinimalBlockSystem(const BaseGroup &G, const Subgroup &H, const std::vector<int32_t> &points) {
    PointPartition parts(G.PGrad);
    // Pairs known to share a block; the images of each pair must share one too.
    std::vector<std::pair<int32_t, int32_t>> pending;
    for (size_t i = 1; i < points.size(); ++i)
        if (parts.join(points[0], points[i])) pending.emplace_back(points[0], points[i]);
    const std::vector<int32_t> &gens = generatorsOf(H);
    while (!pending.empty()) {
        const auto [p, q] = pending.back();
        pending.pop_back();
        for (const int32_t g : gens) {
            const int32_t pg = PointImage(G, g, p), qg = PointImage(G, g, q);
            if (parts.join(pg, qg)) pending.emplace_back(pg, qg);
        }
    }
    return parts.classes();
}

std::vector<BlockSystem> BlockSystems(const BaseGroup &G, const Subgroup &H, const Progress &stop) {
    const int32_t n = G.PGrad;
    if (orbitsUnder(G, generatorsOf(H)).size() != 1) return {};
    // A system is fixed by its block through point 1, and every such block is
    // the least block containing a smaller one and one point more, starting
    // from {1}: walking those steps reaches each block (it is the least block
    // containing itself).
    std::set<std::vector<int32_t>> seen{{1}};
    BlockSystem singletons;
    for (int32_t p = 1; p <= n; ++p) singletons.push_back({p});
    std::vector<BlockSystem> todo{singletons};
    std::vector<BlockSystem> systems;
    while (!todo.empty()) {
        if (stop.Stopped()) break;
        const BlockSystem current = std::move(todo.back());
        todo.pop_back();
        // A block containing a block B of this system is a union of its
        // blocks, so one point from each other block gives every step.
        for (size_t b = 1; b < current.size(); ++b) {
            std::vector<int32_t> grown = current.front();
            grown.push_back(current[b].front());
            BlockSystem system = MinimalBlockSystem(G, H, grown);
            if (!seen.insert(system.front()).second) continue;
            if (static_cast<int32_t>(system.front().size()) < n) {
                todo.push_back(system);
                systems.push_back(std::move(system));
            }
        }
    }
    std::sort(systems.begin(), systems.end(), [](const BlockSystem &a, const BlockSystem &b) {
        if (a.front().size() != b.front().size()) return a.front().size() < b.front().size();
        return a.front() < b.front();
    });
    return systems;
}

ActionKind KindOfAction(const BaseGroup &G, const Subgroup &H) {
    const int32_t n = G.PGrad;
    ActionKind kind;
    kind.semiregular = true;
    for (const int32_t g : H.elements) {
        if (isIdentity(G, g)) continue;
        for (int32_t p = 1; p <= n && kind.semiregular; ++p)
            if (PointImage(G, g, p) == p) kind.semiregular = false;
        if (!kind.semiregular) break;
    }
    std::vector<int32_t> points(static_cast<size_t>(n));
    std::iota(points.begin(), points.end(), 1);
    kind.transitive = transitiveOn(G, H.elements, points);
    if (!kind.transitive) return kind;
    kind.regular = kind.semiregular;

    // k-fold transitive: transitive, and the stabiliser of a point is
    // (k-1)-fold transitive on the other points.
    std::vector<int32_t> elements = H.elements;
    while (!points.empty() && transitiveOn(G, elements, points)) {
        ++kind.transitivity;
        elements = stabiliserIn(G, elements, points.front());
        points.erase(points.begin());
    }

    kind.primitive = true;
    for (int32_t x = 2; x <= n && kind.primitive; ++x)
        if (MinimalBlockSystem(G, H, {1, x}).size() > 1) kind.primitive = false;

    const std::vector<std::vector<int32_t>> suborbits = orbitsUnder(G, stabiliserIn(G, H.elements, 1));
    kind.rank = static_cast<int32_t>(suborbits.size());
    for (const auto &o : suborbits) kind.subdegrees.push_back(static_cast<int32_t>(o.size()));
    std::sort(kind.subdegrees.begin(), kind.subdegrees.end());
    return kind;
}

}  // namespace zyk
