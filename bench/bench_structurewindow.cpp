// How long opening a window of "Struktur" holds up the main window's event
// loop: the longest time between two turns of the loop, from the menu entry
// until the figures are shown. Reported as the counter max_block_ms.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "app/tform1.h"
#include "desk/desk.h"
#include "desk/picturewiring.h"
#include "desk/structurewiring.h"
#include "structurewin/structurewindow.h"
#include "tablewin/tform2.h"
#include "testkit/groups.h"

namespace {

using namespace zyk;

// Each run triggers open, turns the event loop until shown() and then once
// more for the paint, and closes with done; the longest gap between two
// turns of the loop over all runs is the counter.
void measureBlocking(benchmark::State &state, QAction *open, const std::function<bool()> &shown,
                     const std::function<void()> &done) {
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer turn;
        qint64 longest = 0;
        QTimer ticker;
        ticker.setInterval(0);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longest = std::max(longest, turn.nsecsElapsed());
            turn.restart();
        });
        ticker.start();
        turn.start();
        open->trigger();
        while (!shown()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
        longest = std::max(longest, turn.nsecsElapsed());
        ticker.stop();
        worst = std::max(worst, static_cast<double>(longest) / 1e6);
        done();
    }
    state.counters["max_block_ms"] = worst;
}

void openWindow(benchmark::State &state, const std::shared_ptr<const BaseGroup> &G) {
    Desk desk;
    TForm1 &form = desk.Form();
    form.show();
    form.Workspace().SetGroup(G);
    measureBlocking(
        state, form.findChild<QAction *>(QStringLiteral("actionStruktur")),
        [&desk] {
            StructureWindow *window = desk.Structure().Window();
            return window && !window->IsComputing() && window->Result();
        },
        [&desk] { delete desk.Structure().Window(); });
}

void BM_OpenStructure_S7(benchmark::State &state) {
    openWindow(state, testing::MakeGroup(7, {{{1, 2}}, {{1, 2, 3, 4, 5, 6, 7}}}));
}
void BM_OpenStructure_Commutative5040(benchmark::State &state) {
    openWindow(state, testing::MakeGroup(37, {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
                                              {{17, 18, 19, 20, 21, 22, 23, 24, 25}},
                                              {{26, 27, 28, 29, 30}},
                                              {{31, 32, 33, 34, 35, 36, 37}}}));
}

// G's table of S(7) ordered by the cosets of a subgroup: the 120 elements
// fixing 6 and 7 (not normal) or the 2520 even ones (normal).
void openCosetTable(benchmark::State &state, bool normal) {
    const auto G = testing::MakeGroup(7, {{{1, 2}}, {{1, 2, 3, 4, 5, 6, 7}}});
    MadeSubgroup UG{G, {0}, {}};
    for (int32_t k = 1; k <= G->OrdG; ++k) {
        const auto *p = G->ElemPerm.Row(k);
        int32_t inversions = 0;
        for (int32_t i = 1; i <= 7; ++i)
            for (int32_t j = i + 1; j <= 7; ++j) inversions += p[i] > p[j];
        if (normal ? inversions % 2 == 0 : p[6] == 6 && p[7] == 7) UG.elements.push_back(k);
    }
    Desk desk;
    TForm1 &form = desk.Form();
    form.show();
    form.Workspace().SetGroup(G);
    form.Workspace().SetSubgroup(UG);
    const PictureWiring *wiring = &desk.Pictures();
    measureBlocking(
        state, form.findChild<QAction *>(QStringLiteral("actionNebenklassenTafel")),
        [wiring] { return wiring->CosetTableWindow()->isVisible() && !wiring->IsBuilding(); },
        [wiring] { wiring->CosetTableWindow()->close(); });
}
void BM_OpenCosetTable_S7ByS5(benchmark::State &state) { openCosetTable(state, false); }
void BM_OpenCosetTable_S7ByA7(benchmark::State &state) { openCosetTable(state, true); }

// The structure window's answer to a new UG on S(7), from SetSubgroup
// until the figures are shown; UG alternates between the stabiliser of 6
// and 7 (an S(5)) and the trivial subgroup, so that every run is a new UG.
void BM_StructureNewUG_S7(benchmark::State &state) {
    const auto G = testing::MakeGroup(7, {{{1, 2}}, {{1, 2, 3, 4, 5, 6, 7}}});
    std::vector<int32_t> fix67;
    const std::vector<int32_t> trivial{1};
    for (int32_t k = 1; k <= G->OrdG; ++k) {
        const auto *p = G->ElemPerm.Row(k);
        if (p[6] == 6 && p[7] == 7) fix67.push_back(k);
    }
    StructureWindow window(G);
    while (!window.Result()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        QElapsedTimer clock;
        clock.start();
        window.SetSubgroup(flip ? fix67 : trivial);
        while (window.IsComputing()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
}

BENCHMARK(BM_OpenStructure_S7)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StructureNewUG_S7)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);
BENCHMARK(BM_OpenStructure_Commutative5040)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenCosetTable_S7ByS5)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenCosetTable_S7ByA7)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
