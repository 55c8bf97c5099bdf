/*
 * Shows one picture of a group and steers the worker that computes it. A new group clears the view
 * and either starts the job at once or, when it is large, waits for the button. The job then
 * reports back to the window, which shows the picture, a layout error or the cancelled state. The
 * notice label follows each of these states, and the two functions at the end supply the job and
 * the texts for each kind of picture.
 */
#include "picturewin/picturewindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "picturewin/picturejobs.h"
#include "platform/qt/placement.h"

namespace zyk {

PictureWindow::PictureWindow(const QString &title, const QString &what, const QString &intro, Work work,
                             QWidget *parent)
    : QWidget(parent, kFeatureWindow), what_(what), intro_(intro), job_(this, std::move(work)) {
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    notice_ = new QLabel(this);
    notice_->setWordWrap(true);
    notice_->setTextFormat(Qt::PlainText);
    layout->addWidget(notice_);

    anyway_ = new QPushButton(QStringLiteral("Trotzdem zeichnen"), this);
    anyway_->hide();
    connect(anyway_, &QPushButton::clicked, this, &PictureWindow::drawAnyway);
    auto *anywayRow = new QHBoxLayout;
    anywayRow->addWidget(anyway_);
    anywayRow->addStretch();
    layout->addLayout(anywayRow);

    progressRow_ = new ProgressRow(QString(), this);
    progressRow_->SetDelay(0);  // a layout may take long; say so at once
    progressRow_->Follow(job_);
    layout->addWidget(progressRow_);

    view_ = new GraphView(this);
    layout->addWidget(view_, 1);
    // Nodes count from 0 and elements from 1: a click on node 0 reports element 1.
    connect(view_, &GraphView::nodeClicked, this, [this](int node) { emit elementChosen(node + 1); });
    // The handlers use the child widgets. job_ is the last member declared and so is destroyed
    // first, while those widgets still exist; keep it last.
    job_.OnAnswer([this](auto answer) { finished(std::move(answer.result)); });
    job_.OnStop([this] { stopped(); });
    resize(760, 640);
    // Puts up the notice for a missing group. It uses the label, button, view and job, so it must
    // come after they are set up.
    setGroup(nullptr);
}

// A worker still inside Graphviz finishes on its own; it holds its own G.
PictureWindow::~PictureWindow() = default;

void PictureWindow::setNotice(const QString &text) { notice_->setText(text); }
QString PictureWindow::notice() const { return notice_->text(); }
bool PictureWindow::busy() const { return job_.Running(); }

// Cancels the old job before the group is replaced, then clears the picture. Until the new one
// arrives, marking and saving find no nodes and do nothing.
void PictureWindow::setGroup(std::shared_ptr<const BaseGroup> G) {
    job_.Cancel();
    anyway_->hide();
    group_ = std::move(G);
    view_->setPicture({});
    if (!group_ || !group_->Exists()) {
        setNotice(QStringLiteral("Noch keine Gruppe G: bitte zuerst mit Teil-Aufgabe 1 eine Gruppe eingeben."));
        return;
    }
    // 200 elements still start at once; 201 wait for the button.
    if (group_->OrdG > kReadableElements) {
        setNotice(QStringLiteral("G hat %1 Elemente. Ein %2 mit mehr als %3 Knoten ist kaum noch zu lesen, "
                                 "und ihn anzuordnen kann dauern.")
                      .arg(group_->OrdG)
                      .arg(what_)
                      .arg(kReadableElements));
        // Set again because a cancelled job leaves the button labelled "Zeichnen".
        anyway_->setText(QStringLiteral("Trotzdem zeichnen"));
        anyway_->show();
        return;
    }
    start();
}

void PictureWindow::drawAnyway() {
    // As a public slot this can be called at any time, so it checks the group itself and ignores
    // calls while a job runs. It has no size test, which lets it also restart a cancelled job for
    // a small group.
    if (group_ && group_->Exists() && !busy()) start();
}

void PictureWindow::start() {
    anyway_->hide();
    // The notices put "Der" or "Ein" before what_, so it has to be a masculine German noun.
    setNotice(QStringLiteral("Der %1 wird berechnet und angeordnet …").arg(what_));
    job_.Request(group_);
}

void PictureWindow::cancel() { job_.Cancel(); }

// Offers the button whatever the group's size, as the way to start the same job again.
void PictureWindow::stopped() {
    setNotice(QStringLiteral("Abgebrochen."));
    anyway_->setText(QStringLiteral("Zeichnen"));
    anyway_->show();
}

void PictureWindow::finished(GraphPicture picture) {
    // A failed layout leaves the view untouched and sends no pictureReady.
    if (!picture.layout.ok()) {
        setNotice(QStringLiteral("Der %1 ließ sich nicht anordnen: %2")
                      .arg(what_, QString::fromStdString(picture.layout.error).trimmed()));
        return;
    }
    QString text = intro_;
    if (group_->OrdG > kReadableElements)
        text += QStringLiteral(" Mit %1 Elementen ist das Bild kaum noch zu lesen; Strg+Mausrad vergrößert.")
                    .arg(group_->OrdG);
    setNotice(text);
    view_->setPicture(std::move(picture));
    view_->zoomToFit(2.0);
    // Sent last, so that a receiver already finds the picture in the view and can save it or mark
    // an element.
    emit pictureReady();
}

void PictureWindow::markElement(int element) {
    // A mark requested before the picture is there is dropped, not kept for later.
    if (!group_ || !group_->ValidElement(element) || view_->picture().layout.nodes.empty()) return;
    view_->setHighlighted({element - 1});
    view_->ensureVisible(element - 1);
}

bool PictureWindow::savePicture(const QString &path) const {
    if (view_->picture().layout.nodes.empty()) return false;
    // The case of the ending does not matter, so "g.SVG" gives SVG; a name without an ending gives
    // PNG.
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ? view_->saveSvg(path) : view_->savePng(path);
}

// The window starts without a group and draws nothing until setGroup hands it one. A parent
// deletes it in the usual Qt way; without a parent the caller owns it.
PictureWindow *NewCycleGraphWindow(QWidget *parent) {
    return new PictureWindow(
        QStringLiteral("Zyklengraph von G"), QStringLiteral("Zyklengraph"),
        QStringLiteral("Jeder Kreis durch die 1 ist eine maximale zyklische Untergruppe <g>, durchlaufen als "
                       "g, g², …, 1; Kreise mit gemeinsamen Elementen teilen sich diese Knoten. Die Knoten tragen "
                       "die Elementnummern, der Tooltip zeigt die Zyklenschreibweise."),
        CycleGraphJob, parent);
}

PictureWindow *NewCayleyGraphWindow(QWidget *parent) {
    return new PictureWindow(
        QStringLiteral("Cayley-Graph von G"), QStringLiteral("Cayley-Graph"),
        QStringLiteral("Die Knoten sind die Elemente von G. Für jeden Erzeuger g führt ein Pfeil von x nach x·g "
                       "(erst x, dann g); ein Erzeuger der Ordnung 2 verbindet x und x·g durch eine Linie."),
        CayleyGraphJob, parent);
}

}  // namespace zyk
