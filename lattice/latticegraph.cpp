/*
 * Turns the named class list into a graph for the layout and into tooltip text for a single node.
 * LatticeGraph adds nodes in class order, so a class number minus one is both the node's position
 * and the index LatticeNodeTip expects. Node sizes are estimated from the label text before the
 * graph is handed on.
 */
#include "lattice/latticegraph.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace zyk {

namespace {

// Wide enough for the longest line at the painter's 12-pixel font; a
// name's "×" or "⋊" is one character of several bytes.
double labelWidth(const std::string &label) {
    size_t longest = 0;
    size_t start = 0;
    // Going on while start equals the size lets an empty label, or an empty last line, take one
    // pass and then end.
    for (size_t end; start <= label.size(); start = end + 1) {
        end = label.find('\n', start);
        if (end == std::string::npos) end = label.size();
        // UTF-8 continuation bytes look like 10xxxxxx and are left out, so a two-byte "×" counts
        // once.
        const auto characters = static_cast<size_t>(std::count_if(
            label.begin() + static_cast<std::ptrdiff_t>(start), label.begin() + static_cast<std::ptrdiff_t>(end),
            [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        longest = std::max(longest, characters);
    }
    // "|H| = 12" has 8 characters and gives 7 * 8 + 16 = 72; up to 4 characters the minimum of 48
    // applies.
    return std::max(48.0, 7.0 * static_cast<double>(longest) + 16.0);
}

// Built piece by piece: GCC 12 warns falsely (-Wrestrict) on short literals
// assigned to a string.
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) out.append(part);
    return out;
}

}  // namespace

graph::Graph LatticeGraph(const NamedLattice &N) {
    graph::Graph g;
    g.engine = graph::Engine::Dot;
    g.orderRanks = true;
    g.attributes = {{"nodesep", "0.3"}, {"ranksep", "0.4"}};
    const auto &classes = N.lattice.classes;
    g.nodes.reserve(classes.size());
    for (size_t i = 0; i < classes.size(); ++i) {
        const SubgroupClass &c = classes[i];
        graph::Node node;
        const std::string number = std::to_string(i + 1);
        node.id = joined({"c", number});
        node.label = joined({"Nr. ", number, "\n|H| = ", std::to_string(c.order)});
        const std::string &name = N.Name(i);
        if (!name.empty()) node.label += joined({"\n", name});
        // Measured only now because the name just appended may be the longest line.
        node.width = labelWidth(node.label);
        node.height = name.empty() ? 36 : 52;
        node.shape = c.normal ? graph::Shape::Box : graph::Shape::Ellipse;
        node.rank = c.order;
        g.nodes.push_back(std::move(node));
    }
    g.edges.reserve(N.lattice.edges.size());
    for (const auto &[lower, upper] : N.lattice.edges) {
        graph::Edge e;
        // Lattice edges hold class numbers from 1, the graph wants positions from 0: {1, 3} joins
        // nodes 0 and 2.
        e.from = lower - 1;
        e.to = upper - 1;
        e.directed = false;
        g.edges.push_back(e);
    }
    return g;
}

std::string LatticeNodeTip(const NamedLattice &N, size_t index) {
    // An index past the last class throws std::out_of_range here, before any text is built.
    const SubgroupClass &c = N.lattice.classes.at(index);
    std::string tip = "Klasse " + std::to_string(index + 1) + ": Ordnung " + std::to_string(c.order);
    if (c.conjugates == 1) {
        tip += ", 1 Untergruppe";
    } else {
        tip += ", ";
        tip += std::to_string(c.conjugates);
        tip += " konjugierte Untergruppen";
    }
    if (c.normal) tip += "\nNormalteiler";
    if (c.maximal) tip += "\nmaximal";
    const std::string &name = N.Name(index);
    if (!name.empty()) tip += "\nName: " + name;
    tip += "\nErzeugt von:";
    for (size_t k = 0; k < c.generators.size(); ++k) {
        tip += k ? ", " : " ";
        tip += std::to_string(c.generators[k]);
    }
    return tip;
}

}  // namespace zyk
