/*
 * Computes the subgroup lattice of a group on a worker and shows it as a table beside a drawn
 * picture. SetGroup drops the old run, empties the display and requests a new one; computeLattice
 * builds the answer, and finished stores it and refreshes both pages. The table's selection is the
 * one place that holds the chosen class: clicks in the picture select a row, and the selection
 * handler passes the choice on to the picture, the button and the listeners. Classes count from 1,
 * while picture nodes and vector indexes count from 0. Exports read the stored answer, so they do
 * nothing or return a message until there is one.
 */
#include "latticewin/latticewindow.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "graphview/graphview.h"
#include "lattice/latticegraph.h"
#include "latticewin/latticemodel.h"
#include "platform/qt/clipboardcopy.h"
#include "platform/qt/placement.h"
#include "platform/qt/savefile.h"

namespace {

constexpr int kProgressSteps = 1000;
// Share of the bar for the classes; the rest is for the names and the picture.
constexpr int kLatticeSteps = 900;
// Names fill the 80 steps from 900 to 980. The last 20 cover graph, DOT text and layout together
// and are filled in one jump at the end.
constexpr int kNameSteps = 980;
constexpr double kLeastFitZoom = 0.75;

// Works from the request and the job control alone and touches no widget, since it runs off the
// window's thread. It returns nullopt only for a cancel; a lattice cut short by a limit is still a
// full answer, with its stop reason inside, and so is one whose layout failed.
std::optional<LatticeAnswer> computeLattice(const LatticeRequest &request, JobControl &control) {
    const zyk::BaseGroup *G = request.G.get();
    const auto &namer = request.namer;
    const zyk::LatticeLimits &limits = request.limits;
    control.SetRange(0, kProgressSteps);
    int shown = 0;
    // Forwards a value only when it exceeds the highest one so far, which also saves the repeated
    // updates when many callbacks round to the same step.
    auto show = [&](int value) {
        if (value <= shown) return;
        shown = value;
        control.SetValue(value);
    };
    LatticeAnswer answer;
    zyk::NamedLattice &out = answer.named;
    out.lattice =
        zyk::ComputeSubgroupLattice(*G, limits, zyk::Progress(control.Stop(), [&](int64_t done, int64_t total) {
            // The share can shrink as classes are found; the bar never goes back.
            const double share = static_cast<double>(done) / static_cast<double>(std::max<int64_t>(1, total));
            // With 30 of 40 classes searched this shows 675. If the next call reports 31 of 62,
            // the result 450 is below that and show ignores it.
            show(static_cast<int>(kLatticeSteps * std::min(1.0, share)));
        }));
    // A cancelled search still returns a lattice object, with an incomplete list. Leaving here
    // keeps it from being named, drawn and shown as a result.
    if (control.Canceled()) return std::nullopt;
    if (namer) {
        const auto &classes = out.lattice.classes;
        out.names.reserve(classes.size());
        for (size_t i = 0; i < classes.size(); ++i) {
            if (control.Canceled()) return std::nullopt;
            out.names.push_back(namer(*G, classes[i].members));
            // Multiplying before dividing keeps the integer fraction: after the second of 4 names
            // this is 900 + 80 * 2 / 4 = 940. An empty list never enters the loop, so the division
            // cannot meet a zero.
            show(kLatticeSteps + static_cast<int>((kNameSteps - kLatticeSteps) * (i + 1) / classes.size()));
        }
    }
    if (control.Canceled()) return std::nullopt;
    // Graph and DOT text are made for a lattice of any size, so the .dot export also works where
    // no picture is drawn. Only the layout below is bound to kMaxDrawnClasses.
    answer.graph = zyk::LatticeGraph(out);
    answer.dot = zyk::graph::ToDot(answer.graph);
    if (out.lattice.classes.size() <= zyk::kMaxDrawnClasses) {
        if (control.Canceled()) return std::nullopt;
        answer.layout = zyk::graph::ComputeLayout(answer.graph, control.Stop());
        // A failed layout leaves drawn false but keeps the answer: the table stays usable, and
        // showPicture reports layout.error.
        answer.drawn = answer.layout.ok();
    }
    show(kProgressSteps);
    return answer;
}

}  // namespace

LatticeWindow::LatticeWindow(QWidget *parent) : QWidget(parent, kFeatureWindow), job_(this, &computeLattice) {
    setWindowTitle(QStringLiteral("Untergruppen von G"));
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_ = new QLabel(this);
    message_->setWordWrap(true);
    message_->hide();
    progressRow_ = new ProgressRow(QString(), this);
    progressRow_->SetDelay(0);
    progressRow_->Follow(job_);
    onlyNormal_ = new QCheckBox(QStringLiteral("Nur Normalteiler"), this);

    model_ = new LatticeTableModel(this);
    view_ = new QTableView(this);
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setStretchLastSection(true);

    latticePage_ = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(latticePage_);
    latticeNote_ = new QLabel(latticePage_);
    latticeNote_->setAlignment(Qt::AlignCenter);
    latticeNote_->setWordWrap(true);
    pageLayout->addWidget(latticeNote_);
    graphView_ = new zyk::GraphView(latticePage_);
    graphView_->setObjectName(QStringLiteral("LatticeView"));
    pageLayout->addWidget(graphView_, 1);
    pictureButtons_ = new QWidget(latticePage_);
    auto *pictureRow = new QHBoxLayout(pictureButtons_);
    pictureRow->setContentsMargins(0, 0, 0, 0);
    auto *png = new QPushButton(QStringLiteral("Als PNG speichern \u2026"), pictureButtons_);
    auto *svg = new QPushButton(QStringLiteral("Als SVG speichern \u2026"), pictureButtons_);
    auto *dot = new QPushButton(QStringLiteral("F\u00fcr Graphviz speichern \u2026"), pictureButtons_);
    auto *legend = new QLabel(QStringLiteral("Kasten: Normalteiler. Klick w\u00e4hlt die Klasse, Doppelklick "
                                             "\u00fcbernimmt sie als UG, Strg+Rad zoomt."),
                              pictureButtons_);
    legend->setWordWrap(true);
    pictureRow->addWidget(legend, 1);
    pictureRow->addWidget(png);
    pictureRow->addWidget(svg);
    pictureRow->addWidget(dot);
    pageLayout->addWidget(pictureButtons_);
    connect(png, &QPushButton::clicked, graphView_, &zyk::GraphView::askSavePng);
    connect(svg, &QPushButton::clicked, graphView_, &zyk::GraphView::askSaveSvg);
    connect(dot, &QPushButton::clicked, this, &LatticeWindow::SaveDotAs);
    connect(graphView_, &zyk::GraphView::nodeClicked, this, &LatticeWindow::nodeClicked);
    // Node 0 is class 1, hence the shift by one.
    connect(graphView_, &zyk::GraphView::nodeDoubleClicked, this, [this](int node) { TakeClass(node + 1); });

    tabs_ = new QTabWidget(this);
    tabs_->addTab(view_, QStringLiteral("&Tabelle"));
    tabs_->addTab(latticePage_, QStringLiteral("&Verband"));

    take_ = new QPushButton(QStringLiteral("Als UG \u00fcbernehmen"), this);
    take_->setEnabled(false);
    auto *copyText = new QPushButton(QStringLiteral("Als Text kopieren"), this);
    auto *copyLatex = new QPushButton(QStringLiteral("Als LaTeX kopieren"), this);
    auto *save = new QPushButton(QStringLiteral("Speichern \u2026"), this);
    // These three are switched together by showLattice, depending on whether there is a result.
    // take_ stays out of the list because it follows the selection.
    exports_ = {copyText, copyLatex, save};

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(take_);
    buttons->addStretch(1);
    buttons->addWidget(copyText);
    buttons->addWidget(copyLatex);
    buttons->addWidget(save);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(message_);
    layout->addWidget(progressRow_);
    layout->addWidget(onlyNormal_);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);

    // A picture set while its page was hidden is still waiting for its zoom; opening the page is
    // the moment to do it.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (tabs_->widget(index) == latticePage_ && fitPending_) fitPicture();
    });
    connect(onlyNormal_, &QCheckBox::toggled, this, [this](bool on) {
        // Read the class before the filter changes: the model reset drops the selection, and the
        // row would mean another class afterwards. If the filter leaves classes {1, 4, 9}, class 4
        // moves from row 3 to row 1, and ChooseClass finds it there by its number.
        const int chosen = SelectedClass();
        model_->SetOnlyNormal(on);
        ChooseClass(chosen);
    });
    // Connect only after setModel, which gives the view a new selection model; a connection made
    // to an earlier one would never fire for this table.
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const int chosen = SelectedClass();
        take_->setEnabled(chosen > 0);
        if (answer_ && answer_->drawn) {
            // No selection gives chosen = 0 and so passes node -1 here, with an empty highlight
            // list below.
            graphView_->setSelected(chosen - 1);
            graphView_->setHighlighted(chosen > 0 ? QList<int>{chosen - 1} : QList<int>{});
            if (chosen > 0) graphView_->ensureVisible(chosen - 1);
        }
        // Restoring the selection after a filter change also comes through here, so listeners can
        // hear the same number twice in a row.
        if (chosen > 0) emit classChosen(chosen);
    });
    // The row must be translated by the model, as the filter makes rows and class numbers differ.
    connect(view_, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { TakeClass(model_->ClassAt(index.row())); });
    connect(take_, &QPushButton::clicked, this, [this] { TakeClass(SelectedClass()); });
    connect(copyText, &QPushButton::clicked, this, &LatticeWindow::CopyText);
    connect(copyLatex, &QPushButton::clicked, this, &LatticeWindow::CopyLatex);
    connect(save, &QPushButton::clicked, this, &LatticeWindow::SaveAs);
    // An answer and a stop both end in finished, so computationFinished is emitted either way.
    job_.OnAnswer([this](auto answer) { finished(std::move(answer.result)); });
    job_.OnStop([this] { finished(std::nullopt); });

    resize(720, 560);
    // Gives the empty window its texts and disabled buttons by the same path as a later change to
    // no group.
    SetGroup(nullptr);
}

// A worker still running owns its G and finishes alone.
LatticeWindow::~LatticeWindow() = default;

void LatticeWindow::SetGroup(std::shared_ptr<const zyk::BaseGroup> G) {
    // The old worker holds its own reference to its group and stops within
    // moments; its answer is dropped.
    job_.Drop();
    group_ = std::move(G);
    // Clear both before showLattice, which reads them: the table and picture of the old group must
    // not stand under the new one while it is computed.
    result_.reset();
    answer_.reset();
    showLattice();
    message_->hide();
    if (!group_ || !group_->Exists()) {
        summary_->setText(QStringLiteral("Es gibt noch keine Gruppe G."));
        return;
    }
    summary_->setText(QStringLiteral("Die Untergruppen von G werden bestimmt \u2026"));
    // The request holds its own copies of the namer and the limits and shares ownership of the
    // group. Later calls of SetNamer or SetLimits therefore do not reach a worker that is already
    // running.
    job_.Request(std::make_shared<const LatticeRequest>(LatticeRequest{group_, namer_, limits_}));
}

void LatticeWindow::Cancel() { job_.Cancel(); }

// The end of the run for the request of now, with or without a result.
void LatticeWindow::finished(std::optional<LatticeAnswer> answer) {
    // result_ and answer_ are still null from SetGroup here, so showLattice below presents an
    // empty table.
    if (!answer) {
        summary_->setText(QStringLiteral("Die Berechnung wurde abgebrochen."));
    } else {
        answer_ = std::make_shared<const LatticeAnswer>(std::move(*answer));
        // This shared pointer points at the named part but owns the whole answer. The table model
        // can thus hold the lattice without a copy, and the answer lives as long as any holder of
        // either pointer.
        result_ = std::shared_ptr<const zyk::NamedLattice>(answer_, &answer_->named);
        summary_->setText(QString::fromStdString(zyk::LatticeSummaryText(result_->lattice)));
        const QString why = QString::fromStdString(zyk::LatticeStopText(result_->lattice, limits_));
        message_->setText(why);
        message_->setVisible(!why.isEmpty());
    }
    showLattice();
    emit computationFinished();
}

void LatticeWindow::showLattice() {
    model_->SetLattice(result_);
    // The model reset clears the selection without a selectionChanged signal, so the handler that
    // normally updates this button does not run.
    take_->setEnabled(false);
    for (QPushButton *button : exports_) button->setEnabled(result_ != nullptr);
    view_->resizeColumnsToContents();
    showPicture();
}

void LatticeWindow::showPicture() {
    const bool drawn = answer_ && answer_->drawn;
    // The order of the tests matters. The null test comes first because the next branch
    // dereferences result_. The size test precedes the test of drawn because a lattice over the
    // limit is not drawn either and would otherwise be reported as a Graphviz failure.
    if (!result_)
        latticeNote_->setText(job_.Running() ? QStringLiteral("Der Verband wird gezeichnet, sobald die Untergruppen "
                                                              "bestimmt sind.")
                                             : QString());
    else if (result_->lattice.classes.size() > zyk::kMaxDrawnClasses)
        latticeNote_->setText(QStringLiteral("Der Verband hat %1 Klassen; ein Bild wird nur bis zu %2 Klassen "
                                             "gezeichnet. Die Tabelle zeigt alle Klassen.")
                                  .arg(result_->lattice.classes.size())
                                  .arg(zyk::kMaxDrawnClasses));
    else if (!drawn)
        latticeNote_->setText(QStringLiteral("Graphviz konnte den Verband nicht anordnen: %1")
                                  .arg(QString::fromStdString(answer_ ? answer_->layout.error : std::string())));
    else
        latticeNote_->clear();
    latticeNote_->setHidden(drawn);
    graphView_->setVisible(drawn);
    pictureButtons_->setVisible(drawn);
    if (!drawn) {
        // Replaces the old picture as well as hiding it, so the view does not keep a lattice that
        // no longer matches the table.
        graphView_->setPicture({});
        return;
    }
    zyk::GraphPicture picture;
    picture.graph = answer_->graph;
    picture.layout = answer_->layout;
    picture.title = QStringLiteral("Untergruppenverband");
    const size_t count = result_->lattice.classes.size();
    // Tips and fills are matched to nodes by position, so both lists get exactly one entry per
    // class, in class order. Normal classes are pale blue, the others white.
    for (size_t i = 0; i < count; ++i) {
        picture.toolTips.append(QString::fromStdString(zyk::LatticeNodeTip(*result_, i)));
        picture.nodeFills.append(result_->lattice.classes[i].normal ? QColor(0xe8, 0xf0, 0xff) : QColor(Qt::white));
    }
    graphView_->setPicture(std::move(picture));
    // Small lattices show at their own size, large ones as a whole.
    graphView_->setZoom(1.0);
    fitPending_ = true;
    // If the view is hidden now, fitPending_ stays set and the tab handler starts the fit when the
    // page is opened.
    if (graphView_->isVisible()) fitPicture();
}

void LatticeWindow::fitPicture() {
    // The page gets its size only once shown; fit after that.
    QTimer::singleShot(0, graphView_, [this] {
        // Things may have changed since the timer was set. An earlier queued call may have done
        // the fit already, or the page may have been left again; in that case the flag stays set
        // for the next visit.
        if (!fitPending_ || !graphView_->isVisible()) return;
        fitPending_ = false;
        graphView_->zoomToFit(1.0);
        // Below this the labels cannot be read; the picture scrolls instead,
        // from its top, where G stands (the classes go up by order).
        if (graphView_->zoom() < kLeastFitZoom) {
            // A large lattice that would fit at zoom 0.4 is raised to 0.75. The last node is the
            // class of highest order listed, for example index 59 of 60.
            graphView_->setZoom(kLeastFitZoom);
            graphView_->verticalScrollBar()->setValue(0);
            graphView_->ensureVisible(static_cast<int>(graphView_->picture().layout.nodes.size()) - 1);
        }
    });
}

// isHidden asks for an explicit hide, not for what is on screen, so the note can be read even
// while the table page is in front.
QString LatticeWindow::LatticeNoteText() const { return latticeNote_->isHidden() ? QString() : latticeNote_->text(); }

void LatticeWindow::nodeClicked(int node) {
    const int number = node + 1;
    // A class hidden by the filter shows once the filter is off.
    if (model_->RowOf(number) < 0 && onlyNormal_->isChecked()) onlyNormal_->setChecked(false);
    // Unchecking the box runs its toggled handler at once, so the rows are already refilled and
    // the class can be found.
    ChooseClass(number);
}

// Needs an answer but no drawn picture.
QString LatticeWindow::LatticeDotText() const { return answer_ ? QString::fromStdString(answer_->dot) : QString(); }

QString LatticeWindow::SummaryText() const { return summary_->text(); }

QString LatticeWindow::MessageText() const { return message_->isHidden() ? QString() : message_->text(); }

QString LatticeWindow::TableText(zyk::LatticeTableFormat format) const {
    return result_ ? QString::fromStdString(zyk::LatticeTableText(*result_, format, onlyNormal_->isChecked()))
                   : QString();
}

int LatticeWindow::SelectedClass() const {
    const QModelIndexList rows = view_->selectionModel()->selectedRows();
    return rows.isEmpty() ? 0 : model_->ClassAt(rows.front().row());
}

// Selecting the row triggers the selection handler, which updates the picture and emits
// classChosen, so callers need not do either. A number without a row, such as 0 or a class hidden
// by the filter, clears the selection instead.
void LatticeWindow::ChooseClass(int number) {
    const int row = model_->RowOf(number);
    if (row < 0) {
        view_->clearSelection();
        return;
    }
    view_->selectRow(row);
    view_->scrollTo(model_->index(row, 0));
}

void LatticeWindow::TakeClass(int number) {
    // Also catches the 0 that SelectedClass and ClassAt give for no class. Valid numbers run from
    // 1 to the size of the list, so class 3 reads classes[2].
    if (!result_ || number < 1 || number > static_cast<int>(result_->lattice.classes.size())) return;
    emit takeSubgroup(result_->lattice.classes[static_cast<size_t>(number - 1)].generators);
}

void LatticeWindow::CopyText() {
    if (result_) CopyToClipboard(TableText(zyk::LatticeTableFormat::Tabs), QStringLiteral("Untergruppen-Tabelle"));
}

void LatticeWindow::CopyLatex() {
    if (result_)
        CopyToClipboard(TableText(zyk::LatticeTableFormat::Latex), QStringLiteral("Untergruppen-Tabelle als LaTeX"));
}

// The table formats follow the filter through TableText, while .dot holds the whole lattice. The
// text formats meet at SaveText below; the two image formats are written by the view and return
// early.
QString LatticeWindow::SaveTo(const QString &path) const {
    if (!result_) return QStringLiteral("Es gibt noch keine Liste der Untergruppen zum Speichern.");
    const QString suffix = FileSuffix(path);
    QString text;
    if (suffix == QLatin1String("txt"))
        text = TableText(zyk::LatticeTableFormat::Tabs);
    else if (suffix == QLatin1String("csv"))
        text = TableText(zyk::LatticeTableFormat::Csv);
    else if (suffix == QLatin1String("tex"))
        text = TableText(zyk::LatticeTableFormat::Latex);
    else if (suffix == QLatin1String("dot"))
        text = LatticeDotText();
    else if (suffix == QLatin1String("png") || suffix == QLatin1String("svg")) {
        // An image needs a finished layout, so a lattice too large to draw ends here with a
        // message although its .dot export works.
        if (!answer_ || !answer_->drawn) return QStringLiteral("Es gibt kein Bild des Verbands zum Speichern.");
        return suffix == QLatin1String("png") ? graphView_->writePng(path) : graphView_->writeSvg(path);
    } else
        return QStringLiteral(
                   "Die Datei\n%1\nwurde nicht gespeichert: Die Untergruppen k\u00f6nnen nur als .txt, .csv, .tex, "
                   ".dot, .png oder .svg gespeichert werden.")
            .arg(QDir::toNativeSeparators(path));
    return SaveText(path, text);
}

void LatticeWindow::SaveAs() {
    if (!result_) return;
    static const QString filters = QStringLiteral(
        "Tabelle als Text (*.txt);;Tabelle als CSV (*.csv);;Tabelle als LaTeX (*.tex);;Verband f\u00fcr Graphviz "
        "(*.dot)");
    const QString path = AskSavePath(this, QStringLiteral("Untergruppen speichern unter"),
                                     QDir::home().filePath(QStringLiteral("Untergruppen.txt")), filters);
    if (path.isEmpty()) return;
    // The format follows from the suffix of the returned path alone. A .png or .svg path is
    // accepted too, although the filters do not list them.
    const QString message = SaveTo(path);
    if (!message.isEmpty()) QMessageBox::warning(this, QStringLiteral("Zyklomat"), message);
}

void LatticeWindow::SaveDotAs() {
    if (!result_) return;
    const QString path = AskSavePath(this, QStringLiteral("Verband speichern unter"),
                                     QDir::home().filePath(QStringLiteral("Untergruppenverband.dot")),
                                     QStringLiteral("Verband f\u00fcr Graphviz (*.dot)"));
    if (path.isEmpty()) return;
    const QString message = SaveTo(path);
    if (!message.isEmpty()) QMessageBox::warning(this, QStringLiteral("Zyklomat"), message);
}
