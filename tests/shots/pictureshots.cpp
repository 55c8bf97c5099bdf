// Screenshots of the picture windows for the groups they are judged by, and
// with --compare the graphs once per Graphviz layout, to be looked at:
// pictureshots DIR [--compare]
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include "graphview/graphview.h"
#include "pictures/picturegraphs.h"
#include "picturewin/picturewindow.h"
#include "testkit/groups.h"

using namespace zyk;

namespace {

// Lays out and paints one graph without showing a window. A failed layout is logged and leaves no
// file, so the remaining pictures are still made.
void shoot(const QString &path, graph::Graph g) {
    GraphPicture pic;
    // The layout must be computed before the next line moves g into the picture.
    pic.layout = graph::ComputeLayout(g);
    pic.graph = std::move(g);
    if (!pic.layout.ok()) {
        qWarning("%s: %s", qPrintable(path), pic.layout.error.c_str());
        return;
    }
    GraphView view;
    view.setPicture(pic);
    view.toImage(1.0).save(path);
}

// Takes over w and deletes it at the end. The picture may be finished only after setGroup returns,
// so an event loop waits for pictureReady; after 120000 ms, two minutes, it gives up and the
// window is grabbed in whatever state it has.
void shootWindow(const QString &path, PictureWindow *w, std::shared_ptr<const BaseGroup> G) {
    QEventLoop loop;
    QObject::connect(w, &PictureWindow::pictureReady, &loop, &QEventLoop::quit);
    // With the loop as context object the timer is dropped when the loop is destroyed, so a quick
    // window leaves no late call to it.
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    w->show();
    w->setGroup(std::move(G));
    // A quit that arrives before exec has no effect on it, so a picture already finished inside
    // setGroup must skip the loop; otherwise it would sit there until the timeout.
    if (w->busy()) loop.exec();
    // Events still queued for the window, such as repaints, are handled before the grab.
    QCoreApplication::processEvents();
    w->grab().save(path);
    delete w;
}

}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QDir dir(argc > 1 ? argv[1] : ".");
    struct Named {
        const char *name;
        std::shared_ptr<BaseGroup> G;
    };
    // Used only by the --compare run at the end; the window shots have their own lists.
    const Named groups[] = {{"C12", testing::Cyclic(12)},
                            {"D6", testing::Dihedral(6)},
                            {"Q8", testing::Quaternion()},
                            {"S4", testing::Symmetric(4)},
                            {"A5", testing::Alternating5()},
                            {"C8", testing::Cyclic(8)},
                            {"D5", testing::Dihedral(5)},
                            {"A4", testing::Alternating4()},
                            {"C2xC4", testing::MakeGroup(6, {{{1, 2}}, {{3, 4, 5, 6}}})}};
    const std::pair<const char *, CycleLayout> cycleLayouts[] = {{"petals", CycleLayout::Petals},
                                                                 {"neato", CycleLayout::Neato},
                                                                 {"circo", CycleLayout::Circo},
                                                                 {"fdp", CycleLayout::Fdp}};
    const graph::Engine cayleyEngines[] = {graph::Engine::Neato, graph::Engine::Fdp, graph::Engine::Circo,
                                           graph::Engine::Dot, graph::Engine::Twopi};
    const Named cycleShots[] = {{"C12", testing::Cyclic(12)},    {"D6", testing::Dihedral(6)},
                                {"Q8", testing::Quaternion()},   {"S4", testing::Symmetric(4)},
                                {"A5", testing::Alternating5()}, {"S5", testing::Symmetric(5)}};
    for (const Named &n : cycleShots)
        shootWindow(dir.filePath(QStringLiteral("window-cycle-%1.png").arg(n.name)), NewCycleGraphWindow(), n.G);
    const Named cayleyShots[] = {{"C8", testing::Cyclic(8)},    {"D5", testing::Dihedral(5)},
                                 {"S4", testing::Symmetric(4)}, {"A4", testing::Alternating4()},
                                 {"Q8", testing::Quaternion()}, {"S5", testing::Symmetric(5)}};
    for (const Named &n : cayleyShots)
        shootWindow(dir.filePath(QStringLiteral("window-cayley-%1.png").arg(n.name)), NewCayleyGraphWindow(), n.G);
    if (argc < 3 || QString(argv[2]) != QLatin1String("--compare")) return 0;
    for (const Named &n : groups) {
        // Built once per group, as only the layout differs between the pictures that follow.
        const CycleGraph cycles = BuildCycleGraph(*n.G);
        for (const auto &[lname, how] : cycleLayouts)
            shoot(dir.filePath(QStringLiteral("cycle-%1-%2.png").arg(n.name, lname)),
                  CycleGraphToGraph(*n.G, cycles, how));
        const CayleyGraph cayley = BuildCayleyGraph(*n.G);
        for (graph::Engine e : cayleyEngines)
            shoot(dir.filePath(QStringLiteral("cayley-%1-%2.png").arg(n.name, graph::EngineName(e))),
                  CayleyGraphToGraph(*n.G, cayley, e));
    }
    return 0;
}
