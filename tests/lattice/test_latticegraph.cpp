// The lattice picture as Graphviz lays it out: every class a node, G on top
// and the trivial group at the bottom, each maximal-subgroup edge climbing
// from the smaller to the larger order, normal classes boxed.
#include <gtest/gtest.h>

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
