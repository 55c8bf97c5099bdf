/*
 * Computes the structure of G, and of a subgroup UG when one is given, in a background job and
 * lays the figures out as table, lists and labels. SetGroup stores what is wanted in G_ and ug_,
 * and start() requests the job; computeStructure returns a result that finished() keeps in shown_
 * and showResult() spreads over the panes. While a job runs shown_ can lag behind G_ and ug_, so
 * display, copying and saving read the report together with the group stored beside it. A click on
 * a proof or Sylow line sends its generators out through takeSubgroup.
 */
#include "structurewin/structurewindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/qt/clipboardcopy.h"
#include "platform/qt/placement.h"
#include "platform/qt/savefile.h"
#include "structurewin/classtablemodel.h"
#include "structurewin/structuretexts.h"

namespace {

// Longest part of the class equation, in characters, that showResult puts into the label.
constexpr qsizetype kLongEquation = 240;

const QString kFilters = QStringLiteral("CSV-Datei (*.csv);;LaTeX-Datei (*.tex);;Textdatei (*.txt)");
constexpr int kShownInLists = 24;  // element numbers in a line before "…"

// The work of one job. It touches just the request, the control and its own result, no widget or
// window member, so it can run beside the main thread. An empty optional means it was cancelled.
std::optional<StructureResult> computeStructure(const StructureRequest &request, JobControl &control) {
    // One step for G and a second one when a UG was given; a known report still counts as the
    // first step, finished at once.
    control.SetRange(0, request.ug.empty() ? 1 : 2);
    control.SetValue(0);
    const zyk::Progress stop = control.Stop();
    StructureResult result;
    // When just UG has changed, start() passes the finished report of the same G along, and the
    // costly analysis of G is skipped.
    result.report = request.known
                        ? request.known
                        : std::make_shared<const zyk::StructureReport>(zyk::AnalyseStructure(*request.G, stop));
    // Once stopped, an analysis can return early with parts missing, as SylowSubgroups and
    // ComposeSeries do. The check therefore comes after the call, so that such a report is dropped
    // and not shown.
    if (control.Canceled()) return std::nullopt;
    control.SetValue(1);
    if (!request.ug.empty()) {
        result.ug = std::make_shared<const zyk::SubgroupReport>(zyk::AnalyseSubgroup(*request.G, request.ug, stop));
        if (control.Canceled()) return std::nullopt;
        control.SetValue(2);
    }
    // The result carries its own G, so the report and the group its element numbers refer to stay
    // together even if the window has moved on.
    result.G = request.G;
    return result;
}

// Texts that may outgrow their pane (a small screen, a large scale) scroll
// instead of losing their last lines.
QScrollArea *scrolling(QWidget *inside) {
    auto *area = new QScrollArea;
    area->setWidget(inside);
    area->setWidgetResizable(true);
    // The box's own background, as without scrolling.
    inside->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    area->setFrameShape(QFrame::NoFrame);
    // The labels inside wrap their text to the width of the area, so they grow downwards and need
    // just the vertical bar.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

QGroupBox *box(const QString &title, QWidget *inside) {
    auto *group = new QGroupBox(title);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(inside);
    return group;
}

// The generators a clickable line takes into task 3.
constexpr int kGeneratorsRole = Qt::UserRole;

QListWidget *clickableList(const char *name) {
    auto *list = new QListWidget;
    list->setObjectName(QString::fromLatin1(name));
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideNone);
    // A click acts through itemClicked alone; without selection no line stays highlighted as if it
    // were a chosen state.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    return list;
}

QListWidgetItem *clickableItem(const QString &text, const std::vector<int32_t> &generators) {
    auto *item = new QListWidgetItem(text);
    // Without generators the item stores no data, and take() then ignores a click on it. The
    // trivial subgroup has no generators, so its line cannot be taken over either.
    if (!generators.empty()) {
        item->setData(kGeneratorsRole, QVariant::fromValue(QList<int32_t>(generators.begin(), generators.end())));
        item->setToolTip(QStringLiteral("Klick: diese Untergruppe als UG in Aufgabe 3 übernehmen"));
    }
    return item;
}

// Nodes in the order ProofLines gives their lines: each node, then its parts.
void preorder(const zyk::Decomposition &d, std::vector<const zyk::Decomposition *> &out) {
    // The pointers lead into the tree itself, so the tree must outlive the list and stay unchanged
    // while it is used. A root with parts A and B, where A has a part C, gives root, A, C, B.
    out.push_back(&d);
    for (const zyk::Decomposition &part : d.parts) preorder(part, out);
}

QLabel *textLabel(const char *name) {
    auto *label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

StructureWindow::StructureWindow(std::shared_ptr<const zyk::BaseGroup> G, std::vector<int32_t> ug, QWidget *parent)
    : QWidget(parent, kFeatureWindow), job_(this, &computeStructure) {
    setWindowTitle(QStringLiteral("Struktur von G"));
    setObjectName(QStringLiteral("structureWindow"));

    note_ = textLabel("note");
    progressRow_ = new ProgressRow(QStringLiteral("Die Struktur von G wird berechnet …"));
    progressRow_->Follow(job_);

    name_ = textLabel("name");
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);
    equation_ = textLabel("classEquation");

    // The order of the builders matters: factsBox() creates proof_, which the splitter takes in
    // below, and exportButtons() adds its actions to table_, which is created here.
    buildClassTable();
    QWidget *lower = factsBox();
    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(box(QStringLiteral("Beweis des Namens (Klick auf eine Zeile: als UG übernehmen)"), proof_));
    splitter->addWidget(table_);
    splitter->addWidget(lower);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    splitter->setStretchFactor(2, 2);

    QLayout *buttons = exportButtons();

    content_ = new QWidget;
    auto *contentLayout = new QVBoxLayout(content_);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(name_);
    contentLayout->addWidget(equation_);
    contentLayout->addWidget(splitter, 1);
    contentLayout->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    note_->setAlignment(Qt::AlignCenter);
    layout->addWidget(note_, 1);
    layout->addWidget(progressRow_);
    layout->addWidget(content_, 1);
    resize(860, 660);

    // Both handlers are in place before SetGroup, since that call may already start the first job.
    job_.OnAnswer([this](auto answer) { finished(std::move(answer.result)); });
    job_.OnStop([this] { stopped(); });
    SetGroup(std::move(G), std::move(ug));
}

void StructureWindow::buildClassTable() {
    model_ = new ClassTableModel(this);
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("classTable"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    // Measuring column widths over all rows would have the model write the cells of a large group
    // in full; 200 rows bound that work.
    table_->horizontalHeader()->setResizeContentsPrecision(200);  // widths from the first rows
    table_->setWordWrap(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    // Selected rows only: the view's own current row on taking the focus
    // selects nothing and shows nothing.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Clearing the selection also ends up here, with no rows; the pane then keeps the
        // centraliser it shows.
        const QModelIndexList rows = table_->selectionModel()->selectedRows();
        if (!rows.isEmpty() && shown_.report)
            showCentraliser(shown_.report->classes[static_cast<size_t>(rows.first().row())].rep);
    });
}

// Creates the proof list as well, but leaves it without a place in the returned widget: the
// constructor puts it into the upper pane of the splitter.
QWidget *StructureWindow::factsBox() {
    invariants_ = textLabel("invariants");
    proof_ = clickableList("proof");
    sylow_ = clickableList("sylow");
    composition_ = textLabel("compositionSeries");
    // Both lists share one slot, because take() needs nothing but the generators stored in the
    // clicked item.
    connect(proof_, &QListWidget::itemClicked, this, &StructureWindow::take);
    connect(sylow_, &QListWidget::itemClicked, this, &StructureWindow::take);
    centraliserTitle_ = textLabel("centraliserTitle");
    centraliserTitle_->setText(QStringLiteral("Eine Zeile der Tabelle wählen: C_G(g) ihres Vertreters g."));
    centraliser_ = new QPlainTextEdit;
    centraliser_->setObjectName(QStringLiteral("centraliserMembers"));
    centraliser_->setReadOnly(true);
    centraliser_->setMaximumHeight(90);
    auto *centraliserBox = new QWidget;
    auto *centraliserLayout = new QVBoxLayout(centraliserBox);
    centraliserLayout->setContentsMargins(0, 0, 0, 0);
    centraliserLayout->addWidget(centraliserTitle_);
    centraliserLayout->addWidget(centraliser_);
    ugText_ = textLabel("ugSection");

    auto *right = new QWidget;
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(box(QStringLiteral("Zentralisator eines Elements"), centraliserBox));
    rightLayout->addWidget(box(QStringLiteral("Untergruppe UG"), scrolling(ugText_)), 1);
    auto *lower = new QWidget;
    auto *lowerLayout = new QHBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    auto *facts = new QTabWidget;
    facts->setObjectName(QStringLiteral("facts"));
    facts->addTab(scrolling(invariants_), QStringLiteral("Invarianten"));
    facts->addTab(sylow_, QStringLiteral("Sylow-Untergruppen"));
    facts->addTab(scrolling(composition_), QStringLiteral("Kompositionsreihe"));
    lowerLayout->addWidget(facts, 1);
    lowerLayout->addWidget(right, 1);
    return lower;
}

QLayout *StructureWindow::exportButtons() {
    copy_ = new QPushButton(QStringLiteral("Kopieren"));
    copy_->setObjectName(QStringLiteral("copyTable"));
    copyLatex_ = new QPushButton(QStringLiteral("Als LaTeX kopieren"));
    copyLatex_->setObjectName(QStringLiteral("copyLatex"));
    save_ = new QPushButton(QStringLiteral("Speichern unter …"));
    save_->setObjectName(QStringLiteral("saveAs"));
    connect(copy_, &QPushButton::clicked, this, &StructureWindow::CopyTable);
    connect(copyLatex_, &QPushButton::clicked, this, &StructureWindow::CopyLatex);
    connect(save_, &QPushButton::clicked, this, &StructureWindow::SaveAs);
    // The same three in the table's context menu; Ctrl+C copies the tab text.
    auto *copyAction = new QAction(QStringLiteral("Kopieren"), this);
    copyAction->setObjectName(QStringLiteral("copyTableAction"));
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WindowShortcut);
    connect(copyAction, &QAction::triggered, this, &StructureWindow::CopyTable);
    auto *latexAction = new QAction(QStringLiteral("Als LaTeX kopieren"), this);
    connect(latexAction, &QAction::triggered, this, &StructureWindow::CopyLatex);
    auto *saveAction = new QAction(QStringLiteral("Speichern unter …"), this);
    connect(saveAction, &QAction::triggered, this, &StructureWindow::SaveAs);
    // Added to the window itself, the shortcut works wherever the focus lies inside it; the table
    // gets the same action again for its context menu.
    addAction(copyAction);
    table_->addActions({copyAction, latexAction, saveAction});
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addWidget(copyLatex_);
    buttons->addWidget(save_);
    buttons->addStretch(1);
    return buttons;
}

// A worker still running owns its G and finishes alone.
StructureWindow::~StructureWindow() = default;

bool StructureWindow::IsComputing() const { return job_.Running(); }

void StructureWindow::SetGroup(std::shared_ptr<const zyk::BaseGroup> G, std::vector<int32_t> ug) {
    // Must be worked out before G is moved from. Groups are compared by pointer, so an equal group
    // in another object counts as new, and a null G never counts as the same.
    const bool sameGroup = G && G == G_;
    G_ = std::move(G);
    ug_ = std::move(ug);
    // A new group clears the old figures at once, so they cannot be read, copied or saved as those
    // of the new one. For the same group they stay, and just UG is computed again.
    if (!sameGroup) {
        shown_ = {};
        model_->SetReport(nullptr, nullptr);
    }
    if (!G_ || !G_->Exists()) {
        // A job for the former group may still be running; its answer has no place in a window
        // without a group.
        job_.Cancel();
        showEmpty(QStringLiteral("Noch keine Gruppe G: Bitte zuerst mit Aufgabe 1 eine Gruppe G erzeugen."));
        return;
    }
    start();
}

// Passing G_ back makes SetGroup see the same group, so the report of G stays on show and is
// reused. An empty list takes UG away.
void StructureWindow::SetSubgroup(std::vector<int32_t> ug) { SetGroup(G_, std::move(ug)); }

void StructureWindow::start() {
    note_->hide();
    // With a report on show the content stays visible during the job, so a change of UG does not
    // blank the window.
    if (!shown_.report) content_->hide();
    // The request shares ownership of G and holds its own copy of UG, so later changes to the
    // window do not reach a running job. The known report goes along only if it belongs to this
    // very G.
    job_.Request(
        std::make_shared<const StructureRequest>(StructureRequest{G_, ug_, shown_.G == G_ ? shown_.report : nullptr}));
}

void StructureWindow::Cancel() { job_.Cancel(); }

void StructureWindow::stopped() {
    // After a cancelled change of UG the figures of G still hold and stay on show; the note
    // appears just when there is nothing to display.
    if (!shown_.report)
        showEmpty(QStringLiteral("Die Berechnung wurde abgebrochen. Ein neues G (Aufgabe 1) startet sie wieder."));
}

void StructureWindow::finished(StructureResult result) {
    // shown_ is replaced as a whole before anything is drawn, since the show methods read from it
    // and not from a parameter. Computed() comes last, when the panes are already filled.
    shown_ = std::move(result);
    showResult();
    emit Computed();
}

void StructureWindow::showEmpty(const QString &note) {
    content_->hide();
    note_->setText(note);
    note_->show();
}

// Fills all panes from shown_; its report must not be null. showUg() alone copes with a missing
// part, as UG is optional.
void StructureWindow::showResult() {
    const zyk::StructureReport &r = *shown_.report;
    note_->hide();
    content_->show();
    const QString name = NameText(r.name);
    name_->setText(name.isEmpty() ? QStringLiteral("G gehört zu keiner der hier erkannten Familien: C(n), abelsche "
                                                   "Produkte, D(n), Q(2^k), Dic(n), S(n), A(n) und direkte "
                                                   "Produkte daraus. Die Invarianten stehen unten.")
                                  : QStringLiteral("G ≅ ") + name);
    // Thousands of terms (a large abelian G) would take the main thread long
    // to lay out: the label shows the beginning, the tooltip all of it.
    const QString equation = QString::fromStdString(r.classEquation);
    QString shown = equation;
    // The cut falls on the last " + " that begins at or before position 240, so no number is
    // split: if the nearest one begins at 237, the first 237 characters stay and the number of
    // classes follows.
    if (equation.size() > kLongEquation) {
        shown = equation.left(equation.lastIndexOf(QLatin1String(" + "), kLongEquation)) +
                QStringLiteral(" + …  (%1 Klassen)").arg(r.classes.size());
    }
    equation_->setText(QStringLiteral("Klassengleichung:  %1        |Z(G)| = %2").arg(shown).arg(r.centre.size()));
    equation_->setToolTip(shown == equation ? QString() : equation);
    // The model comes before the resizing, which measures its cells. The reset also drops the
    // selected row, so the centraliser pane goes back to its prompt below.
    model_->SetReport(shown_.G, shown_.report);
    table_->resizeColumnsToContents();
    centraliserTitle_->setText(QStringLiteral("Eine Zeile der Tabelle wählen: C_G(g) ihres Vertreters g."));
    centraliser_->clear();

    QStringList lines;
    for (const auto &[head, value] : Invariants(r, kShownInLists)) {
        // Both already stand above the table, in name_ and equation_. The comparison relies on the
        // exact heading texts from Invariants.
        if (head == QLatin1String("Name") || head == QLatin1String("Klassengleichung")) continue;
        lines << head + QStringLiteral(":  ") + value;
    }
    invariants_->setText(lines.join(QLatin1Char('\n')));
    showProof();
    showSylow();
    showComposition();
    showUg();
    // An element asked for before the figures were ready is shown now, after the pane was cleared
    // above. 0 stands for none waiting. The field is reset before the call, because
    // showCentraliser sets it again when the group still does not match.
    if (pendingElement_ != 0) {
        const int element = pendingElement_;
        pendingElement_ = 0;
        showCentraliser(element);
    }
}

void StructureWindow::showUg() {
    if (!shown_.ug) {
        ugText_->setText(QStringLiteral("Noch keine Untergruppe UG: Sie entsteht in Aufgabe 3."));
        ugText_->setToolTip(QString());
        return;
    }
    const zyk::SubgroupReport &u = *shown_.ug;
    const QString name = NameText(u.name);
    // Written twice from one recipe: with a limit for the label and with 0, meaning whole lists,
    // for the tooltip.
    auto lines = [&](int limit) {
        return QStringList{QStringLiteral("Ordnung |UG| = %1").arg(u.order),
                           name.isEmpty() ? QStringLiteral("UG: ") + UnnamedText() : QStringLiteral("UG ≅ ") + name,
                           QStringLiteral("Normalisator N_G(UG), Ordnung %1:  %2")
                               .arg(u.normaliser.size())
                               .arg(MembersText(u.normaliser, limit)),
                           QStringLiteral("Zentralisator C_G(UG), Ordnung %1:  %2")
                               .arg(u.centraliser.size())
                               .arg(MembersText(u.centraliser, limit)),
                           QStringLiteral("Konjugierte Untergruppen [G : N_G(UG)] = %1").arg(u.conjugates)};
    };
    // The proof speaks of G; here its root is UG.
    static const QRegularExpression whole(QStringLiteral("\\bG\\b"));
    // The word boundaries leave longer names alone: "G ≅ S(3)" becomes "UG ≅ S(3)", while "UG" and
    // "C_G" stay as they are, since a letter or an underscore before the G is no boundary.
    QStringList proof;
    for (const std::string &line : zyk::ProofLines(u.decomposition))
        proof << QString::fromStdString(line).replace(whole, QStringLiteral("UG"));
    const QString why = proof.isEmpty() ? QString() : QStringLiteral("\n\n") + proof.join(QLatin1Char('\n'));
    ugText_->setText(lines(kShownInLists).join(QLatin1Char('\n')) + why);
    ugText_->setToolTip(lines(0).join(QLatin1Char('\n')) + why);
}

void StructureWindow::showProof() {
    proof_->clear();
    const zyk::Decomposition &tree = shown_.report->decomposition;
    std::vector<const zyk::Decomposition *> nodes;
    // Line i belongs to node i, because preorder() walks the tree in the order of the lines. A
    // change to one order without the other would attach the generators of a wrong subgroup to a
    // line.
    preorder(tree, nodes);
    const std::vector<std::string> lines = zyk::ProofLines(tree);
    for (size_t i = 0; i < lines.size(); ++i) {
        // A line beyond the last node is still displayed, but has nothing to take over.
        const zyk::Decomposition *node = i < nodes.size() ? nodes[i] : nullptr;
        // A factor group G/N is no subgroup of G: its line explains, it takes nothing.
        const bool subgroup = node && !node->quotient && !node->members.empty();
        proof_->addItem(
            clickableItem(QString::fromStdString(lines[i]), subgroup ? node->generators : std::vector<int32_t>{}));
    }
    // An empty proof hides the list, and a later one with lines shows it again.
    proof_->setVisible(!lines.empty());
}

void StructureWindow::showSylow() {
    sylow_->clear();
    const zyk::StructureReport &r = *shown_.report;
    if (r.sylow.empty()) sylow_->addItem(QStringLiteral("|G| = 1: keine Primzahl teilt |G|."));
    for (const zyk::SylowSubgroup &s : r.sylow) {
        const int32_t index = r.order / s.order;
        const QString text = QStringLiteral(
                                 "p = %1:  Ordnung p^a = %2,  n_%1 = %3  (n_%1 ≡ 1 mod %1: %3 = %4 · %1 + 1;  "
                                 "n_%1 teilt |G|/p^a = %5)\n   P = { %6 } ≅ %7")
                                 .arg(s.p)
                                 .arg(s.order)
                                 .arg(s.count)
                                 .arg((s.count - 1) / s.p)
                                 .arg(index)
                                 .arg(MembersText(s.members, kShownInLists))
                                 .arg(s.name.empty() ? UnnamedText() : QString::fromStdString(s.name));
        sylow_->addItem(clickableItem(text, s.generators));
    }
}

void StructureWindow::showComposition() {
    const zyk::CompositionSeries &c = shown_.report->composition;
    static const QString subscript = QStringLiteral("₀₁₂₃₄₅₆₇₈₉");
    // Writes the index digit by digit with subscript signs, so 12 becomes G₁₂. Each sign takes one
    // QChar, which lets the digit's value serve as the position in the string.
    auto indexed = [&](size_t i) {
        QString digits;
        for (const QChar d : QString::number(i)) digits += subscript[d.digitValue()];
        return QStringLiteral("G") + digits;
    };
    QStringList chain;
    QStringList orders;
    for (size_t i = 0; i < c.terms.size(); ++i) {
        chain << indexed(i);
        orders << QStringLiteral("|%1| = %2").arg(indexed(i)).arg(c.terms[i].order());
    }
    QStringList factors;
    // There is one factor fewer than terms, each standing between neighbours, so i + 1 is still a
    // term. S(4) has the orders 24, 12, 4, 2, 1 and four factors of orders 2, 3, 2, 2.
    for (size_t i = 0; i < c.factors.size(); ++i)
        factors << QStringLiteral("%1/%2 ≅ %3").arg(indexed(i), indexed(i + 1), QString::fromStdString(c.factors[i]));
    composition_->setText(QStringLiteral("G = ") + chain.join(QStringLiteral(" ▷ ")) + QStringLiteral(" = 1\n") +
                          orders.join(QStringLiteral(",  ")) +
                          QStringLiteral("\n\nDie einfachen Faktoren von oben:\n") + factors.join(QLatin1Char('\n')) +
                          QStringLiteral("\n\nJede Kompositionsreihe von G hat dieselben Faktoren, bis auf die "
                                         "Reihenfolge (Satz von Jordan-Hölder)."));
}

void StructureWindow::take(QListWidgetItem *item) {
    const QVariant stored = item ? item->data(kGeneratorsRole) : QVariant();
    if (!stored.isValid()) return;
    // The generators are copied out before the signal is sent: a receiver that sets a new group or
    // UG may lead to the lists being refilled, which deletes the clicked item.
    const auto generators = stored.value<QList<int32_t>>();
    emit takeSubgroup(std::vector<int32_t>(generators.begin(), generators.end()));
}

void StructureWindow::showCentraliser(int element) {
    if (!G_) return;
    // The element number refers to G_, so figures of another group would give a wrong answer.
    // While they are missing the number is kept, a later request replacing an earlier one.
    if (!shown_.report || shown_.G != G_) {
        pendingElement_ = element;  // shown once the figures are there
        return;
    }
    const zyk::BaseGroup &G = *shown_.G;
    // Checked after the wait above, because a number kept from earlier may not exist in the group
    // finally shown.
    if (!G.ValidElement(element)) {
        centraliserTitle_->setText(QStringLiteral("Ein Element Nr. %1 gibt es in G nicht.").arg(element));
        centraliser_->clear();
        return;
    }
    // Worked out afresh on each call and within the calling thread, over the whole of G and not
    // over UG. The full list is displayed, without the limit used in the other panes.
    const std::vector<int32_t> members = zyk::ElementCentraliser(G, zyk::WholeGroup(G), element);
    centraliserTitle_->setText(
        QStringLiteral("C_G(g) für g = %1:  Ordnung %2").arg(ElementText(G, element)).arg(members.size()));
    centraliser_->setPlainText(MembersText(members));
}

void StructureWindow::CopyTable() const {
    if (shown_.report) CopyToClipboard(StructureTabText(*shown_.G, *shown_.report), QStringLiteral("Struktur von G"));
}

void StructureWindow::CopyLatex() const {
    if (shown_.report)
        CopyToClipboard(StructureLatexText(*shown_.G, *shown_.report), QStringLiteral("Struktur von G als LaTeX"));
}

// Returns a message for the user, empty on success. An unsupported suffix such as .pdf is turned
// down before anything is written, and the text is complete before SaveText receives it.
QString StructureWindow::SaveTo(const QString &path) const {
    if (!shown_.report) return QStringLiteral("Es gibt noch nichts zu speichern.");
    const QString suffix = FileSuffix(path);
    QString text;
    if (suffix == QLatin1String("csv"))
        text = StructureCsvText(*shown_.G, *shown_.report);
    else if (suffix == QLatin1String("tex"))
        text = StructureLatexText(*shown_.G, *shown_.report);
    else if (suffix == QLatin1String("txt"))
        text = StructureTabText(*shown_.G, *shown_.report);
    else
        return QStringLiteral(
                   "Die Datei\n%1\nwurde nicht gespeichert: Die Struktur von G kann nur als .csv, .tex oder .txt "
                   "gespeichert werden.")
            .arg(QDir::toNativeSeparators(path));
    return SaveText(path, text);
}

void StructureWindow::SaveAs() {
    // Without a report the dialog would ask for a name in vain, so nothing opens.
    if (!shown_.report) return;
    const QString path = AskSavePath(this, QStringLiteral("Struktur von G speichern unter"),
                                     QDir::home().filePath(QStringLiteral("Struktur-G.csv")), kFilters);
    // An empty path means the dialog was cancelled, which is no error and gets no message.
    if (path.isEmpty()) return;
    const QString message = SaveTo(path);
    if (!message.isEmpty()) QMessageBox::warning(this, QStringLiteral("Zyklomat"), message);
}
