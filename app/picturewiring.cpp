/*
 * Opens and refreshes three picture windows for the main window's group G and subgroup UG. Each
 * window is made on first opening and then reused; changes of G or UG arrive as signals of the
 * form. The graphs are handed G directly, while the coset table is computed by a worker from its
 * own copies and comes back through a future watcher on the window's thread. building_ is non-null
 * only while a build that still counts is pending.
 */
#include "app/picturewiring.h"

#include <QAction>
#include <QProgressDialog>
#include <QPromise>
#include <QScreen>
#include <QtConcurrent/QtConcurrentRun>

#include "app/elementlistview.h"
#include "app/tform1.h"
#include "pictures/cosettable.h"
#include "picturewin/picturewindow.h"
#include "platform/qt/placement.h"
#include "tablewin/tableblock.h"
#include "tablewin/tform2.h"

PictureWiring::PictureWiring(TForm1 &form) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("PictureWiring"));
    form.AddMenuAction(MainMenu::Struktur, QStringLiteral("Tafel von G nach Nebenklassen …"), "actionNebenklassenTafel",
                       [this] { OpenCosetTable(); });
    form.AddMenuAction(MainMenu::Struktur, QStringLiteral("Zyklengraph von G …"), "actionZyklengraph",
                       [this] { OpenCycleGraph(); });
    form.AddMenuAction(MainMenu::Struktur, QStringLiteral("Cayley-Graph von G …"), "actionCayleyGraph",
                       [this] { OpenCayleyGraph(); });
    connect(&form, &TForm1::groupChanged, this, [this] { followGroup(); });
    connect(&form, &TForm1::subgroupChanged, this, [this] {
        if (cosetWindow_) refreshCosetTable();
    });
    // Looked up once, so PaintBox1 must exist before WirePictures runs; otherwise a choice in the
    // list marks nothing in the graphs. wireGraph connects the other way.
    if (auto *list = form.findChild<ElementListView *>(QStringLiteral("PaintBox1"))) {
        connect(list, &ElementListView::elementChosen, this, [this](int element) {
            for (zyk::PictureWindow *w : {cycleWindow_.data(), cayleyWindow_.data()})
                if (w) w->markElement(element);
        });
    }
}

PictureWiring::~PictureWiring() {
    // cancel only sets a flag. The worker looks at it after ordering the cosets and again in the
    // row callback, so the wait may last until the next look.
    if (building_) {
        building_->cancel();
        building_->waitForFinished();
    }
    // The window goes with the main window, after the table it points at.
    if (cosetWindow_) cosetWindow_->ClearTable();
}

PictureWiring *PictureWiring::Of(const TForm1 &form) {
    return form.findChild<PictureWiring *>(QStringLiteral("PictureWiring"), Qt::FindDirectChildrenOnly);
}

TForm2 *PictureWiring::CosetTableWindow() const { return cosetWindow_; }
zyk::PictureWindow *PictureWiring::CycleGraphWindow() const { return cycleWindow_; }
zyk::PictureWindow *PictureWiring::CayleyGraphWindow() const { return cayleyWindow_; }
QWidget *PictureWiring::Latest() const { return latest_; }

void PictureWiring::raise(QWidget *window) {
    latest_ = window;
    window->show();
    window->raise();
    window->activateWindow();
}

void PictureWiring::OpenCosetTable() {
    if (!cosetWindow_) {
        cosetWindow_ = new TForm2(&form_);
        cosetWindow_->setObjectName(QStringLiteral("CosetTableWindow"));
        cosetWindow_->setModal(false);
        cosetWindow_->setWindowTitle(QStringLiteral("Tafel von G nach Nebenklassen"));
        // The colours are what this table is for.
        cosetWindow_->Block()->SetColors(true);
    }
    refreshCosetTable();
    raise(cosetWindow_);
}

namespace {

std::shared_ptr<const zyk::OperationTable> noteOnly(std::string note) {
    auto table = std::make_shared<zyk::OperationTable>();
    table->kind = zyk::OperationTable::Kind::Cosets;
    table->note = std::move(note);
    return table;
}

}  // namespace

// Needs cosetWindow_. SetTable receives a bare reference, so table_ has to keep the table alive
// until the next call.
void PictureWiring::showCosetTable(std::shared_ptr<const zyk::OperationTable> table) {
    // The window lets go of the old table before it goes.
    cosetWindow_->SetTable(*table);
    table_ = std::move(table);
}

// Returns without waiting: the old worker may run on, as it holds its own G and elements. Cutting
// the watcher's connections to this object keeps a late finish from showing a stale table.
void PictureWiring::stopBuilding() {
    if (!building_) return;
    // A stale build finishes on its own and is dropped with its watcher.
    building_->disconnect(this);
    building_->cancel();
    connect(building_, &QFutureWatcherBase::finished, building_, &QObject::deleteLater);
    building_ = nullptr;
    // deleteLater, because the call can come from this dialog's own canceled signal.
    if (progress_) progress_->deleteLater();
}

// 5040 rows of 5040 cells take a moment: built in a worker, with a bar and
// "Abbrechen" when it lasts, while the main window stays usable.
void PictureWiring::refreshCosetTable() {
    stopBuilding();
    order_.reset();
    const auto &UG = form_.Workspace().UG;
    if (!UG || !UG->G || !UG->G->Exists()) {
        showCosetTable(
            noteOnly("Noch keine Untergruppe UG: bitte zuerst mit Teil-Aufgabe 3 eine erzeugen, dann steht "
                     "hier die Tafel von G nach ihren Nebenklassen."));
        return;
    }
    showCosetTable(noteOnly("Die Tafel von G nach den Nebenklassen von UG wird berechnet …"));
    building_ = new QFutureWatcher<CosetTableBuild>(this);
    progress_ = new QProgressDialog(QStringLiteral("Die Tafel von G wird nach den Nebenklassen von UG geordnet …"),
                                    QStringLiteral("Abbrechen"), 0, UG->G->OrdG, cosetWindow_);
    progress_->setWindowTitle(QStringLiteral("Tafel von G nach Nebenklassen"));
    progress_->setWindowModality(Qt::NonModal);
    progress_->setMinimumDuration(150);
    // Reaching the maximum must not hide or reset the dialog; it goes when the build finishes or
    // is stopped.
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    connect(progress_, &QProgressDialog::canceled, this, [this] {
        stopBuilding();
        showCosetTable(noteOnly("Abgebrochen: die Tafel von G nach Nebenklassen wurde nicht berechnet."));
    });
    connect(building_, &QFutureWatcherBase::progressValueChanged, progress_, &QProgressDialog::setValue);
    connect(building_, &QFutureWatcherBase::finished, this, [this] {
        QFutureWatcher<CosetTableBuild> *done = building_;
        building_ = nullptr;
        if (progress_) progress_->deleteLater();
        done->deleteLater();
        // The worker returns without a result when cancelled; result() may be called only when
        // there is one.
        if (done->isCanceled() || done->future().resultCount() == 0) return;
        CosetTableBuild built = done->result();
        order_ = std::move(built.order);
        showCosetTable(std::move(built.table));
    });
    // Set after the connections, so that no signal of a quick build is missed. The arguments are
    // copied for the worker, and the shared pointer keeps G alive even if the form moves on to
    // another group.
    building_->setFuture(QtConcurrent::run(
        [](QPromise<CosetTableBuild> &promise, std::shared_ptr<const zyk::BaseGroup> G, std::vector<int32_t> elements) {
            // elements has one entry more than UG has elements: 7 entries give OrdUG 6.
            const auto OrdUG = static_cast<int32_t>(elements.size()) - 1;
            CosetTableBuild built;
            built.order = zyk::OrderByCosets(*G, elements, OrdUG);
            if (promise.isCanceled()) return;
            auto table =
                std::make_shared<zyk::OperationTable>(zyk::BuildCosetTable(*G, built.order, [&promise](int32_t rows) {
                    // Reporting only multiples of 64 keeps the signals few: with 5040 rows the
                    // last value sent is 4992 at most. Returning false asks the build to stop; the
                    // check below then drops the incomplete table.
                    if (rows % 64 == 0) promise.setProgressValue(rows);
                    return !promise.isCanceled();
                }));
            if (promise.isCanceled()) return;
            built.table = std::move(table);
            promise.addResult(std::move(built));
        },
        UG->G, UG->elements));
}

// The size is only ever reduced: with 1366 x 728 free and a frame of 16 x 39, a window of 1400 x
// 600 becomes 1350 x 600.
void PictureWiring::wireGraph(zyk::PictureWindow *window) {
    // On a small or strongly scaled screen the window gives up size, not reach.
    if (const QScreen *screen = form_.screen())
        window->resize(window->size().boundedTo(screen->availableGeometry().size() - FrameExtra(window)));
    auto *list = form_.findChild<ElementListView *>(QStringLiteral("PaintBox1"));
    if (list) connect(window, &zyk::PictureWindow::elementChosen, list, &ElementListView::markElement);
}

void PictureWiring::OpenCycleGraph() {
    if (!cycleWindow_) {
        cycleWindow_ = zyk::NewCycleGraphWindow(&form_);
        cycleWindow_->setObjectName(QStringLiteral("CycleGraphWindow"));
        wireGraph(cycleWindow_);
    }
    // Needed at every opening, since followGroup passes over a hidden window.
    cycleWindow_->setGroup(form_.Workspace().G);
    raise(cycleWindow_);
}

void PictureWiring::OpenCayleyGraph() {
    if (!cayleyWindow_) {
        cayleyWindow_ = zyk::NewCayleyGraphWindow(&form_);
        cayleyWindow_->setObjectName(QStringLiteral("CayleyGraphWindow"));
        wireGraph(cayleyWindow_);
    }
    cayleyWindow_->setGroup(form_.Workspace().G);
    raise(cayleyWindow_);
}

// Hidden graphs are left alone until they are opened again; the coset table is rebuilt even when
// hidden, once its window exists.
void PictureWiring::followGroup() {
    const auto G = form_.Workspace().G;
    for (zyk::PictureWindow *w : {cycleWindow_.data(), cayleyWindow_.data()})
        if (w && w->isVisible()) w->setGroup(G);
    if (cosetWindow_) refreshCosetTable();
}

void WirePictures(TForm1 &form) { new PictureWiring(form); }
