#include "app/picturewiring.h"

#include <QAction>

#include "app/elementlistview.h"
#include "app/tform1.h"
#include "pictures/cosettable.h"
#include "picturewin/picturewindow.h"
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
    if (auto *list = form.findChild<ElementListView *>(QStringLiteral("PaintBox1"))) {
        connect(list, &ElementListView::elementChosen, this, [this](int element) {
            for (zyk::PictureWindow *w : {cycleWindow_.data(), cayleyWindow_.data()})
                if (w) w->markElement(element);
        });
    }
}

PictureWiring::~PictureWiring() {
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

void PictureWiring::refreshCosetTable() {
    auto table = std::make_unique<zyk::OperationTable>();
    table->kind = zyk::OperationTable::Kind::Cosets;
    const auto &UG = form_.Workspace().UG;
    if (UG && UG->G && UG->G->Exists()) {
        order_ = zyk::OrderByCosets(*UG->G, UG->elements, UG->Order());
        *table = zyk::BuildCosetTable(*UG->G, *order_);
    } else {
        order_.reset();
        table->note =
            "Noch keine Untergruppe UG: bitte zuerst mit Teil-Aufgabe 3 eine erzeugen, dann steht hier die Tafel von G "
            "nach "
            "ihren Nebenklassen.";
    }
    // The window lets go of the old table before it goes.
    cosetWindow_->SetTable(*table);
    table_ = std::move(table);
}

void PictureWiring::wireGraph(zyk::PictureWindow *window) {
    auto *list = form_.findChild<ElementListView *>(QStringLiteral("PaintBox1"));
    if (list) connect(window, &zyk::PictureWindow::elementChosen, list, &ElementListView::markElement);
}

void PictureWiring::OpenCycleGraph() {
    if (!cycleWindow_) {
        cycleWindow_ = zyk::NewCycleGraphWindow(&form_);
        cycleWindow_->setObjectName(QStringLiteral("CycleGraphWindow"));
        wireGraph(cycleWindow_);
    }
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

void PictureWiring::followGroup() {
    const auto G = form_.Workspace().G;
    for (zyk::PictureWindow *w : {cycleWindow_.data(), cayleyWindow_.data()})
        if (w && w->isVisible()) w->setGroup(G);
    if (cosetWindow_) refreshCosetTable();
}

void WirePictures(TForm1 &form) { new PictureWiring(form); }
