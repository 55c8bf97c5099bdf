#include "pictures/picturegraphs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>

namespace zyk {

namespace {

graph::Graph elementNodes(const BaseGroup &G) {
    graph::Graph g;
    const double size = G.OrdG >= 100 ? 30 : 26;
    g.nodes.reserve(static_cast<size_t>(G.OrdG));
    for (int32_t k = 1; k <= G.OrdG; ++k) {
        graph::Node n;
        n.id = std::to_string(k);
        n.id.insert(n.id.begin(), 'e');
        n.label = std::to_string(k);
        n.width = n.height = size;
        g.nodes.push_back(std::move(n));
    }
    return g;
}

int node(int32_t element) { return static_cast<int>(element - 1); }

constexpr double kSpacing = 44;        // points between node centres at least
constexpr int32_t kSpringLimit = 200;  // elements

// Loops that meet beyond the identity: the petals can show it when every
// such loop meets the others in one element z only, z = g^(L/2) halfway
// round each of them (the case of Q8, the dicyclic groups, C2 x C4). Those
// loops are drawn as nested lenses between the identity and z. Returns for
// each loop its z (1: meets no other loop), or nothing where that fails.
std::optional<std::vector<int32_t>> sharedMiddles(const BaseGroup &G, const CycleGraph &cycles) {
    std::vector<int32_t> count(static_cast<size_t>(G.OrdG) + 1, 0);
    for (const auto &loop : cycles.loops)
        for (int32_t x : loop) ++count[static_cast<size_t>(x)];
    std::vector<int32_t> middle;
    for (const auto &loop : cycles.loops) {
        int32_t z = 1;
        for (size_t k = 0; k + 1 < loop.size(); ++k) {
            if (count[static_cast<size_t>(loop[k])] < 2) continue;
            if (z != 1 || loop.size() % 2 != 0 || k + 1 != loop.size() / 2) return std::nullopt;
            z = loop[k];
        }
        middle.push_back(z);
    }
    return middle;
}

// The identity at the origin; each loop a petal r = A·sin(πt) out and back
// within its own angular sector, A growing with the loop's length; loops
// sharing a z form one item, nested lenses from the origin to z. Loops of one
// length spread evenly round the flower. Positions in units of the closest
// distance, scaled at the end so every two nodes stand kSpacing apart.
void placePetals(const CycleGraph &cycles, const std::vector<int32_t> &middles, graph::Graph &g) {
    struct Item {
        std::vector<size_t> loops;
        size_t length = 0;  // the longest loop's
        double key = 0;     // position round the flower
        double weight = 0;
    };
    std::vector<Item> items;
    std::map<int32_t, size_t> family;
    for (size_t i = 0; i < cycles.loops.size(); ++i) {
        const size_t length = cycles.loops[i].size();
        size_t at = items.size();
        if (middles[i] != 1) {
            const auto [it, fresh] = family.emplace(middles[i], items.size());
            at = it->second;
            if (fresh) items.emplace_back();
        } else {
            items.emplace_back();
        }
        Item &item = items[at];
        item.loops.push_back(i);
        item.length = std::max(item.length, length);
        // Spikes need little room; petals get enough to open up.
        item.weight += length <= 2 ? 1.0 : 1.5 * static_cast<double>(length);
    }
    std::map<size_t, size_t> ofLength, seenOfLength;
    for (const Item &item : items) ++ofLength[item.length];
    double total = 0;
    for (Item &item : items) {
        const double j = static_cast<double>(seenOfLength[item.length]++);
        // Longer loops first among equal keys, so the pattern repeats.
        item.key = (j + 0.5) / static_cast<double>(ofLength[item.length]) - 1e-6 * static_cast<double>(item.length);
        total += item.weight;
    }
    std::sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.key < b.key; });

    std::vector<graph::Point> unit(g.nodes.size());
    std::vector<char> placed(g.nodes.size(), 0);
    placed[0] = 1;
    // An element met again in a later loop keeps its first place.
    auto put = [&](int32_t element, double x, double y) {
        const size_t n = static_cast<size_t>(node(element));
        if (placed[n]) return;
        unit[n] = {x, y};
        placed[n] = 1;
    };
    const double pi = std::numbers::pi;
    double angle = pi / 2;  // the first item upwards
    for (const Item &item : items) {
        const double sector = 2 * pi * item.weight / total;
        const double mid = angle + sector / 2;
        angle += sector;
        const double c = std::cos(mid), s = std::sin(mid);
        // Local frame: u along the item's axis, v across it.
        auto local = [&](int32_t element, double u, double v) { put(element, u * c - v * s, u * s + v * c); };
        const double half = std::min(sector / 2 * 0.8, 0.45 * pi);
        if (item.loops.size() == 1 && items.size() == 1) {
            // One loop: a circle through the identity.
            const auto &loop = cycles.loops[item.loops[0]];
            const double L = static_cast<double>(loop.size());
            const double R = L / (2 * pi);
            for (size_t k = 0; k + 1 < loop.size(); ++k) {
                const double phi = pi + 2 * pi * static_cast<double>(k + 1) / L;
                local(loop[k], R + R * std::cos(phi), R * std::sin(phi));
            }
        } else if (item.loops.size() == 1 && middles[item.loops[0]] == 1) {
            const auto &loop = cycles.loops[item.loops[0]];
            const double L = static_cast<double>(loop.size());
            for (size_t k = 0; k + 1 < loop.size(); ++k) {
                const double t = static_cast<double>(k + 1) / L;
                const double phi = -half + 2 * half * t;
                const double r = loop.size() == 2 ? 1.0 : 0.5 * L * std::sin(pi * t);
                local(loop[k], r * std::cos(phi), r * std::sin(phi));
            }
        } else {
            // Lenses from the identity to z, the widest outside.
            const double D = static_cast<double>(item.length) / 2;
            const double widest = std::max(D / 2 * std::tan(std::min(half, pi / 3)), 0.5);
            const double m = static_cast<double>(item.loops.size());
            for (size_t j = 0; j < item.loops.size(); ++j) {
                const auto &loop = cycles.loops[item.loops[j]];
                const size_t halfLen = loop.size() / 2;
                const double w = widest * (static_cast<double>(j) + 1) / m;
                for (size_t k = 0; k + 1 < loop.size(); ++k) {
                    if (k + 1 == halfLen) {
                        local(loop[k], D, 0);
                        continue;
                    }
                    // Out on one side, back on the other.
                    const bool out = k + 1 < halfLen;
                    const double step = static_cast<double>(out ? k + 1 : loop.size() - k - 1);
                    const double sPos = step / static_cast<double>(halfLen);
                    local(loop[k], sPos * D, (out ? w : -w) * std::sin(pi * sPos));
                }
            }
        }
    }
    double closest = 1e300;
    for (size_t a = 0; a < unit.size(); ++a)
        for (size_t b = a + 1; b < unit.size(); ++b)
            if (placed[a] && placed[b])
                closest = std::min(closest, std::hypot(unit[a].x - unit[b].x, unit[a].y - unit[b].y));
    const double scale = closest < 1e300 && closest > 0 ? kSpacing / closest : kSpacing;
    for (size_t n = 0; n < g.nodes.size(); ++n) g.nodes[n].pos = graph::Point{unit[n].x * scale, unit[n].y * scale};
}

}  // namespace

graph::Graph CycleGraphToGraph(const BaseGroup &G, const CycleGraph &cycles, CycleLayout how) {
    graph::Graph g = elementNodes(G);
    for (const auto &loop : cycles.loops) {
        if (loop.size() < 2) continue;
        // 1 - g - g² - ... - 1; a loop of two is a single edge.
        int prev = node(1);
        for (int32_t x : loop) {
            if (x == 1 && loop.size() == 2) break;
            g.edges.push_back({prev, node(x), false, 0});
            prev = node(x);
        }
    }
    std::optional<std::vector<int32_t>> middles;
    if (how == CycleLayout::Petals) {
        middles = sharedMiddles(G, cycles);
        // Loops that meet in more than the petals can show: neato, as long
        // as the picture can be read at all; past that its spring model
        // takes minutes, and petals with shared elements at their first
        // place do.
        if (!middles && G.OrdG <= kSpringLimit) how = CycleLayout::Neato;
        if (!middles) middles.emplace(cycles.loops.size(), 1);
    }
    switch (how) {
    case CycleLayout::Neato: g.engine = graph::Engine::Neato; break;
    case CycleLayout::Circo: g.engine = graph::Engine::Circo; break;
    case CycleLayout::Fdp: g.engine = graph::Engine::Fdp; break;
    case CycleLayout::Petals: g.engine = graph::Engine::Fixed; break;
    }
    g.attributes = {{"overlap", "false"}, {"sep", "+6"}};
    if (how == CycleLayout::Petals) {
        placePetals(cycles, *middles, g);
        g.splines = false;
    }
    return g;
}

graph::Graph CayleyGraphToGraph(const BaseGroup &G, const CayleyGraph &cayley, graph::Engine engine) {
    graph::Graph g = elementNodes(G);
    g.engine = engine;
    for (const auto &a : cayley.arrows) {
        const bool undirected = cayley.involution[static_cast<size_t>(a.generator)];
        if (undirected && a.from > a.to) continue;
        g.edges.push_back({node(a.from), node(a.to), !undirected, a.generator - 1});
    }
    g.attributes = {{"overlap", "false"}, {"sep", "+6"}};
    return g;
}

bool PlaceOnRings(const BaseGroup &G, const CayleyGraph &cayley, graph::Graph &g) {
    // The generator of largest order whose powers cover at least half of G.
    int32_t ring = 0;
    for (int32_t x : cayley.generators) {
        const int32_t o = G.ElemOrd[static_cast<size_t>(x)];
        if (2 * o >= G.OrdG && (ring == 0 || o > G.ElemOrd[static_cast<size_t>(ring)])) ring = x;
    }
    if (ring == 0 || G.OrdG < 3) return false;
    const size_t n = static_cast<size_t>(G.ElemOrd[static_cast<size_t>(ring)]);
    std::vector<int32_t> powers{1};
    std::vector<char> inRing(static_cast<size_t>(G.OrdG) + 1, 0);
    inRing[1] = 1;
    while (powers.size() < n) {
        powers.push_back(G.MulTab(powers.back(), ring));
        inRing[static_cast<size_t>(powers.back())] = 1;
    }
    int32_t other = 0;
    for (int32_t x : cayley.generators)
        if (!inRing[static_cast<size_t>(x)]) {
            other = x;
            break;
        }
    if (static_cast<int32_t>(n) != G.OrdG && other == 0) return false;
    const double pi = std::numbers::pi;
    double outer = std::max(70.0, 64.0 * static_cast<double>(n) / (2 * pi));
    const double inner = std::max(0.55 * outer, 46.0 * static_cast<double>(n) / (2 * pi));
    outer = std::max(outer, inner + 64);
    for (size_t k = 0; k < n; ++k) {
        // Clockwise from the top.
        const double a = pi / 2 - 2 * pi * static_cast<double>(k) / static_cast<double>(n);
        g.nodes[static_cast<size_t>(node(powers[k]))].pos = graph::Point{outer * std::cos(a), outer * std::sin(a)};
        if (other != 0)
            g.nodes[static_cast<size_t>(node(G.MulTab(powers[k], other)))].pos =
                graph::Point{inner * std::cos(a), inner * std::sin(a)};
    }
    g.engine = graph::Engine::Fixed;
    // An arrow from the inner ring back to the outer one can run straight
    // through a third node (Q(8)); curves go around it.
    g.splines = true;
    return true;
}

}  // namespace zyk
