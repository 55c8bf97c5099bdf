#pragma once
// A graph as a plain value, laid out by Graphviz. Callers describe nodes and
// edges; what comes back are positions, edge curves and the bounding box,
// ready to be painted. Safe to call from any thread.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zyk::graph {

struct Point {
    double x = 0;
    double y = 0;
};

enum class Shape { Ellipse, Box };

struct Node {
    std::string id;  // unique within the graph; empty: "n" and the node's index
    std::string label;
    double width = 36;  // points
    double height = 36;
    Shape shape = Shape::Ellipse;
    // Nodes with the same key stand on one rank (dot). With orderRanks, a
    // higher key stands above a lower one.
    std::optional<int> rank;
    std::string group;  // Graphviz "group": dot keeps such nodes in a straight line
    // Start position in points, y upwards as Graphviz counts; the "fixed"
    // engine keeps it, neato keeps it when pinned.
    std::optional<Point> pos;
    bool pinned = false;
};

struct Edge {
    int from = 0;  // node indices
    int to = 0;
    bool directed = true;
    int colorClass = 0;
};

enum class Engine {
    Dot,    // layered
    Neato,  // spring model
    Circo,  // circular
    Fdp,    // force directed
    Sfdp,   // force directed, multilevel: for thousands of nodes
    Twopi,  // radial
    Fixed,  // node positions as given (Graphviz "nop", like neato -n), edges routed
};

struct Graph {
    std::vector<Node> nodes;
    std::vector<Edge> edges;
    Engine engine = Engine::Dot;
    std::string rankdir = "TB";  // dot: TB, BT, LR or RL
    bool orderRanks = false;     // dot: stack the rank keys, highest first
    bool splines = true;         // curved edges around nodes, else straight lines
    // Colours of the edge classes for the DOT text ("#rrggbb"); may be empty.
    std::vector<std::string> classColors;
    // Further graph attributes, passed on as they are (e.g. "overlap", "sep").
    std::vector<std::pair<std::string, std::string>> attributes;
};

// Coordinates in points, origin at the top left corner of the bounding box,
// y growing downwards, as a painter counts.
struct NodeBox {
    Point center;
    double width = 0;
    double height = 0;
};

struct EdgeCurve {
    // Cubic Bézier pieces: start, then three points per piece. The curve
    // ends where an arrowhead (if any) begins.
    std::vector<Point> points;
    std::optional<Point> arrowAtEnd;  // tip of the arrowhead at the head node
    std::optional<Point> arrowAtStart;
};

struct Layout {
    std::vector<NodeBox> nodes;    // in the order of Graph::nodes
    std::vector<EdgeCurve> edges;  // in the order of Graph::edges
    double width = 0;              // the bounding box is (0, 0, width, height)
    double height = 0;
    std::string error;      // empty when the layout succeeded
    bool canceled = false;  // the stop check ended it; error says so too
    bool ok() const { return error.empty(); }
};

// Graphviz's program dot lays the graph out in a child process, which stop
// (asked every 50 ms) kills at once. Coordinates come back as dot prints
// them, to five significant digits.
Layout ComputeLayout(const Graph &g, const std::function<bool()> &stop = {});

// The graph as DOT text, with every attribute the layout uses.
std::string ToDot(const Graph &g);

const char *EngineName(Engine e);

}  // namespace zyk::graph
