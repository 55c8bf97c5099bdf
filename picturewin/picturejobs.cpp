/*
 * Turns a group into a finished picture in two progress steps: build the graph with its tooltips,
 * colours and legend, then lay it out. Both jobs end in the same helper, which runs the layout and
 * fills in the rest of the picture. Cancellation is asked for between the steps, and a cancelled
 * job gives no picture at all.
 */
#include "picturewin/picturejobs.h"

#include "pictures/cyclegraph.h"
#include "pictures/picturegraphs.h"

namespace zyk {

namespace {

QString cycleText(const BaseGroup &G, int32_t k) {
    return QString::fromStdString(G.ElemHPD[static_cast<size_t>(k)]).trimmed();
}

// The list counts from 0 while elements count from 1, so entry k-1 describes element k, in step
// with the graph's nodes.
QStringList elementToolTips(const BaseGroup &G) {
    QStringList tips;
    tips.reserve(G.OrdG);
    for (int32_t k = 1; k <= G.OrdG; ++k)
        tips << QStringLiteral("Element %1: %2\nOrdnung %3")
                    .arg(k)
                    .arg(cycleText(G, k))
                    .arg(G.ElemOrd[static_cast<size_t>(k)]);
    return tips;
}

// Lays out g and hands the picture on, unless cancelled meanwhile.
std::optional<GraphPicture> finish(JobControl &control, GraphPicture picture, graph::Graph g) {
    control.SetValue(1);
    if (control.Canceled()) return std::nullopt;
    // The layout reads g, so g may be moved into the picture only afterwards.
    picture.layout = graph::ComputeLayout(g, control.Stop());
    picture.graph = std::move(g);
    // A stop during the layout ends here, so its result is never handed on.
    if (control.Canceled()) return std::nullopt;
    control.SetValue(2);
    return picture;
}

}  // namespace

QColor GeneratorColor(int index) {
    static const QColor colors[] = {
        QColor(200, 30, 30), QColor(30, 80, 200), QColor(20, 140, 60),  QColor(230, 140, 0),  QColor(140, 50, 170),
        QColor(0, 150, 160), QColor(130, 80, 30), QColor(220, 60, 160), QColor(110, 120, 20), QColor(70, 70, 70)};
    // Wraps round after ten colours: index 10 gets the red of index 0 again.
    return colors[static_cast<size_t>(index) % std::size(colors)];
}

std::optional<GraphPicture> CycleGraphJob(const BaseGroup &group, JobControl &control) {
    const BaseGroup *G = &group;
    control.SetRange(0, 2);
    const CycleGraph cycles = BuildCycleGraph(*G);
    if (control.Canceled()) return std::nullopt;
    GraphPicture picture;
    picture.toolTips = elementToolTips(*G);
    picture.title = QStringLiteral("Zyklengraph von G");
    // One colour is enough, since every edge of the cycle graph has class 0.
    picture.classColors = {QColor(70, 70, 70)};
    // Petals is a wish: the call may switch to Neato when loops share too many elements for
    // petals.
    graph::Graph g = CycleGraphToGraph(*G, cycles, CycleLayout::Petals);
    g.splines = false;  // straight lines keep large graphs fast; petals are polygons anyway
    return finish(control, std::move(picture), std::move(g));
}

std::optional<GraphPicture> CayleyGraphJob(const BaseGroup &group, JobControl &control) {
    const BaseGroup *G = &group;
    control.SetRange(0, 2);
    const CayleyGraph cayley = BuildCayleyGraph(*G);
    if (control.Canceled()) return std::nullopt;
    GraphPicture picture;
    picture.toolTips = elementToolTips(*G);
    picture.title = QStringLiteral("Cayley-Graph von G");
    for (size_t m = 0; m < cayley.generators.size(); ++m) {
        const int32_t gen = cayley.generators[m];
        const int index = static_cast<int>(m) + 1;
        // Entry m of the colours and of the legend belongs to edge class m, which is generator
        // m+1; the involution flags count from 1, hence the m + 1 below.
        picture.classColors << GeneratorColor(index - 1);
        picture.legend << (cayley.involution[m + 1]
                               ? QStringLiteral("g%1 = %2  (Element %3, Ordnung 2): Linie zwischen x und x·g%1")
                               : QStringLiteral("g%1 = %2  (Element %3): Pfeil von x nach x·g%1"))
                              .arg(index)
                              .arg(cycleText(*G, gen))
                              .arg(gen);
    }
    // Rings where a generator allows them (cyclic, dihedral, dicyclic, ...),
    // else the spring model, which showed the solids of S(4) and A(4) best;
    // past the readable size its multilevel variant, which takes seconds
    // where neato would take minutes.
    graph::Graph g =
        CayleyGraphToGraph(*G, cayley, G->OrdG > kReadableElements ? graph::Engine::Sfdp : graph::Engine::Neato);
    g.splines = false;
    // Has to follow the line above, because rings switch the curves back on and replace the engine
    // by fixed positions. When it returns false, g keeps the chosen engine and straight lines, so
    // the result needs no check.
    PlaceOnRings(*G, cayley, g);
    return finish(control, std::move(picture), std::move(g));
}

}  // namespace zyk
