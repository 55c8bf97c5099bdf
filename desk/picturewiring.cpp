/*
 * Wires three picture windows to the form: the coset table, the cycle graph and the Cayley graph,
 * each made on first use. The two graphs are simply given G, whereas the coset table is built in a
 * job from a copy of UG and arrives through the answer handler. Until then the table window shows
 * a note in its place. Element choices run both ways between the form's element list and the
 * graphs.
 */
#include "desk/picturewiring.h"

#include <QAction>
#include <QProgressDialog>
#include <QScreen>

#include "app/elementlistview.h"
#include "app/tform1.h"
#include "pictures/cosettable.h"
#include "picturewin/picturewindow.h"
#include "platform/qt/jobprogress.h"
#include "platform/qt/placement.h"
#include "tablewin/tform2.h"

PictureWiring::PictureWiring(TForm1 &form) : form_(form), building_(nullptr, &PictureWiring::build, this) {
    form.AddMenuAction(MainMenu::Struktur, QStringLiteral("Tafel von G nach Nebenklassen …"), "actionNebenklassenTafel",
                       [this] { OpenCosetTable(); });
    form.AddMenuAction(MainMenu::Struktur, QStringLiteral("Zyklengraph von G …"), "actionZyklengraph",
                       [this] { OpenCycleGraph(); });
    form.AddMenuAction(MainMenu::Struktur, QStringLiteral("Cayley-Graph von G …"), "actionCayleyGraph",
                       [this] { OpenCayleyGraph(); });
    connect(&form, &TForm1::groupChanged, this, [this] { followGroup(); });
    // Refreshed even when the window is hidden, as long as it has been made.
    connect(&form, &TForm1::subgroupChanged, this, [this] {
        if (cosetWindow_) refreshCosetTable();
    });
    // Marks the chosen element in both graphs; a graph that was never opened is null and skipped.
    // The way back is set up in wireGraph.
    connect(form.ElementList(), &ElementListView::elementChosen, this, [this](int element) {
        for (zyk::PictureWindow *w : {cycleWindow_.data(), cayleyWindow_.data()})
            if (w) w->markElement(element);
    });
    // Only the build for the UG of now is ever delivered: a new UG drops the old one.
    building_.OnAnswer([this](auto answer) {
        // The window may be gone by the time the answer arrives, and showCosetTable uses it
        // without a check.
        if (!cosetWindow_) return;
        order_ = std::move(answer.result.order);
        showCosetTable(std::move(answer.result.table));
    });
}

// A build still running finishes alone; it owns its G.
PictureWiring::~PictureWiring() = default;

TForm2 *PictureWiring::CosetTableWindow() const { return cosetWindow_; }
zyk::PictureWindow *PictureWiring::CycleGraphWindow() const { return cycleWindow_; }
zyk::PictureWindow *PictureWiring::CayleyGraphWindow() const { return cayleyWindow_; }
QWidget *PictureWiring::Latest() const { return latest_; }

// Every way of opening a picture window ends here, so latest_ is the one opened last.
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
        cosetWindow_->SetColors(true);
        jobpolicy::CancelOnClose(cosetWindow_, &building_);
    }
    // Runs on each opening, so the table is ordered anew for the UG of now.
    refreshCosetTable();
    raise(cosetWindow_);
}

namespace {

// A table that carries only a text. It lets the window show a message by the same path as a real
// table.
std::shared_ptr<const zyk::OperationTable> noteOnly(std::string note) {
    auto table = std::make_shared<zyk::OperationTable>();
    table->kind = zyk::OperationTable::Kind::Cosets;
    table->note = std::move(note);
    return table;
}

}  // namespace

void PictureWiring::showCosetTable(std::shared_ptr<const zyk::OperationTable> table) {
    cosetWindow_->SetTable(std::move(table));
}

// 5040 rows of 5040 cells take a moment: built in a job, with a bar and
// "Abbrechen" when it lasts, while the main window stays usable.
void PictureWiring::refreshCosetTable() {
    // The old build is stopped and its order dropped before anything else, so order_ stays empty
    // until the answer with the matching table sets it.
    building_.Cancel();
    order_.reset();
    const auto &UG = form_.Workspace().UG;
    // UG can be missing, be without a group, or have a group that does not exist; all three lead
    // to the same hint.
    if (!UG || !UG->G || !UG->G->Exists()) {
        showCosetTable(
            noteOnly("Noch keine Untergruppe UG: bitte zuerst mit Teil-Aufgabe 3 eine erzeugen, dann steht "
                     "hier die Tafel von G nach ihren Nebenklassen."));
        return;
    }
    // Stands in the window until the answer replaces it, or the note on cancelling does.
    showCosetTable(noteOnly("Die Tafel von G nach den Nebenklassen von UG wird berechnet …"));
    progress_ = ShowJobProgress(building_, cosetWindow_, QStringLiteral("Tafel von G nach Nebenklassen"),
                                QStringLiteral("Die Tafel von G wird nach den Nebenklassen von UG geordnet …"));
    connect(progress_, &QProgressDialog::canceled, this, [this] {
        showCosetTable(noteOnly("Abgebrochen: die Tafel von G nach Nebenklassen wurde nicht berechnet."));
    });
    // A copy, since the form may replace its UG while the job is running.
    building_.Request(std::make_shared<const zyk::MadeSubgroup>(*UG));
}

// Static and fed only by its input, so it uses no members from the job. First the elements of G
// are ordered by cosets, then the table is built in that order. A cancel is checked after each
// step, and an empty result means that neither order nor table is delivered.
std::optional<PictureWiring::CosetTableBuild> PictureWiring::build(const zyk::MadeSubgroup &ug, JobControl &control) {
    const zyk::BaseGroup &G = *ug.G;
    control.SetRange(0, G.OrdG);
    CosetTableBuild made;
    made.order = zyk::OrderByCosets(G, ug.elements, ug.Order());
    if (control.Canceled()) return std::nullopt;
    made.table = std::make_shared<const zyk::OperationTable>(zyk::BuildCosetTable(G, made.order, control.Progress()));
    if (control.Canceled()) return std::nullopt;
    return made;
}

void PictureWiring::wireGraph(zyk::PictureWindow *window) {
    // On a small or strongly scaled screen the window gives up size, not reach.
    if (const QScreen *screen = form_.screen())
        window->resize(window->size().boundedTo(screen->availableGeometry().size() - FrameExtra(window)));
    // An element chosen in the graph is marked in the list of the main form.
    connect(window, &zyk::PictureWindow::elementChosen, form_.ElementList(), &ElementListView::markElement);
}

void PictureWiring::OpenCycleGraph() {
    if (!cycleWindow_) {
        cycleWindow_ = zyk::NewCycleGraphWindow(&form_);
        cycleWindow_->setObjectName(QStringLiteral("CycleGraphWindow"));
        wireGraph(cycleWindow_);
    }
    // Set on every opening, because followGroup passes over hidden graphs and this one may still
    // hold an earlier G.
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

// Visible graphs take the new G at once. The coset table is refreshed whether visible or not, and
// refreshCosetTable reads UG from the workspace, so it shows its hint if there is none.
void PictureWiring::followGroup() {
    const auto G = form_.Workspace().G;
    for (zyk::PictureWindow *w : {cycleWindow_.data(), cayleyWindow_.data()})
        if (w && w->isVisible()) w->setGroup(G);
    if (cosetWindow_) refreshCosetTable();
}
