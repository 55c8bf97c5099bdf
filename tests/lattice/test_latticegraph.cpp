// The lattice picture as Graphviz lays it out: every class a node, G on top
// and the trivial group at the bottom, each maximal-subgroup edge climbing
// from the smaller to the larger order, normal classes boxed.
#include <graphviz/cgraph.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "lattice/latticegraph.h"
#include "testkit/groups.h"

using namespace zyk;
using namespace zyk::testing;

namespace {

void checkPicture(const BaseGroup &G, size_t classCount, int normalCount) {
    const NamedLattice N{ComputeSubgroupLattice(G), {}};
    const graph::Graph g = LatticeGraph(N);
    ASSERT_EQ(g.nodes.size(), classCount);
    const graph::Layout layout = graph::ComputeLayout(g);
    ASSERT_TRUE(layout.ok()) << layout.error;
    int boxes = 0;
    for (size_t i = 0; i < g.nodes.size(); ++i) {
        const SubgroupClass &c = N.lattice.classes[i];
        EXPECT_EQ(g.nodes[i].shape == graph::Shape::Box, c.normal) << "class " << i + 1;
        boxes += c.normal ? 1 : 0;
        // One row per order, rows ordered by order.
        for (size_t j = 0; j < g.nodes.size(); ++j) {
            const double dy = layout.nodes[i].center.y - layout.nodes[j].center.y;
            const int32_t other = N.lattice.classes[j].order;
            if (c.order == other) {
                EXPECT_NEAR(dy, 0, 0.5) << i + 1 << " " << j + 1;
            } else if (c.order < other) {
                EXPECT_GT(dy, 1) << i + 1 << " " << j + 1;
            }
        }
    }
    EXPECT_EQ(boxes, normalCount);
    ASSERT_EQ(g.edges.size(), N.lattice.edges.size());
    for (const graph::Edge &e : g.edges) {
        EXPECT_FALSE(e.directed);
        // The lower end of each edge is a subgroup of smaller order whose
        // order divides the upper one's.
        const int32_t lower = N.lattice.classes[static_cast<size_t>(e.from)].order;
        const int32_t upper = N.lattice.classes[static_cast<size_t>(e.to)].order;
        EXPECT_EQ(upper % lower, 0);
        EXPECT_LT(lower, upper);
    }
}

}  // namespace

TEST(LatticeGraph, RowsByOrderWithTheNormalSubgroupsBoxed) {
    checkPicture(*Symmetric(4), 11, 4);
    checkPicture(*Symmetric(5), 19, 3);
    checkPicture(*Alternating(5), 9, 2);
}

TEST(LatticeGraph, TipNamesOrderCountAndGenerators) {
    NamedLattice N{ComputeSubgroupLattice(*Symmetric(4)), {}};
    N.names.assign(N.lattice.classes.size(), "");
    N.names[9] = "A(4)";
    const SubgroupClass &a4 = N.lattice.classes[9];
    ASSERT_EQ(a4.order, 12);
    const std::string tip = LatticeNodeTip(N, 9);
    EXPECT_EQ(tip.rfind("Klasse 10: Ordnung 12, 1 Untergruppe\nNormalteiler\nmaximal\nName: A(4)\nErzeugt von: ", 0),
              0u)
        << tip;
    // Three conjugates of order 8: the Sylow 2-subgroups.
    EXPECT_NE(LatticeNodeTip(N, 8).find("Ordnung 8, 3 konjugierte Untergruppen"), std::string::npos);
}

// The saved DOT text read back by Graphviz's own parser: every class a node
// with the label the picture shows, boxed when normal, and exactly the
// lattice's cover edges; the edges that hold the rows apart are invisible.
TEST(LatticeGraph, DotTextReadsBackAsTheLattice) {
    for (const auto &G : {Symmetric(4), Alternating(5), Dihedral(6)}) {
        const NamedLattice N{ComputeSubgroupLattice(*G), {}};
        const std::string dot = graph::ToDot(LatticeGraph(N));
        Agraph_t *g = agmemread(dot.c_str());
        ASSERT_NE(g, nullptr) << dot;
        const auto &classes = N.lattice.classes;
        EXPECT_EQ(agnnodes(g), static_cast<int>(classes.size()));
        std::map<std::string, size_t> number;
        for (size_t i = 0; i < classes.size(); ++i) {
            const std::string name = "c" + std::to_string(i + 1);
            Agnode_t *v = agnode(g, const_cast<char *>(name.c_str()), 0);
            ASSERT_NE(v, nullptr) << name;
            EXPECT_EQ(std::string(agget(v, const_cast<char *>("label"))),
                      "Nr. " + std::to_string(i + 1) + "\n|H| = " + std::to_string(classes[i].order));
            EXPECT_EQ(std::string(agget(v, const_cast<char *>("shape"))) == "box", classes[i].normal) << name;
            number[name] = i + 1;
        }
        std::set<std::pair<int32_t, int32_t>> covers, drawn;
        for (const auto &[lower, upper] : N.lattice.edges) covers.insert({lower, upper});
        for (Agnode_t *v = agfstnode(g); v; v = agnxtnode(g, v)) {
            for (Agedge_t *e = agfstout(g, v); e; e = agnxtout(g, e)) {
                const auto a = static_cast<int32_t>(number.at(agnameof(agtail(e))));
                const auto b = static_cast<int32_t>(number.at(agnameof(aghead(e))));
                const char *style = agget(e, const_cast<char *>("style"));
                if (style && std::string(style) == "invis") {
                    EXPECT_NE(classes[static_cast<size_t>(a - 1)].order, classes[static_cast<size_t>(b - 1)].order);
                    continue;
                }
                EXPECT_EQ(std::string(agget(e, const_cast<char *>("dir"))), "none");
                const bool up = classes[static_cast<size_t>(a - 1)].order < classes[static_cast<size_t>(b - 1)].order;
                EXPECT_TRUE(drawn.insert(up ? std::pair{a, b} : std::pair{b, a}).second) << a << " " << b;
            }
        }
        EXPECT_EQ(drawn, covers);
        agclose(g);
    }
}
