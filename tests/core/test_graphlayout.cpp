#include <graphviz/cgraph.h>
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "graphlayout/graphlayout.h"

using namespace zyk::graph;

namespace {

Node node(std::string id, std::string label, double width = 36, double height = 36) {
    Node n;
    n.id = std::move(id);
    n.label = std::move(label);
    n.width = width;
    n.height = height;
    return n;
}

// A wheel: a rim of six nodes, a hub joined to each, one box among them.
Graph wheel(Engine engine) {
    Graph g;
    g.engine = engine;
    for (int i = 0; i < 7; ++i) g.nodes.push_back(node("v" + std::to_string(i), std::to_string(i + 1), 30, 24));
    g.nodes[3].shape = Shape::Box;
    g.nodes[3].width = 60;
    // Rim edges lead from i to the next node, with 6 % 6 + 1 closing the ring at 1. The spokes all
    // start at the hub and are directed only for even i, which makes 12 edges, three of them
    // undirected.
    for (int i = 1; i <= 6; ++i) {
        g.edges.push_back({i, i % 6 + 1, true, 0});
        g.edges.push_back({0, i, i % 2 == 0, 1});
    }
    return g;
}

// Zero for a point inside the box or on its border, otherwise the straight distance to it. For a
// box 30 wide around 0, the point x = 20 on the middle line is 5 away. The outline of a round node
// lies within its box, so a curve starting there also measures 0.
double distanceToBox(Point p, const NodeBox &b) {
    const double dx = std::max(0.0, std::abs(p.x - b.center.x) - b.width / 2);
    const double dy = std::max(0.0, std::abs(p.y - b.center.y) - b.height / 2);
    return std::hypot(dx, dy);
}

class LayoutBy : public ::testing::TestWithParam<Engine> {};

TEST_P(LayoutBy, NodesLieInTheBoxAndEdgesRunBetweenTheirNodes) {
    const Graph g = wheel(GetParam());
    const Layout l = ComputeLayout(g);
    ASSERT_TRUE(l.ok()) << l.error;
    ASSERT_EQ(l.nodes.size(), g.nodes.size());
    ASSERT_EQ(l.edges.size(), g.edges.size());
    EXPECT_GT(l.width, 0);
    EXPECT_GT(l.height, 0);
    for (size_t i = 0; i < l.nodes.size(); ++i) {
        const NodeBox &n = l.nodes[i];
        EXPECT_NEAR(n.width, g.nodes[i].width, 0.5);
        EXPECT_GE(n.center.x - n.width / 2, -0.5);
        EXPECT_LE(n.center.x + n.width / 2, l.width + 0.5);
        EXPECT_GE(n.center.y - n.height / 2, -0.5);
        EXPECT_LE(n.center.y + n.height / 2, l.height + 0.5);
    }
    for (size_t i = 0; i < l.edges.size(); ++i) {
        const EdgeCurve &c = l.edges[i];
        const Edge &e = g.edges[i];
        ASSERT_GE(c.points.size(), 4u);
        // A chain of cubic Bezier pieces has one starting point and three more for each piece, so
        // 4, 7 or 10 points are valid counts.
        EXPECT_EQ((c.points.size() - 1) % 3, 0u);
        // The curve leaves the tail's outline and ends at the head's, or at
        // the base of the arrowhead whose tip touches the head.
        EXPECT_LT(distanceToBox(c.points.front(), l.nodes[static_cast<size_t>(e.from)]), 2.0) << i;
        EXPECT_EQ(c.arrowAtEnd.has_value(), e.directed);
        EXPECT_FALSE(c.arrowAtStart.has_value());
        // With an arrowhead the curve stops short of the node, and it is the tip that has to touch
        // it.
        const Point end = c.arrowAtEnd ? *c.arrowAtEnd : c.points.back();
        EXPECT_LT(distanceToBox(end, l.nodes[static_cast<size_t>(e.to)]), 2.0) << i;
        for (const Point &p : c.points) {
            EXPECT_GE(p.x, -1);
            EXPECT_LE(p.y, l.height + 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, LayoutBy,
                         ::testing::Values(Engine::Dot, Engine::Neato, Engine::Circo, Engine::Fdp, Engine::Sfdp,
                                           Engine::Twopi),
                         [](const auto &p) { return std::string(EngineName(p.param)); });

TEST(Layout, DotStacksRankKeysHighestOnTop) {
    // A lattice-like graph whose edges alone would not order the rows: the
    // keys must.
    Graph g;
    g.orderRanks = true;
    // Nodes 1 and 2 share key 2, and nodes 4 and 7 share key 4, so each of these pairs must lie in
    // one row.
    const int keys[] = {1, 2, 2, 3, 4, 6, 12, 4};
    for (int i = 0; i < 8; ++i) {
        Node n = node("k" + std::to_string(i), std::to_string(keys[i]));
        n.rank = keys[i];
        g.nodes.push_back(n);
    }
    g.edges = {{1, 0, false, 0}, {0, 2, false, 0}, {3, 0, false, 0}, {5, 1, false, 0},
               {4, 1, false, 0}, {6, 5, false, 0}, {6, 7, false, 0}};
    const Layout l = ComputeLayout(g);
    ASSERT_TRUE(l.ok()) << l.error;
    for (size_t a = 0; a < 8; ++a)
        for (size_t b = 0; b < 8; ++b) {
            if (keys[a] > keys[b]) {
                // A larger key means a smaller y, since y grows downwards.
                EXPECT_LT(l.nodes[a].center.y, l.nodes[b].center.y) << a << " " << b;
            } else if (keys[a] == keys[b]) {
                EXPECT_NEAR(l.nodes[a].center.y, l.nodes[b].center.y, 0.01);
            }
        }
    EXPECT_EQ(l.edges.size(), g.edges.size());  // the ordering edges are not handed back
}

TEST(Layout, FixedEngineKeepsTheGivenPositions) {
    Graph g;
    g.engine = Engine::Fixed;
    const Point at[] = {{0, 0}, {200, 0}, {100, 150}};
    for (int i = 0; i < 3; ++i) {
        Node n = node("p" + std::to_string(i), "x");
        n.pos = at[i];
        g.nodes.push_back(n);
    }
    g.edges = {{0, 1, true, 0}, {1, 2, false, 0}, {2, 0, true, 0}};
    const Layout l = ComputeLayout(g);
    ASSERT_TRUE(l.ok()) << l.error;
    // Shifted into the box and turned upside down for the painter, not scaled.
    for (size_t i = 0; i < 3; ++i) {
        // Only differences from node 0 are compared, which leaves the shift into the box out of
        // the result. Node 2 is given 150 above node 0 and must come out with a y that is 150
        // smaller.
        EXPECT_NEAR(l.nodes[i].center.x - l.nodes[0].center.x, at[i].x - at[0].x, 0.5);
        EXPECT_NEAR(l.nodes[i].center.y - l.nodes[0].center.y, -(at[i].y - at[0].y), 0.5);
    }
    EXPECT_TRUE(l.edges[0].arrowAtEnd.has_value());
}

TEST(Layout, InvalidInputIsReportedNotLaidOut) {
    Graph dup;
    dup.nodes = {node("a", "1"), node("a", "2")};
    EXPECT_FALSE(ComputeLayout(dup).ok());
    EXPECT_EQ(ToDot(dup), "");
    Graph dangling;
    dangling.nodes = {node("a", "1")};
    // Index 1 is one past the only node.
    dangling.edges = {{0, 1, true, 0}};
    EXPECT_FALSE(ComputeLayout(dangling).ok());
    Graph unplaced;  // the fixed engine needs every position
    unplaced.engine = Engine::Fixed;
    unplaced.nodes = {node("a", "1"), node("b", "2")};
    // Node b is left without a position on purpose.
    unplaced.nodes[0].pos = Point{0, 0};
    EXPECT_FALSE(ComputeLayout(unplaced).ok());
    // and the next layout works as before
    EXPECT_TRUE(ComputeLayout(wheel(Engine::Dot)).ok());
}

TEST(Layout, EmptyGraphHasAnEmptyBox) {
    const Layout l = ComputeLayout(Graph{});
    EXPECT_TRUE(l.ok());
    EXPECT_TRUE(l.nodes.empty());
}

TEST(Layout, LayoutsInSeveralThreadsMatchTheSequentialOnes) {
    const Engine engines[] = {Engine::Dot, Engine::Neato, Engine::Circo, Engine::Fdp};
    std::vector<Layout> alone;
    for (Engine e : engines) alone.push_back(ComputeLayout(wheel(e)));
    // Sized before the threads start, so the outer vector never moves and each thread appends only
    // to its own entry, without a lock. The results are read after all threads have joined.
    std::vector<std::vector<Layout>> parallel(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 5; ++round) parallel[t].push_back(ComputeLayout(wheel(engines[t])));
        });
    for (auto &t : threads) t.join();
    for (size_t t = 0; t < 4; ++t)
        for (const Layout &l : parallel[t]) {
            ASSERT_TRUE(l.ok());
            for (size_t i = 0; i < l.nodes.size(); ++i) {
                // The spring models differ in the last bits from run to run.
                EXPECT_NEAR(l.nodes[i].center.x, alone[t].nodes[i].center.x, 1e-6);
                EXPECT_NEAR(l.nodes[i].center.y, alone[t].nodes[i].center.y, 1e-6);
            }
        }
}

TEST(Dot, TextReadsBackWithTheSameNodesEdgesAndAttributes) {
    Graph g = wheel(Engine::Dot);
    g.nodes[2].label = "say \"hi\"\\";  // quoting
    g.nodes[4].rank = 3;
    g.nodes[5].rank = 3;
    g.classColors = {"#cc0000", "#0000cc"};
    const std::string text = ToDot(g);
    ASSERT_FALSE(text.empty());
    Agraph_t *back = agmemread(text.c_str());
    ASSERT_NE(back, nullptr) << text;
    // Two nodes share a rank key here, yet the text must hold no more nodes or edges than the
    // graph does.
    EXPECT_EQ(agnnodes(back), static_cast<int>(g.nodes.size()));
    EXPECT_EQ(agnedges(back), static_cast<int>(g.edges.size()));
    // The last argument 0 only looks the node up; it is not created if absent, so a missing node
    // shows as null.
    Agnode_t *v2 = agnode(back, const_cast<char *>("v2"), 0);
    ASSERT_NE(v2, nullptr);
    // Graphviz reads backslashes in labels as escapes; a plain one is doubled.
    EXPECT_STREQ(agget(v2, const_cast<char *>("label")), "say \"hi\"\\\\");
    EXPECT_STREQ(agget(agnode(back, const_cast<char *>("v3"), 0), const_cast<char *>("shape")), "box");
    Agnode_t *hub = agnode(back, const_cast<char *>("v0"), 0);
    int undirected = 0, blue = 0;
    // Walks the edges that have the hub as tail. An undirected spoke is still written from the hub
    // and differs only in its dir attribute, so all six are met here.
    for (Agedge_t *e = agfstout(back, hub); e; e = agnxtout(back, e)) {
        undirected += std::string(agget(e, const_cast<char *>("dir"))) == "none";
        blue += std::string(agget(e, const_cast<char *>("color"))) == "#0000cc";
    }
    EXPECT_EQ(undirected, 3);
    // The spokes are class 1, which picks the second colour; the rim edges are class 0.
    EXPECT_EQ(blue, 6);
    agclose(back);
}

}  // namespace
