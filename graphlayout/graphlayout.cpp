#include "graphlayout/graphlayout.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>

namespace zyk::graph {

namespace {

// Graphviz keeps global state (error level, plugin tables, layout globals):
// one caller at a time, whatever the thread.
std::mutex &graphvizMutex() {
    static std::mutex m;
    return m;
}

// Lives for the process; created on first use under the mutex.
GVC_t *context() {
    static GVC_t *gvc = gvContext();
    return gvc;
}

std::string &errorSink() {
    static std::string text;
    return text;
}

int collectError(char *message) {
    errorSink() += message;
    return 0;
}

std::string number(double v) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(6);
    out << v;
    return out.str();
}

void set(void *obj, const char *name, const std::string &value, const char *def) {
    agsafeset(obj, const_cast<char *>(name), const_cast<char *>(value.c_str()), const_cast<char *>(def));
}

// Graphviz reads backslashes in labels as escapes (\\N, \\n, ...).
std::string escapeLabel(const std::string &text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += '\\';
        out += c;
    }
    return out;
}

const char *shapeName(Shape s) { return s == Shape::Box ? "box" : "ellipse"; }

// The cgraph graph of one input; closed with the value.
struct Built {
    Agraph_t *g = nullptr;
    std::vector<Agnode_t *> nodes;
    std::vector<Agedge_t *> edges;
    std::vector<bool> reversed;  // laid out from head to tail
    std::string error;

    Built() = default;
    Built(const Built &) = delete;
    Built &operator=(const Built &) = delete;
    ~Built() {
        if (g) agclose(g);
    }
};

std::string nodeName(const Graph &in, size_t i) {
    if (!in.nodes[i].id.empty()) return in.nodes[i].id;
    std::string name = std::to_string(i);
    name.insert(name.begin(), 'n');
    return name;
}

void build(const Graph &in, Built &out) {
    out.g = agopen(const_cast<char *>("G"), Agdirected, nullptr);
    Agraph_t *g = out.g;
    set(g, "rankdir", in.rankdir, "TB");
    set(g, "splines", in.splines ? "true" : "line", "");
    bool positioned = false;
    for (const Node &n : in.nodes) positioned = positioned || n.pos.has_value();
    // Positions are given in points, not in Graphviz's default inches.
    if (positioned) set(g, "inputscale", "72", "");
    for (const auto &[name, value] : in.attributes) set(g, name.c_str(), value, "");

    std::map<std::string, size_t> seen;
    out.nodes.reserve(in.nodes.size());
    for (size_t i = 0; i < in.nodes.size(); ++i) {
        const Node &n = in.nodes[i];
        const std::string name = nodeName(in, i);
        if (!seen.emplace(name, i).second) {
            out.error = "doppelte Knotenkennung " + name;
            return;
        }
        if (in.engine == Engine::Fixed && !n.pos) {
            out.error = "Knoten " + name + " ohne Position";
            return;
        }
        Agnode_t *v = agnode(g, const_cast<char *>(name.c_str()), 1);
        set(v, "label", escapeLabel(n.label), "\\N");
        set(v, "shape", shapeName(n.shape), "ellipse");
        set(v, "width", number(n.width / 72.0), "0.75");
        set(v, "height", number(n.height / 72.0), "0.5");
        // Our painter draws the label inside the given size; Graphviz must not grow it.
        set(v, "fixedsize", "true", "false");
        if (!n.group.empty()) set(v, "group", n.group, "");
        if (n.pos) set(v, "pos", number(n.pos->x) + "," + number(n.pos->y) + (n.pinned ? "!" : ""), "");
        out.nodes.push_back(v);
    }

    out.edges.reserve(in.edges.size());
    for (const Edge &e : in.edges) {
        if (e.from < 0 || e.to < 0 || static_cast<size_t>(e.from) >= in.nodes.size() ||
            static_cast<size_t>(e.to) >= in.nodes.size()) {
            out.error = "Kante zu einem unbekannten Knoten";
            return;
        }
        const Node &tail = in.nodes[static_cast<size_t>(e.from)];
        const Node &head = in.nodes[static_cast<size_t>(e.to)];
        // An edge that climbs against the rank order would fight the order;
        // dot gets it turned round, with the arrow drawn at the other end.
        const bool reverse = in.orderRanks && tail.rank && head.rank && *tail.rank < *head.rank;
        Agnode_t *t = out.nodes[static_cast<size_t>(reverse ? e.to : e.from)];
        Agnode_t *h = out.nodes[static_cast<size_t>(reverse ? e.from : e.to)];
        Agedge_t *a = agedge(g, t, h, nullptr, 1);
        set(a, "dir", !e.directed ? "none" : reverse ? "back" : "forward", "forward");
        out.reversed.push_back(reverse);
        if (e.colorClass >= 0 && static_cast<size_t>(e.colorClass) < in.classColors.size())
            set(a, "color", in.classColors[static_cast<size_t>(e.colorClass)], "black");
        out.edges.push_back(a);
    }

    std::map<int, std::vector<size_t>, std::greater<>> ranks;
    for (size_t i = 0; i < in.nodes.size(); ++i)
        if (in.nodes[i].rank) ranks[*in.nodes[i].rank].push_back(i);
    for (const auto &[key, members] : ranks) {
        const std::string name = "rank" + std::to_string(key);
        Agraph_t *sub = agsubg(g, const_cast<char *>(name.c_str()), 1);
        set(sub, "rank", "same", "");
        for (size_t i : members) agsubnode(sub, out.nodes[i], 1);
    }
    if (in.orderRanks) {
        // Invisible edges from each rank to the next lower one fix the order
        // of the rows even where no real edge runs between them.
        const std::vector<size_t> *upper = nullptr;
        for (const auto &[key, members] : ranks) {
            if (upper) {
                Agedge_t *a = agedge(g, out.nodes[upper->front()], out.nodes[members.front()], nullptr, 1);
                set(a, "style", "invis", "");
                set(a, "weight", "0", "1");
            }
            upper = &members;
        }
    }
}

Point toPainter(pointf p, const boxf &bb) { return {p.x - bb.LL.x, bb.UR.y - p.y}; }

}  // namespace

const char *EngineName(Engine e) {
    switch (e) {
    case Engine::Dot: return "dot";
    case Engine::Neato: return "neato";
    case Engine::Circo: return "circo";
    case Engine::Fdp: return "fdp";
    case Engine::Sfdp: return "sfdp";
    case Engine::Twopi: return "twopi";
    case Engine::Fixed: return "nop";
    }
    return "dot";
}

Layout ComputeLayout(const Graph &in) {
    Layout result;
    std::lock_guard<std::mutex> lock(graphvizMutex());
    errorSink().clear();
    const agusererrf previous = agseterrf(collectError);
    agseterr(AGERR);
    struct Restore {
        agusererrf f;
        ~Restore() { agseterrf(f); }
    } restore{previous};

    Built b;
    build(in, b);
    if (!b.error.empty()) {
        result.error = b.error;
        return result;
    }
    GVC_t *gvc = context();
    if (in.nodes.empty()) return result;
    if (gvLayout(gvc, b.g, EngineName(in.engine)) != 0) {
        result.error = errorSink().empty() ? std::string("Graphviz konnte den Graphen nicht anordnen") : errorSink();
        return result;
    }
    const boxf bb = GD_bb(b.g);
    result.width = bb.UR.x - bb.LL.x;
    result.height = bb.UR.y - bb.LL.y;
    result.nodes.reserve(b.nodes.size());
    for (Agnode_t *v : b.nodes)
        result.nodes.push_back({toPainter(ND_coord(v), bb), ND_width(v) * 72.0, ND_height(v) * 72.0});
    result.edges.reserve(b.edges.size());
    for (size_t i = 0; i < b.edges.size(); ++i) {
        Agedge_t *a = b.edges[i];
        EdgeCurve curve;
        const splines *spl = ED_spl(a);
        if (spl && spl->size > 0) {
            for (int piece = 0; piece < spl->size; ++piece) {
                const bezier &bz = spl->list[piece];
                // Later pieces repeat the end point of the one before.
                for (int k = (piece == 0 ? 0 : 1); k < bz.size; ++k) curve.points.push_back(toPainter(bz.list[k], bb));
            }
            const bezier &first = spl->list[0];
            const bezier &last = spl->list[spl->size - 1];
            if (first.sflag) curve.arrowAtStart = toPainter(first.sp, bb);
            if (last.eflag) curve.arrowAtEnd = toPainter(last.ep, bb);
            if (b.reversed[i]) {
                std::reverse(curve.points.begin(), curve.points.end());
                std::swap(curve.arrowAtStart, curve.arrowAtEnd);
            }
        }
        result.edges.push_back(std::move(curve));
    }
    gvFreeLayout(gvc, b.g);
    return result;
}

std::string ToDot(const Graph &in) {
    std::lock_guard<std::mutex> lock(graphvizMutex());
    Built b;
    build(in, b);
    if (!b.error.empty()) return {};
    char *buffer = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buffer, &size);
    if (!f) return {};
    agwrite(b.g, f);
    std::fclose(f);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

}  // namespace zyk::graph
