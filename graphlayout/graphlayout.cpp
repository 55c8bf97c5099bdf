#include "graphlayout/graphlayout.h"

#include <graphviz/cgraph.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string_view>

#include "graphlayout/childprocess.h"

namespace zyk::graph {

namespace {

// cgraph keeps global state (error level and handler, string pools): one
// caller at a time, whatever the thread. The layout itself runs in a child
// process, outside the lock.
std::mutex &graphvizMutex() {
    static std::mutex m;
    return m;
}

std::string &errorSink() {
    static std::string text;
    return text;
}

int collectError(char *message) {
    errorSink() += message;
    return 0;
}

// cgraph's complaints go to errorSink() while it lives, not to stderr.
struct CollectErrors {
    agusererrf previous;
    CollectErrors() : previous(agseterrf(collectError)) {
        errorSink().clear();
        agseterr(AGERR);
    }
    CollectErrors(const CollectErrors &) = delete;
    CollectErrors &operator=(const CollectErrors &) = delete;
    ~CollectErrors() { agseterrf(previous); }
};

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
    std::vector<bool> reversed;                                     // laid out from head to tail
    std::vector<std::pair<Agraph_t *, std::vector<size_t>>> ranks;  // in the order made
    std::vector<Agedge_t *> ordering;                               // invisible, after the ranks
    std::string error;

    Built() = default;
    Built(const Built &) = delete;
    Built &operator=(const Built &) = delete;
    ~Built() {
        if (g) agclose(g);
    }
};

// An edge that climbs against the rank order would fight the order; dot
// gets it turned round, with the arrow drawn at the other end.
bool reversedEdge(const Graph &in, const Edge &e) {
    const Node &tail = in.nodes[static_cast<size_t>(e.from)];
    const Node &head = in.nodes[static_cast<size_t>(e.to)];
    return in.orderRanks && tail.rank && head.rank && *tail.rank < *head.rank;
}

// A letter and a number; built by appending, which GCC 12's -Wrestrict
// does not mistake for an overlapping copy as it does "e" + to_string().
std::string tagged(char letter, size_t i) {
    std::string tag(1, letter);
    tag += std::to_string(i);
    return tag;
}

std::string edgeTag(size_t i) { return tagged('e', i); }
std::string layoutName(size_t i) { return tagged('n', i); }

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
        const bool reverse = reversedEdge(in, e);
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
        out.ranks.emplace_back(sub, members);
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
                out.ordering.push_back(a);
            }
            upper = &members;
        }
    }
}

std::string write(Agraph_t *g) {
    char *buffer = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buffer, &size);
    if (!f) return {};
    agwrite(g, f);
    std::fclose(f);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

std::string quote(const char *text) {
    std::string out = "\"";
    for (const char *c = text; *c; ++c) {
        if (*c == '"') out += '\\';
        out += *c;
    }
    return out + '"';
}

void writeAttributes(std::string &out, void *object, int kind) {
    Agraph_t *root = agroot(object);
    out += " [";
    bool first = true;
    for (Agsym_t *sym = agnxtattr(root, kind, nullptr); sym; sym = agnxtattr(root, kind, sym)) {
        // Every node has a fixed size: the labels do not take part in the layout.
        if (std::string_view(sym->name) == "label") continue;
        if (!first) out += ", ";
        first = false;
        out += quote(sym->name) + "=" + quote(agxget(object, sym));
    }
}

// The graph for dot in the order it was made here, so that dot meets nodes
// and edges in the same order as it would inside this process (agwrite
// would put the rank groups' nodes first and sort edges by tail). Nodes
// are named by index, edges carry their index as "id" to be found again.
std::string layoutInput(const Built &b) {
    std::map<Agnode_t *, size_t> index;
    for (size_t i = 0; i < b.nodes.size(); ++i) index[b.nodes[i]] = i;
    const auto name = [&](Agnode_t *v) { return layoutName(index.at(v)); };
    std::string out = "digraph G {\n graph";
    writeAttributes(out, b.g, AGRAPH);
    out += "];\n";
    for (size_t i = 0; i < b.nodes.size(); ++i) {
        out += name(b.nodes[i]);
        writeAttributes(out, b.nodes[i], AGNODE);
        out += "];\n";
    }
    const auto edge = [&](Agedge_t *a, const std::string &id) {
        out += name(agtail(a)) + " -> " + name(aghead(a));
        writeAttributes(out, a, AGEDGE);
        if (!id.empty()) out += ", id=" + id;
        out += "];\n";
    };
    for (size_t i = 0; i < b.edges.size(); ++i) edge(b.edges[i], edgeTag(i));
    for (const auto &[sub, members] : b.ranks) {
        out += "subgraph " + quote(agnameof(sub)) + " { rank=same;";
        for (size_t i : members) {
            out += ' ';
            out += layoutName(i);
            out += ';';
        }
        out += " }\n";
    }
    for (Agedge_t *a : b.ordering) edge(a, {});
    return out + "}\n";
}

// Graphviz writes numbers in the C locale, as from_chars reads them.
bool readNumber(std::string_view &text, double &v) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc()) return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return true;
}

bool readPoint(std::string_view text, Point &p) {
    if (!readNumber(text, p.x) || text.empty() || text.front() != ',') return false;
    text.remove_prefix(1);
    return readNumber(text, p.y);
}

struct Box {
    double llx = 0, lly = 0, urx = 0, ury = 0;
    // Graphviz counts y upwards from the bottom left; the painter downwards from the top left.
    Point toPainter(Point p) const { return {p.x - llx, ury - p.y}; }
};

bool readBox(const char *text, Box &bb) {
    if (!text) return false;
    std::string_view t(text);
    double *parts[] = {&bb.llx, &bb.lly, &bb.urx, &bb.ury};
    for (size_t i = 0; i < 4; ++i) {
        if (i > 0) {
            if (t.empty() || t.front() != ',') return false;
            t.remove_prefix(1);
        }
        if (!readNumber(t, *parts[i])) return false;
    }
    return true;
}

// An edge's "pos": B-spline pieces split by ';', each "[s,x,y] [e,x,y] x,y x,y ...".
bool readCurve(std::string_view text, const Box &bb, EdgeCurve &curve) {
    size_t piece = 0;
    while (!text.empty()) {
        const size_t semicolon = text.find(';');
        std::string_view part = text.substr(0, semicolon);
        text = semicolon == std::string_view::npos ? std::string_view() : text.substr(semicolon + 1);
        size_t inPiece = 0;
        while (!part.empty()) {
            const size_t space = part.find_first_of(" \t\n");
            std::string_view token = part.substr(0, space);
            part = space == std::string_view::npos ? std::string_view() : part.substr(space + 1);
            if (token.empty()) continue;
            Point p;
            const bool start = token.substr(0, 2) == "s,";
            const bool end = token.substr(0, 2) == "e,";
            if (!readPoint(start || end ? token.substr(2) : token, p)) return false;
            if (start) {
                if (piece == 0) curve.arrowAtStart = bb.toPainter(p);
            } else if (end) {
                curve.arrowAtEnd = bb.toPainter(p);  // the last piece's wins
            } else {
                // Later pieces repeat the end point of the one before.
                if (piece == 0 || inPiece > 0) curve.points.push_back(bb.toPainter(p));
                ++inPiece;
            }
        }
        ++piece;
    }
    return true;
}

// The child's laid-out DOT text back into the nodes' and edges' order of in.
void readLayout(const Graph &in, const std::string &text, Layout &out) {
    CollectErrors collect;
    Agraph_t *g = agmemread(text.c_str());
    if (!g) {
        out.error = "Die Ausgabe von Graphviz ist nicht lesbar. " + errorSink();
        return;
    }
    struct Close {
        Agraph_t *g;
        ~Close() { agclose(g); }
    } close{g};
    Box bb;
    if (!readBox(agget(g, const_cast<char *>("bb")), bb)) {
        out.error = "Graphviz hat keine Ausdehnung des Graphen geliefert";
        return;
    }
    out.width = bb.urx - bb.llx;
    out.height = bb.ury - bb.lly;
    out.nodes.reserve(in.nodes.size());
    for (size_t i = 0; i < in.nodes.size(); ++i) {
        const std::string name = layoutName(i);
        Agnode_t *v = agnode(g, const_cast<char *>(name.c_str()), 0);
        Point at;
        double width = 0, height = 0;
        const char *pos = v ? agget(v, const_cast<char *>("pos")) : nullptr;
        const char *wText = v ? agget(v, const_cast<char *>("width")) : nullptr;
        const char *hText = v ? agget(v, const_cast<char *>("height")) : nullptr;
        std::string_view wv(wText ? wText : ""), hv(hText ? hText : "");
        if (!pos || !readPoint(pos, at) || !readNumber(wv, width) || !readNumber(hv, height)) {
            out.error = "Graphviz hat den Knoten " + nodeName(in, i) + " nicht angeordnet";
            return;
        }
        // Sizes come in inches.
        out.nodes.push_back({bb.toPainter(at), width * 72.0, height * 72.0});
    }
    out.edges.assign(in.edges.size(), EdgeCurve{});
    for (Agnode_t *v = agfstnode(g); v; v = agnxtnode(g, v))
        for (Agedge_t *a = agfstout(g, v); a; a = agnxtout(g, a)) {
            const char *id = agget(a, const_cast<char *>("id"));
            if (!id || id[0] != 'e') continue;  // the invisible edges that order the ranks
            std::string_view digits(id + 1);
            size_t index = 0;
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            if (ec != std::errc() || end != digits.data() + digits.size() || index >= in.edges.size()) continue;
            const char *pos = agget(a, const_cast<char *>("pos"));
            EdgeCurve &curve = out.edges[index];
            if (!pos || !readCurve(pos, bb, curve)) {
                out.error = "Graphviz hat eine Kante nicht lesbar angeordnet";
                return;
            }
            if (reversedEdge(in, in.edges[index])) {
                std::reverse(curve.points.begin(), curve.points.end());
                std::swap(curve.arrowAtStart, curve.arrowAtEnd);
            }
        }
}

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

Layout ComputeLayout(const Graph &in, const std::function<bool()> &stop) {
    Layout result;
    std::string text;
    {
        std::lock_guard<std::mutex> lock(graphvizMutex());
        CollectErrors collect;
        Built b;
        build(in, b);
        if (!b.error.empty()) {
            result.error = b.error;
            return result;
        }
        if (in.nodes.empty()) return result;
        text = layoutInput(b);
    }
    if (text.empty()) {
        result.error = "Graphviz konnte den Graphen nicht schreiben";
        return result;
    }
    // Graphviz cannot be interrupted inside the process; its own program can be killed.
    const std::string engine = std::string("-K") + EngineName(in.engine);
    const ChildRun run = RunChild({"dot", engine, "-Tdot"}, text, stop);
    if (run.stopped) {
        result.canceled = true;
        result.error = "Die Anordnung wurde abgebrochen.";
        return result;
    }
    if (!run.started) {
        result.error = run.failure +
                       " Zum Zeichnen braucht Zyklomat das Programm dot von Graphviz "
                       "(Debian-Paket graphviz).";
        return result;
    }
    if (!run.failure.empty()) {
        result.error = run.failure;
        return result;
    }
    if (run.signal != 0) {
        result.error = "Graphviz (dot) ist abgestürzt (Signal " + std::to_string(run.signal) + ").";
        if (!run.err.empty()) result.error += " " + run.err;
        return result;
    }
    if (run.exitCode != 0 || run.out.empty()) {
        result.error = run.err.empty() ? std::string("Graphviz konnte den Graphen nicht anordnen") : run.err;
        return result;
    }
    std::lock_guard<std::mutex> lock(graphvizMutex());
    readLayout(in, run.out, result);
    return result;
}

std::string ToDot(const Graph &in) {
    std::lock_guard<std::mutex> lock(graphvizMutex());
    CollectErrors collect;
    Built b;
    build(in, b);
    if (!b.error.empty()) return {};
    return write(b.g);
}

}  // namespace zyk::graph
