/*
 * Shows how G, or its subgroup UG, acts on the points, and lets the user count colourings, look at
 * stabilisers, build induced actions and export it all. SetGroup clears the old state and requests
 * the main job; its answer reaches finished(), which stores the report in shown_ and fills the
 * widgets. Stabiliser and induced action are separate jobs that can start once that report is
 * there, while colourings are counted directly from it. Table() turns the stored results into
 * rows, and copying, saving and the Burnside grid all draw on it. A table without rows means that
 * there is nothing to show yet.
 */
#include "actionwin/actionwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "action/counting.h"
#include "platform/qt/clipboardcopy.h"
#include "platform/qt/jobprogress.h"
#include "platform/qt/placement.h"
#include "platform/qt/savefile.h"
#include "structure/classes.h"
#include "structure/naming.h"
#include "values/numberlist.h"

namespace {

// The suffixes offered here must agree with knownSuffix() and written(), so a new format has to be
// added in all three places, and in copiedAs() for the clipboard message.
const QString kFilters = QStringLiteral("CSV-Datei (*.csv);;LaTeX-Datei (*.tex);;Textdatei (*.txt)");
// Bounds both the spin box and the check in CountColours, whose message quotes it.
constexpr int32_t kMaxColours = 99;
// Shortens the element lists in the stabiliser and induced texts. The exported tables list every
// number.
constexpr size_t kShownInLists = 24;

QString membersText(const std::vector<int32_t> &members, size_t limit = 0) {
    return QString::fromStdString(zyk::NumberList(members, limit));
}
QString nameText(const zyk::GroupName &name) { return QString::fromStdString(name.all()); }
QString unnamedText() { return QString::fromStdString(zyk::UnnamedGroupText()); }

const QString kHelp = QStringLiteral(
    "Beispiele: Halsketten mit n Perlen zählt C(n), Armbänder D(n); die Drehgruppe des Würfels auf seinen 6 "
    "Flächen gibt mit 3 Farben 57 Färbungen, mit 2 Farben 10; S(4) auf den 6 Kanten von K4 (Teilmengen mit k = 2) "
    "gibt mit 2 Farben die 11 Graphen auf 4 Ecken. Alle diese Gruppen stehen in der Bibliothek.");

// Works from the request alone and touches no window member, so the window may move on to another
// group meanwhile. The report is handed back as a shared const object, which the window can keep
// without copying it.
std::optional<ActionResult> computeAction(const ActionRequest &request, JobControl &control) {
    control.SetRange(0, 0);
    const zyk::BaseGroup &G = *request.G;
    const zyk::Subgroup H = request.ugActs ? zyk::SubgroupOf(G, request.ug) : zyk::WholeGroup(G);
    auto report = std::make_shared<const zyk::ActionReport>(zyk::AnalyseAction(G, H, control.Stop()));
    // AnalyseAction returns a partly filled report when it is stopped. This check turns that into
    // "no result", so that finished() does not show half an analysis.
    if (control.Canceled()) return std::nullopt;
    return ActionResult{request.G, std::move(report)};
}

// k selects the action: 0 stands for the cosets of UG, any other value for the subsets of k
// points. No real subset size is lost by this, since the spin box for k starts at 1.
std::optional<InducedResult> computeInduced(const InducedRequest &request, JobControl &control) {
    control.SetRange(0, 0);
    InducedResult result;
    result.k = request.k;
    if (request.k == 0) {
        result.action = zyk::ActionOnCosets(*request.G, request.ug, control.Stop());
    } else {
        result.action = zyk::ActionOnSubsets(*request.G, request.k, control.Stop());
    }
    // A degree of 0 means that no action was built, and it is treated just like a cancelled run.
    if (control.Canceled() || result.action.degree == 0) return std::nullopt;
    return result;
}

std::optional<StabiliserResult> computeStabiliser(const StabiliserRequest &request, JobControl &control) {
    control.SetRange(0, 0);
    const zyk::BaseGroup &G = *request.G;
    StabiliserResult result;
    // Finding the members takes no stop signal, so a cancel during this step is noticed only
    // afterwards. Naming the group does take one, and needs the second check below because its
    // answer may then be incomplete.
    result.members = zyk::PointStabiliser(G, *request.acting, request.point);
    if (control.Canceled()) return std::nullopt;
    result.name = zyk::NameGroup(G, zyk::SubgroupOf(G, result.members), nullptr, control.Stop());
    if (control.Canceled()) return std::nullopt;
    return result;
}

QString pointsText(const std::vector<int32_t> &points) {
    QStringList parts;
    for (int32_t p : points) parts << QString::number(p);
    return QStringLiteral("{") + parts.join(QStringLiteral(", ")) + QStringLiteral("}");
}

// Makes a label without a parent. The caller has to put it into a layout that ends up on a widget,
// for that is what gives it an owner. The same holds for textPane() and button().
QLabel *textLabel(const char *name) {
    auto *label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPlainTextEdit *textPane(const char *name) {
    auto *pane = new QPlainTextEdit;
    pane->setObjectName(QString::fromLatin1(name));
    pane->setReadOnly(true);
    return pane;
}

// setLayout hands the layout to the group box, and the widgets already placed in it, nested rows
// included, become children of the box. That is how the parentless widgets of the builder
// functions get their owner.
QGroupBox *box(const QString &title, QLayout *inside) {
    auto *group = new QGroupBox(title);
    group->setLayout(inside);
    return group;
}

QPushButton *button(const QString &text, const char *name) {
    auto *b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Its name in the menus and messages, the start of a suggested file name,
// and the start of the object names of its menu entries.
struct TableNames {
    const char *title;
    const char *file;
    const char *key;
};

// The titles and file names contain umlauts and have to be read with fromUtf8. The keys are plain
// ASCII, so fromLatin1 is enough for them.
TableNames namesOf(ActionTable which) {
    switch (which) {
    case ActionTable::Orbits: return {"Bahnen", "Bahnen", "orbits"};
    case ActionTable::Kind: return {"Art der Wirkung", "Wirkung", "kind"};
    case ActionTable::Stabiliser: return {"Stabilisator", "Stabilisator", "stabiliser"};
    case ActionTable::Induced: return {"Induzierte Wirkung", "Induzierte-Wirkung", "induced"};
    case ActionTable::Burnside: return {"Burnside-Tabelle", "Burnside", "burnside"};
    case ActionTable::CycleIndex: return {"Zyklenzeiger", "Zyklenzeiger", "cycleIndex"};
    case ActionTable::Colourings: return {"Färbungen", "Färbungen", "colourings"};
    }
    return {"", "", ""};
}

// Gives the order of the tables in the full export. A new ActionTable value has to be entered here
// too, or ShownTables() passes over it.
constexpr ActionTable kAllTables[] = {ActionTable::Orbits,    ActionTable::Kind,     ActionTable::Stabiliser,
                                      ActionTable::Induced,   ActionTable::Burnside, ActionTable::CycleIndex,
                                      ActionTable::Colourings};

std::string listed(const std::vector<int32_t> &values) {
    std::string t;
    for (const int32_t v : values) t += (t.empty() ? "" : ", ") + std::to_string(v);
    return t;
}

std::string pointSet(const std::vector<int32_t> &points) { return "{" + listed(points) + "}"; }

std::string yesNo(bool b) { return b ? "ja" : "nein"; }

// Powers in the cells as superscripts, which the LaTeX writer sets as powers.
const char *const kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

// "3^12" as "3¹²".
std::string superscripted(const std::string &text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A caret counts as a power sign only with a digit right after it; otherwise it is copied
        // unchanged. The inner loop then moves i over the digits, so "3^12 + 1" becomes "3¹² + 1"
        // and the 12 is not written a second time.
        const bool power = text[i] == '^' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9';
        if (!power) {
            out += text[i];
            continue;
        }
        while (i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') out += kSuperscripts[text[++i] - '0'];
    }
    return out;
}

// "a1⁶ a2²".
std::string monomialCell(const std::vector<int32_t> &exponents) {
    // Index i holds the exponent for cycles of length i + 1. The exponents {1, 0, 1} give "a1 a3":
    // the zero is left out and an exponent of 1 gets no superscript. If nothing remains, the empty
    // product is written as "1".
    std::string t;
    for (size_t i = 0; i < exponents.size(); ++i) {
        if (exponents[i] == 0) continue;
        if (!t.empty()) t += ' ';
        t += 'a';
        t += std::to_string(i + 1);  // appended, not "a" + …: GCC 12 warns falsely (-Wrestrict)
        if (exponents[i] > 1)
            for (const char digit : std::to_string(exponents[i])) t += kSuperscripts[digit - '0'];
    }
    return t.empty() ? "1" : t;
}

// Any suffix other than csv and tex falls through to tab-separated text, so the save functions
// check the suffix with knownSuffix() first.
std::string written(const zyk::TextTable &table, const QString &suffix) {
    if (suffix == QLatin1String("csv")) return zyk::CsvText(table);
    if (suffix == QLatin1String("tex")) return zyk::LatexText(table);
    return zyk::TabText(table);
}

// The comparison is case-sensitive, so the suffix has to arrive in lower case.
bool knownSuffix(const QString &suffix) {
    return suffix == QLatin1String("csv") || suffix == QLatin1String("tex") || suffix == QLatin1String("txt");
}

QString copiedAs(const QString &title, const QString &suffix) {
    if (suffix == QLatin1String("csv")) return title + QStringLiteral(" als CSV");
    if (suffix == QLatin1String("tex")) return title + QStringLiteral(" als LaTeX");
    return title;
}

}  // namespace

// Builds the widgets first, then sets the job callbacks and calls SetGroup last. SetGroup uses
// nearly all of these widgets and may start the main job at once, so nothing it needs may be
// created after it.
ActionWindow::ActionWindow(std::shared_ptr<const zyk::BaseGroup> G, std::vector<int32_t> ug, QWidget *parent)
    : QWidget(parent, kFeatureWindow),
      job_(this, &computeAction),
      inducedJob_(this, &computeInduced),
      stabiliserJob_(this, &computeStabiliser) {
    setWindowTitle(QStringLiteral("Bahnen und Zählen"));
    setObjectName(QStringLiteral("actionWindow"));

    note_ = textLabel("note");
    progressRow_ = new ProgressRow(QStringLiteral("Die Wirkung auf den Punkten wird berechnet …"));
    progressRow_->Follow(job_);
    // "Abbrechen" stops the side computations too.
    connect(progressRow_->CancelButton(), &QPushButton::clicked, this, &ActionWindow::Cancel);

    QLayout *orbitsLayout = orbitsBox();
    QLayout *stabiliserLayout = stabiliserBox();
    QLayout *inducedLayout = inducedBox();
    QLayout *countLayout = countBox();
    // This has to follow the four builders above, because it attaches the export menus to the text
    // fields and the table which they create.
    QLayout *buttons = exportButtons();

    auto *left = new QVBoxLayout;
    left->addWidget(box(QStringLiteral("Bahnen"), orbitsLayout), 2);
    left->addWidget(box(QStringLiteral("Stabilisator eines Punktes"), stabiliserLayout));
    left->addWidget(box(QStringLiteral("Andere Wirkungen"), inducedLayout));
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(box(QStringLiteral("Zählen bis auf Symmetrie"), countLayout), 1);

    // The two columns scroll where the screen is narrower than they are
    // (1920 pixels at scale 2 leave 960), so that nothing is out of reach.
    auto *columnsWidget = new QWidget;
    // The layout is set before the widget goes into the scroll area. Qt does not show a scroll
    // area's widget properly if its layout is added only later.
    columnsWidget->setLayout(columns);
    auto *columnsArea = new QScrollArea;
    columnsArea->setObjectName(QStringLiteral("columns"));
    columnsArea->setFrameShape(QFrame::NoFrame);
    columnsArea->setWidgetResizable(true);
    columnsArea->setWidget(columnsWidget);
    columns->setContentsMargins(0, 0, 0, 0);

    content_ = new QWidget;
    auto *contentLayout = new QVBoxLayout(content_);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(columnsArea, 1);
    contentLayout->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    note_->setAlignment(Qt::AlignCenter);
    layout->addWidget(note_, 1);
    layout->addWidget(progressRow_);
    layout->addWidget(content_, 1);
    // As wide as the columns want; the desk shrinks it to a small screen.
    resize(QSize(columnsWidget->sizeHint().width() + 24, 700).expandedTo(QSize(980, 700)));

    job_.OnAnswer([this](auto answer) { finished(std::move(answer.result)); });
    job_.OnStop([this] {
        showEmpty(QStringLiteral("Die Berechnung wurde abgebrochen. Ein neues G (Aufgabe 1) startet sie wieder."));
    });
    inducedJob_.OnAnswer([this](auto answer) { inducedFinished(std::move(answer.result)); });
    inducedJob_.OnStop([this] { inducedEnded(); });
    // The point is taken from the request and not from the spin box, which the user may have
    // changed while the job was running.
    stabiliserJob_.OnAnswer([this](auto answer) { stabiliserFinished(answer.input->point, std::move(answer.result)); });
    stabiliserJob_.OnStop([this] { stabiliserEnded(); });
    SetGroup(std::move(G), std::move(ug));
}

QLayout *ActionWindow::orbitsBox() {
    ugActsBox_ = new QCheckBox(QStringLiteral("UG statt G wirken lassen"));
    ugActsBox_->setObjectName(QStringLiteral("ugActs"));
    // A click leads to a complete new analysis through SetUgActs. SetGroup sets the same box with
    // its signals blocked, so that only the user's clicks arrive here.
    connect(ugActsBox_, &QCheckBox::toggled, this, &ActionWindow::SetUgActs);
    kind_ = textLabel("kind");
    orbits_ = textPane("orbits");
    blocks_ = textPane("blocks");
    auto *orbitsLayout = new QVBoxLayout;
    orbitsLayout->addWidget(ugActsBox_);
    orbitsLayout->addWidget(kind_);
    orbitsLayout->addWidget(orbits_, 2);
    orbitsLayout->addWidget(new QLabel(QStringLiteral("Blocksysteme:")));
    orbitsLayout->addWidget(blocks_, 1);
    return orbitsLayout;
}

QLayout *ActionWindow::stabiliserBox() {
    point_ = new QSpinBox;
    point_->setObjectName(QStringLiteral("point"));
    // A placeholder until a group is there; showResult() widens the range to the real number of
    // points.
    point_->setRange(1, 1);
    auto *showStabiliser = button(QStringLiteral("Stabilisator"), "showStabiliser");
    connect(showStabiliser, &QPushButton::clicked, this, [this] { ShowStabiliser(point_->value()); });
    takeStabiliser_ = button(QStringLiteral("Als UG übernehmen"), "takeStabiliser");
    takeStabiliser_->setEnabled(false);
    connect(takeStabiliser_, &QPushButton::clicked, this, [this] {
        // The signal carries generators, not the stored member list, so the subgroup is rebuilt
        // from its members first. An empty list means that no stabiliser is at hand.
        if (!G_ || stabiliser_.empty()) return;
        emit takeSubgroup(zyk::SubgroupOf(*G_, stabiliser_).generators);
    });
    stabiliserText_ = textLabel("stabiliserText");
    auto *stabiliserRow = new QHBoxLayout;
    stabiliserRow->addWidget(new QLabel(QStringLiteral("Punkt:")));
    stabiliserRow->addWidget(point_);
    stabiliserRow->addWidget(showStabiliser);
    stabiliserRow->addWidget(takeStabiliser_);
    stabiliserRow->addStretch(1);
    auto *stabiliserLayout = new QVBoxLayout;
    stabiliserLayout->addLayout(stabiliserRow);
    stabiliserLayout->addWidget(stabiliserText_);
    return stabiliserLayout;
}

QLayout *ActionWindow::inducedBox() {
    cosetButton_ = button(QStringLiteral("Wirkung auf den Nebenklassen von UG"), "cosetAction");
    // 0 is the code for the cosets of UG, see computeInduced.
    connect(cosetButton_, &QPushButton::clicked, this, [this] { StartInduced(0); });
    subsetK_ = new QSpinBox;
    subsetK_->setObjectName(QStringLiteral("subsetK"));
    // The same limits as in StartInduced, which also refuses a k larger than the number of points.
    subsetK_->setRange(1, 3);
    subsetK_->setValue(2);
    auto *subsetButton = button(QStringLiteral("Wirkung auf den k-Teilmengen"), "subsetAction");
    connect(subsetButton, &QPushButton::clicked, this, [this] { StartInduced(subsetK_->value()); });
    takeInduced_ = button(QStringLiteral("Als neues G übernehmen"), "takeInduced");
    takeInduced_->setEnabled(false);
    connect(takeInduced_, &QPushButton::clicked, this, [this] {
        // Both conditions are tested again at the moment of the click, so the signal cannot go out
        // without a result or with an action too large to serve as G.
        if (induced_ && induced_->action.takeable())
            emit takeGroup(induced_->action.degree, induced_->action.generatorTexts);
    });
    inducedText_ = textLabel("inducedText");
    auto *inducedRow = new QHBoxLayout;
    inducedRow->addWidget(cosetButton_);
    inducedRow->addWidget(new QLabel(QStringLiteral("k =")));
    inducedRow->addWidget(subsetK_);
    inducedRow->addWidget(subsetButton);
    inducedRow->addWidget(takeInduced_);
    inducedRow->addStretch(1);
    auto *inducedLayout = new QVBoxLayout;
    inducedLayout->addLayout(inducedRow);
    inducedLayout->addWidget(inducedText_);
    return inducedLayout;
}

QLayout *ActionWindow::countBox() {
    burnside_ = new QTableWidget;
    burnside_->setObjectName(QStringLiteral("burnsideTable"));
    burnside_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    burnside_->verticalHeader()->hide();
    burnside_->horizontalHeader()->setStretchLastSection(true);
    burnsideSum_ = textLabel("burnsideSum");
    cycleIndex_ = textPane("cycleIndex");
    cycleIndex_->setMaximumHeight(70);
    colours_ = new QSpinBox;
    colours_->setObjectName(QStringLiteral("colours"));
    // 0 colours are allowed, as in CountColours, so the box cannot hold a value which that method
    // would refuse.
    colours_->setRange(0, kMaxColours);
    colours_->setValue(2);
    auto *countButton = button(QStringLiteral("Färbungen zählen"), "countColours");
    connect(countButton, &QPushButton::clicked, this, [this] { CountColours(colours_->value()); });
    weights_ = new QLineEdit;
    weights_->setObjectName(QStringLiteral("weights"));
    weights_->setPlaceholderText(QStringLiteral("2,2,2"));
    auto *weightsButton = button(QStringLiteral("Mit Anzahlen zählen"), "countWeights");
    connect(weightsButton, &QPushButton::clicked, this, [this] { CountWeights(weights_->text()); });
    // The Return key in the field does the same as the button beside it.
    connect(weights_, &QLineEdit::returnPressed, this, [this] { CountWeights(weights_->text()); });
    countText_ = textLabel("countText");
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("Farben:")));
    countRow->addWidget(colours_);
    countRow->addWidget(countButton);
    countRow->addWidget(new QLabel(QStringLiteral("Anzahl je Farbe:")));
    countRow->addWidget(weights_, 1);
    countRow->addWidget(weightsButton);
    auto *help = textLabel("help");
    help->setText(kHelp);
    auto *countLayout = new QVBoxLayout;
    countLayout->addWidget(burnside_, 2);
    countLayout->addWidget(burnsideSum_);
    countLayout->addWidget(new QLabel(QStringLiteral("Zyklenzeiger Z:")));
    countLayout->addWidget(cycleIndex_);
    countLayout->addLayout(countRow);
    countLayout->addWidget(countText_);
    countLayout->addWidget(help);
    return countLayout;
}

QLayout *ActionWindow::exportButtons() {
    auto *copy = button(QStringLiteral("Kopieren"), "copyTable");
    auto *copyLatex = button(QStringLiteral("Als LaTeX kopieren"), "copyLatex");
    auto *save = button(QStringLiteral("Speichern unter …"), "saveAs");
    const QString all = QStringLiteral("Alle gezeigten Tabellen; eine allein über ihr Kontextmenü (rechte Maustaste)");
    for (QPushButton *b : {copy, copyLatex, save}) b->setToolTip(all);
    addTableMenu({orbits_}, ActionTable::Orbits);
    // The exported table of the kind includes the block systems, so both fields offer the same
    // menu. The Burnside table and its sum line are paired in the same way.
    addTableMenu({kind_, blocks_}, ActionTable::Kind);
    addTableMenu({stabiliserText_}, ActionTable::Stabiliser);
    addTableMenu({inducedText_}, ActionTable::Induced);
    addTableMenu({burnside_, burnsideSum_}, ActionTable::Burnside);
    addTableMenu({cycleIndex_}, ActionTable::CycleIndex);
    addTableMenu({countText_}, ActionTable::Colourings);
    connect(copy, &QPushButton::clicked, this, &ActionWindow::CopyTable);
    connect(copyLatex, &QPushButton::clicked, this, &ActionWindow::CopyLatex);
    connect(save, &QPushButton::clicked, this, &ActionWindow::SaveAs);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(copyLatex);
    buttons->addWidget(save);
    buttons->addStretch(1);
    return buttons;
}

// A worker still running owns its G and finishes alone.
ActionWindow::~ActionWindow() = default;

bool ActionWindow::IsComputing() const { return job_.Running(); }
bool ActionWindow::IsInducing() const { return inducedJob_.Running(); }
bool ActionWindow::IsStabilising() const { return stabiliserJob_.Running(); }

// The one place where G, UG and the acting group change; SetSubgroup and SetUgActs end here too.
// Both arguments are taken by value, so callers may pass the window's own G_ and ug_ although
// these are overwritten at once.
void ActionWindow::SetGroup(std::shared_ptr<const zyk::BaseGroup> G, std::vector<int32_t> ug) {
    G_ = std::move(G);
    ug_ = std::move(ug);
    shown_ = {};
    actingGroup_.reset();
    stabiliser_.clear();
    // Points are numbered from 1, so 0 can stand for "no stabiliser computed". Table() relies on
    // this.
    stabiliserPoint_ = 0;
    colourings_.reset();
    induced_.reset();
    // The side jobs belong to the old group. Their answers must not arrive any more:
    // stabiliserFinished() reads shown_.report, which has just been emptied.
    inducedJob_.Drop();
    stabiliserJob_.Drop();
    // Without a UG there is nothing but G to act. This has to come before the check box is set,
    // because the box copies the flag.
    if (ug_.empty()) ugActs_ = false;
    {
        // Setting the box by program must not call back into SetUgActs in the middle of this
        // reset.
        const QSignalBlocker block(ugActsBox_);
        ugActsBox_->setChecked(ugActs_);
    }
    ugActsBox_->setEnabled(!ug_.empty());
    cosetButton_->setEnabled(!ug_.empty());
    if (!G_ || !G_->Exists()) {
        // A job for the previous group may still be running, and its answer would replace the note
        // with results for a group that is gone.
        job_.Drop();
        showEmpty(QStringLiteral("Noch keine Gruppe G: Bitte zuerst mit Aufgabe 1 eine Gruppe G erzeugen."));
        return;
    }
    start();
}

// The whole analysis runs again even while G is acting, since SetGroup makes no difference between
// the two cases. Stabiliser, induced action and colourings are lost as well.
void ActionWindow::SetSubgroup(std::vector<int32_t> ug) { SetGroup(G_, std::move(ug)); }

void ActionWindow::SetUgActs(bool ugActs) {
    // A request to let UG act is turned into "G acts" when there is no UG. The comparison below
    // then sees no change and spares a needless new run.
    if (ug_.empty()) ugActs = false;
    if (ugActs == ugActs_) return;
    ugActs_ = ugActs;
    SetGroup(G_, ug_);
}

void ActionWindow::start() {
    note_->hide();
    content_->hide();
    // The request holds its own copy of UG and a share in G, so the job does not depend on what
    // the window does with its members later.
    job_.Request(std::make_shared<const ActionRequest>(ActionRequest{G_, ug_, ugActs_}));
}

void ActionWindow::Cancel() {
    inducedJob_.Cancel();
    stabiliserJob_.Cancel();
    job_.Cancel();
}

// The report is stored before showResult(), because KindText() and Table() read it from shown_.
// The signal comes last, when the fields are already filled.
void ActionWindow::finished(ActionResult result) {
    shown_ = std::move(result);
    // G_, ug_ and ugActs_ still match the finished job, since every change to them goes through
    // SetGroup, which requests a new job or drops the old one. The group is kept so that later
    // stabiliser requests can share it and need not build it again.
    actingGroup_ = std::make_shared<const zyk::Subgroup>(ugActs_ ? zyk::SubgroupOf(*G_, ug_) : zyk::WholeGroup(*G_));
    showResult();
    emit Computed();
}

// Used when there is no group as well as after a cancel. In both cases shown_ is already empty, so
// the export buttons do nothing.
void ActionWindow::showEmpty(const QString &note) {
    content_->hide();
    note_->setText(note);
    note_->show();
}

QString ActionWindow::KindText() const {
    return shown_.report ? QString::fromStdString(zyk::ActionKindText(*shown_.report)) : QString();
}

QString ActionWindow::CountText() const { return countText_->text(); }

// Fills the fields from shown_, which must hold a report. It also puts the stabiliser, colouring
// and induced fields back to their starting texts, matching the members that SetGroup has cleared.
void ActionWindow::showResult() {
    const zyk::ActionReport &r = *shown_.report;
    const QString group = ugActs_ ? QStringLiteral("UG") : QStringLiteral("G");
    note_->hide();
    content_->show();
    kind_->setText(group + QStringLiteral(": ") + KindText());

    QStringList lines;
    int number = 1;
    for (const zyk::Orbit &orbit : r.orbits) {
        // transversal runs parallel to points: entry i is the number of an element that takes the
        // first point of the orbit to point i. Points {1, 3} with transversal {1, 5} read "1→1:
        // Nr. 1, 1→3: Nr. 5".
        QStringList carriers;
        for (size_t i = 0; i < orbit.points.size(); ++i)
            carriers
                << QStringLiteral("%1→%2: Nr. %3").arg(orbit.points[0]).arg(orbit.points[i]).arg(orbit.transversal[i]);
        lines << QStringLiteral("Bahn %1 (Länge %2): %3")
                     .arg(number++)
                     .arg(orbit.points.size())
                     .arg(pointsText(orbit.points));
        lines << QStringLiteral("    Transversale: ") + carriers.join(QStringLiteral(", "));
    }
    lines << (r.fixedPoints.empty() ? QStringLiteral("Keine Fixpunkte.")
                                    : QStringLiteral("Fixpunkte: ") + membersText(r.fixedPoints));
    orbits_->setPlainText(lines.join(QLatin1Char('\n')));

    QStringList systems;
    for (const zyk::BlockSystem &system : r.blockSystems) {
        QStringList blocks;
        for (const auto &block : system) blocks << pointsText(block);
        // The blocks of one system all have the same size, so the first one speaks for the rest.
        // Four points in {1, 3} {2, 4} are listed under size 2.
        systems << QStringLiteral("Blöcke der Größe %1: ").arg(system.front().size()) +
                       blocks.join(QStringLiteral(" "));
    }
    // An empty list has two meanings. For a transitive group it says that only the trivial systems
    // exist; for any other group no block systems are given at all. The kind decides which
    // sentence is true.
    if (systems.isEmpty())
        systems << (r.kind.transitive ? QStringLiteral("Nur die trivialen Blocksysteme: %1 wirkt primitiv.").arg(group)
                                      : QStringLiteral("%1 wirkt nicht transitiv.").arg(group));
    blocks_->setPlainText(systems.join(QLatin1Char('\n')));

    // The lower bound of 1 for the maximum keeps the range valid even if the degree were 0.
    point_->setRange(1, std::max(1, shown_.G->PGrad));
    stabiliserText_->setText(QStringLiteral("Einen Punkt wählen: seinen Stabilisator in %1.").arg(group));
    takeStabiliser_->setEnabled(false);

    // The grid is filled from the same table as the export, so the screen and a saved file show
    // the same rows and heads.
    const zyk::TextTable table = Table(ActionTable::Burnside);
    // clear() removes the heads together with the cells, so both are set anew below. The table
    // widget owns the items it is given and deletes the old ones here.
    burnside_->clear();
    burnside_->setColumnCount(static_cast<int>(table.heads.size()));
    burnside_->setRowCount(static_cast<int>(table.rows.size()));
    QStringList heads;
    for (const auto &head : table.heads) heads << QString::fromStdString(head);
    burnside_->setHorizontalHeaderLabels(heads);
    for (size_t row = 0; row < table.rows.size(); ++row)
        for (size_t column = 0; column < table.rows[row].size(); ++column)
            burnside_->setItem(static_cast<int>(row), static_cast<int>(column),
                               new QTableWidgetItem(QString::fromStdString(table.rows[row][column])));
    burnside_->resizeColumnsToContents();
    burnsideSum_->setText(QString::fromStdString(zyk::BurnsideText(r.burnside)));
    cycleIndex_->setPlainText(QStringLiteral("Z(%1) = ").arg(group) +
                              QString::fromStdString(zyk::CycleIndexText(r.cycleIndex)));
    countText_->clear();
    inducedText_->setText(ug_.empty() ? QStringLiteral("Die Wirkung auf den Nebenklassen braucht ein UG (Aufgabe 3).")
                                      : QString());
    takeInduced_->setEnabled(false);
}

// Checks the point, forgets the previous stabiliser and requests a new one. The answer comes later
// in stabiliserFinished(), or the run ends in stabiliserEnded().
void ActionWindow::ShowStabiliser(int32_t point) {
    if (!shown_.report || !actingGroup_) return;
    const zyk::BaseGroup &G = *shown_.G;
    // The method can be called with any number, not just from the spin box, so the range is
    // checked here as well.
    if (point < 1 || point > G.PGrad) {
        stabiliserText_->setText(
            QStringLiteral("Einen Punkt %1 gibt es nicht: Die Punkte sind 1 bis %2.").arg(point).arg(G.PGrad));
        return;
    }
    {
        const QSignalBlocker block(point_);
        point_->setValue(point);
    }
    // Done before the request, so that during the run neither the export nor the "Als UG
    // übernehmen" button can offer the stabiliser of an earlier point under the new heading.
    stabiliserPoint_ = 0;
    stabiliser_.clear();
    stabiliserName_ = {};
    takeStabiliser_->setEnabled(false);
    stabiliserText_->setText(QStringLiteral("Der Stabilisator von %1 wird berechnet …").arg(point));
    stabiliserText_->setToolTip(QString());
    // The job shares the group and the acting subgroup through shared pointers. SetGroup may reset
    // the window's own pointer without pulling them away from a running job.
    stabiliserJob_.Request(std::make_shared<const StabiliserRequest>(StabiliserRequest{shown_.G, actingGroup_, point}));
    ShowJobProgress(stabiliserJob_, this, windowTitle(),
                    QStringLiteral("Der Stabilisator von %1 und sein Name werden berechnet …").arg(point));
}

void ActionWindow::stabiliserFinished(int32_t point, StabiliserResult result) {
    stabiliserPoint_ = point;
    stabiliser_ = std::move(result.members);
    stabiliserName_ = std::move(result.name);
    // Looks up the length of the orbit in which the point lies. The binary search needs the points
    // of each orbit in ascending order. The orbits do not overlap, so at most one of them matches.
    size_t orbit = 0;
    for (const zyk::Orbit &o : shown_.report->orbits)
        if (std::binary_search(o.points.begin(), o.points.end(), point)) orbit = o.points.size();
    const QString group = ugActs_ ? QStringLiteral("UG") : QStringLiteral("G");
    const QString name = nameText(stabiliserName_);
    QStringList lines;
    // The line shows a shortened list of the members, the tooltip below gets the list without that
    // limit.
    lines << QStringLiteral("Stabilisator von %1 in %2, Ordnung %3: %4")
                 .arg(point)
                 .arg(group)
                 .arg(stabiliser_.size())
                 .arg(membersText(stabiliser_, kShownInLists));
    lines << (name.isEmpty() ? unnamedText() : QStringLiteral("Stabilisator ≅ ") + name);
    // Order, orbit length and stabiliser belong to the acting group, so the equation works out:
    // D(4) on the corners of a square gives 8 = 4 · 2.
    lines << QString::fromStdString(
        zyk::OrbitStabiliserText(group.toStdString(), shown_.report->order, orbit, stabiliser_.size()));
    stabiliserText_->setText(lines.join(QLatin1Char('\n')));
    stabiliserText_->setToolTip(membersText(stabiliser_));
    takeStabiliser_->setEnabled(true);
    emit StabiliserComputed();
}

void ActionWindow::stabiliserEnded() {
    // ShowStabiliser() has already cleared the members and disabled the button, so only the text
    // is left to change.
    stabiliserText_->setText(QStringLiteral("Die Berechnung des Stabilisators wurde abgebrochen."));
}

// Returns false, with no new count stored, if there is no report or the number is out of range.
bool ActionWindow::CountColours(int32_t colours) {
    if (!shown_.report) return false;
    if (colours < 0 || colours > kMaxColours) {
        countText_->setText(QStringLiteral("Die Anzahl der Farben muss zwischen 0 und %1 liegen.").arg(kMaxColours));
        return false;
    }
    {
        // Brings the box into line with a number that was passed in by a caller.
        const QSignalBlocker block(colours_);
        colours_->setValue(colours);
    }
    // The number comes from the cycle index, the written sum from the Burnside table; both
    // describe the same average. For C(3) and 2 colours it is (2³ + 2·2) / 3 = 4. The count has
    // arbitrary precision because 99 colours on 10 points already exceed 64 bits.
    const mpz_class count = zyk::CountColourings(shown_.report->cycleIndex, colours);
    const std::string substitution = zyk::ColouringText(shown_.report->burnside, colours);
    // The empty list of weights marks a count without fixed numbers per colour; Table() writes a
    // dash for it.
    colourings_ = Colourings{colours, {}, count.get_str(), substitution};
    countText_->setText(QString::fromStdString(substitution));
    return true;
}

// Entry i says how many points get colour i, so "2,2,2" on 6 points asks for three colours used
// twice each. Nothing is stored unless the whole list is accepted.
bool ActionWindow::CountWeights(const QString &text) {
    if (!shown_.report) return false;
    std::vector<int32_t> counts;
    // Blanks around a number are allowed. An empty piece is not a number, so "2,,2", a comma at
    // the end and an empty field are all refused here.
    for (const QString &part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        if (!ok) {
            countText_->setText(QStringLiteral("„%1“ ist keine Liste von Anzahlen wie „2,2,2“.").arg(text.trimmed()));
            return false;
        }
        counts.push_back(value);
    }
    // The signs and the sum are checked by the count itself. On 6 points "2,2" fails because it
    // adds up to 4, and the message names the number of points.
    const zyk::WeightedCount count = zyk::CountWithWeights(shown_.report->cycleIndex, counts);
    if (count.error == zyk::WeightsError::Negative) {
        countText_->setText(QStringLiteral("Eine Anzahl ist kleiner als 0."));
        return false;
    }
    if (count.error == zyk::WeightsError::WrongSum) {
        countText_->setText(
            QStringLiteral("Die Anzahlen müssen zusammen %1 ergeben, die Zahl der Punkte.").arg(shown_.G->PGrad));
        return false;
    }
    {
        const QSignalBlocker block(weights_);
        weights_->setText(text.trimmed());
    }
    const std::string substitution = zyk::WeightsText(counts, count);
    // The number of colours is the length of the list. A colour with the number 0 is counted too:
    // "3,0" means two colours.
    colourings_ = Colourings{static_cast<int32_t>(counts.size()), counts, count.count.get_str(), substitution};
    countText_->setText(QString::fromStdString(substitution));
    return true;
}

// Returns true once a job has been requested, not when the result is there; that is announced by
// InducedComputed.
bool ActionWindow::StartInduced(int32_t k) {
    if (!shown_.report) return false;
    if (k == 0 && ug_.empty()) {
        inducedText_->setText(QStringLiteral("Die Wirkung auf den Nebenklassen braucht ein UG (Aufgabe 3)."));
        return false;
    }
    // k = 0 gets this far only with a UG and passes. On 2 points k = 3 is refused, and the message
    // then names 1 to 2 as the range.
    if (k < 0 || k > 3 || k > shown_.G->PGrad) {
        inducedText_->setText(QStringLiteral("k muss zwischen 1 und %1 liegen.").arg(std::min(3, shown_.G->PGrad)));
        return false;
    }
    // The old result goes before the new job starts, so the export and the "Als neues G
    // übernehmen" button cannot use it in the meantime.
    induced_.reset();
    takeInduced_->setEnabled(false);
    inducedText_->setText(QStringLiteral("Wird berechnet …"));
    // G_ itself is passed on even while UG is the acting group: the induced actions are those of
    // G, as the result text says.
    inducedJob_.Request(std::make_shared<const InducedRequest>(InducedRequest{G_, ug_, k}));
    ShowJobProgress(inducedJob_, this, windowTitle(),
                    k == 0 ? QStringLiteral("Die Wirkung auf den Nebenklassen von UG wird berechnet …")
                           : QStringLiteral("Die Wirkung auf den %1-Teilmengen wird berechnet …").arg(k));
    return true;
}

// The result is stored first, since showInduced() reads it from the member.
void ActionWindow::inducedFinished(InducedResult result) {
    induced_ = std::move(result);
    showInduced();
    emit InducedComputed();
}

void ActionWindow::inducedEnded() { inducedText_->setText(QStringLiteral("Die Berechnung wurde abgebrochen.")); }

// Needs a stored result. k = 0 again stands for the cosets and decides the wording of the first
// line.
void ActionWindow::showInduced() {
    const zyk::InducedAction &a = induced_->action;
    QStringList lines;
    lines << (induced_->k == 0
                  ? QStringLiteral("G auf den %1 Nebenklassen von UG").arg(a.degree)
                  : QStringLiteral("G auf den %1 Teilmengen mit %2 Punkten").arg(a.degree).arg(induced_->k));
    // Kernel and image check each other, for the product of their orders is the order of G. S(4)
    // on the 3 cosets of a subgroup of order 8 has a kernel of order 4 and an image of order 6,
    // and 4 · 6 = 24.
    lines << QStringLiteral("Kern, Ordnung %1: %2").arg(a.kernel.size()).arg(membersText(a.kernel, kShownInLists));
    lines << QStringLiteral("Bild: Ordnung %1, Grad %2").arg(a.imageOrder).arg(a.degree);
    // generatorTexts runs parallel to generators: each line pairs the number of an element with
    // the permutation it causes on the cosets or subsets. These texts are also what takeGroup
    // passes on.
    for (size_t i = 0; i < a.generators.size(); ++i)
        lines
            << QStringLiteral("    Nr. %1 ↦ %2").arg(a.generators[i]).arg(QString::fromStdString(a.generatorTexts[i]));
    if (!a.takeable()) lines << QStringLiteral("Mehr als 99 Punkte: Das Bild kann nicht als G übernommen werden.");
    inducedText_->setText(lines.join(QLatin1Char('\n')));
    takeInduced_->setEnabled(a.takeable());
}

// Builds one table from the stored results and changes nothing. If its result is not there yet,
// the table comes back with a caption but no rows, and the callers take that as the sign to leave
// it out. Tables that pair a name with a value set no heads.
zyk::TextTable ActionWindow::Table(ActionTable which) const {
    zyk::TextTable table;
    const std::string group = ugActs_ ? "UG" : "G";
    table.caption = std::string(namesOf(which).title) + " (" + group + ")";
    if (!shown_.report) return table;
    const zyk::ActionReport &r = *shown_.report;
    switch (which) {
    case ActionTable::Orbits:
        table.heads = {"Bahn", "Länge", "Punkt", "Transversale (Nr.)"};
        // One letter for each column, so its length has to agree with the number of heads.
        table.columns = "rrrr";
        // One row for each point, with the number and length of its orbit repeated. An orbit of 3
        // points therefore fills 3 rows, and each row can be read by itself in a spreadsheet.
        for (size_t i = 0; i < r.orbits.size(); ++i)
            for (size_t j = 0; j < r.orbits[i].points.size(); ++j)
                table.rows.push_back({std::to_string(i + 1), std::to_string(r.orbits[i].points.size()),
                                      std::to_string(r.orbits[i].points[j]),
                                      std::to_string(r.orbits[i].transversal[j])});
        break;
    case ActionTable::Kind: {
        const zyk::ActionKind &k = r.kind;
        table.rows = {{"Wirkung", zyk::ActionKindText(r)},
                      {"transitiv", yesNo(k.transitive)},
                      {"Transitivitätsgrad", std::to_string(k.transitivity)},
                      {"regulär", yesNo(k.regular)},
                      {"semiregulär", yesNo(k.semiregular)},
                      {"primitiv", yesNo(k.primitive)}};
        // Rank and subdegrees describe the orbits of a point stabiliser and are given for
        // transitive groups only. S(4) on 4 points has rank 2 with subdegrees 1 and 3, which add
        // up to the 4 points.
        if (k.transitive) {
            table.rows.push_back({"Rang", std::to_string(k.rank)});
            table.rows.push_back({"Subgrade", listed(k.subdegrees)});
            for (const zyk::BlockSystem &system : r.blockSystems) {
                std::string blocks;
                for (const auto &block : system) blocks += (blocks.empty() ? "" : " ") + pointSet(block);
                table.rows.push_back({"Blöcke der Größe " + std::to_string(system.front().size()), blocks});
            }
            if (r.blockSystems.empty()) table.rows.push_back({"Blocksysteme", "nur die trivialen"});
        }
        break;
    }
    case ActionTable::Stabiliser: {
        // 0 means that no stabiliser is stored, because none was asked for or the job is still
        // running or was cancelled.
        if (stabiliserPoint_ == 0) break;
        size_t orbit = 0;
        for (const zyk::Orbit &o : r.orbits)
            if (std::binary_search(o.points.begin(), o.points.end(), stabiliserPoint_)) orbit = o.points.size();
        const QString name = nameText(stabiliserName_);
        table.rows = {{"Punkt", std::to_string(stabiliserPoint_)},
                      {"Ordnung", std::to_string(stabiliser_.size())},
                      {"Elemente (Nr.)", listed(stabiliser_)},
                      {"Name", (name.isEmpty() ? unnamedText() : name).toStdString()},
                      {"Bahn und Stabilisator", zyk::OrbitStabiliserText(group, r.order, orbit, stabiliser_.size())}};
        break;
    }
    case ActionTable::Induced: {
        // Covers the time before the first induced action as well as a run that is under way or
        // was cancelled.
        if (!induced_) break;
        const zyk::InducedAction &a = induced_->action;
        table.rows = {
            {"Wirkung", induced_->k == 0 ? "G auf den Nebenklassen von UG"
                                         : "G auf den Teilmengen mit " + std::to_string(induced_->k) + " Punkten"},
            {"Grad", std::to_string(a.degree)},
            {"Kern (Nr.)", listed(a.kernel)},
            {"Ordnung des Kerns", std::to_string(a.kernel.size())},
            {"Ordnung des Bildes", std::to_string(a.imageOrder)}};
        for (size_t i = 0; i < a.generators.size(); ++i)
            table.rows.push_back({"Bild von Nr. " + std::to_string(a.generators[i]), a.generatorTexts[i]});
        break;
    }
    case ActionTable::Burnside:
        table.heads = {"Vertreter", "Klassengröße", "Zyklentyp", "Fixpunkte"};
        table.columns = "rrlr";
        for (const zyk::BurnsideRow &row : r.burnside.rows)
            table.rows.push_back({std::to_string(row.rep), std::to_string(row.size),
                                  superscripted(zyk::CycleTypeText(row)), std::to_string(row.fixed)});
        break;
    case ActionTable::CycleIndex: {
        // One row per cycle type: how many elements have it, its monomial and
        // coefficient; then Z as a whole over the common denominator |G|.
        table.heads = {"Elemente", "Monom", "Koeffizient"};
        table.columns = "rll";
        std::string sum;
        for (const zyk::Monomial &term : r.cycleIndex) {
            // A coefficient is the share of the elements with this cycle type, so multiplying it
            // by the order gives their number: for C(3), 2/3 · 3 = 2. The result is whole, and its
            // numerator alone is the count.
            const mpq_class elements = term.coefficient * r.order;
            const std::string count = elements.get_num().get_str();
            const std::string monomial = monomialCell(term.exponents);
            table.rows.push_back({count, monomial, term.coefficient.get_str()});
            // A count of 1 is left out in front of its monomial. C(3) on 3 points gives "a1³ + 2
            // a3".
            sum += (sum.empty() ? "" : " + ") + (count == "1" ? "" : count + " ") + monomial;
        }
        // The last row sums up those above: the counts add up to the order and the coefficients to
        // 1. For C(3) it reads Z(G) = (a1³ + 2 a3) / 3. The denominator is the order of the acting
        // group, so that of UG when UG acts.
        table.rows.push_back(
            {std::to_string(r.order), "Z(" + group + ") = (" + sum + ") / " + std::to_string(r.order), "1"});
        break;
    }
    case ActionTable::Colourings:
        // Set by CountColours and CountWeights alike, so the table shows the latest successful
        // count of either kind.
        if (!colourings_) break;
        table.rows = {{"Farben", std::to_string(colourings_->colours)},
                      {"Anzahl je Farbe", colourings_->weights.empty() ? "–" : listed(colourings_->weights)},
                      {"Substitution", superscripted(colourings_->substitution)},
                      {"Färbungen bis auf Symmetrie", colourings_->count}};
        break;
    }
    return table;
}

std::vector<ActionTable> ActionWindow::ShownTables() const {
    std::vector<ActionTable> shown;
    // Each table is built in full just to see whether it has rows, and the export builds it again.
    // This keeps the rule for "shown" in Table() alone.
    for (const ActionTable which : kAllTables)
        if (!Table(which).rows.empty()) shown.push_back(which);
    return shown;
}

QString ActionWindow::TableText(ActionTable which, const QString &suffix) const {
    return QString::fromStdString(written(Table(which), suffix));
}

QString ActionWindow::AllTablesText(const QString &suffix) const {
    QStringList parts;
    for (const ActionTable which : ShownTables()) parts << TableText(which, suffix);
    return parts.join(QLatin1Char('\n'));
}

void ActionWindow::CopyTable() const {
    // The suffix txt selects tab-separated text, which spreadsheets split into cells when it is
    // pasted.
    if (shown_.report) CopyToClipboard(AllTablesText(QStringLiteral("txt")), QStringLiteral("Bahnen und Zählen"));
}

void ActionWindow::CopyLatex() const {
    if (shown_.report)
        CopyToClipboard(AllTablesText(QStringLiteral("tex")), QStringLiteral("Bahnen und Zählen als LaTeX"));
}

void ActionWindow::CopyOne(ActionTable which, const QString &suffix) const {
    // The menu entries stay enabled even when there is no result, so the check has to be made
    // here.
    if (Table(which).rows.empty()) return;
    CopyToClipboard(TableText(which, suffix), copiedAs(QString::fromUtf8(namesOf(which).title), suffix));
}

// Returns the message for the user, or an empty string when all went well; SaveAs relies on this.
// The suffix of the path alone decides the format.
QString ActionWindow::SaveTo(const QString &path) const {
    if (!shown_.report) return QStringLiteral("Es gibt noch nichts zu speichern.");
    const QString suffix = FileSuffix(path);
    // Without this check written() would store any other suffix as tab-separated text under a
    // misleading name.
    if (!knownSuffix(suffix))
        return QStringLiteral(
                   "Die Datei\n%1\nwurde nicht gespeichert: Die Tabellen können nur als .csv, .tex oder .txt "
                   "gespeichert werden.")
            .arg(QDir::toNativeSeparators(path));
    return SaveText(path, AllTablesText(suffix));
}

QString ActionWindow::SaveTableTo(ActionTable which, const QString &path) const {
    if (Table(which).rows.empty()) return QStringLiteral("Es gibt noch nichts zu speichern.");
    const QString suffix = FileSuffix(path);
    // The path and the title go into a single arg() call. With two calls in a row, a "%2" inside
    // the path would be replaced by the title.
    if (!knownSuffix(suffix))
        return QStringLiteral(
                   "Die Datei\n%1\nwurde nicht gespeichert: Die Tabelle „%2“ kann nur als .csv, .tex oder .txt "
                   "gespeichert werden.")
            .arg(QDir::toNativeSeparators(path), QString::fromUtf8(namesOf(which).title));
    return SaveText(path, TableText(which, suffix));
}

void ActionWindow::SaveAs() {
    if (!shown_.report) return;
    const QString path = AskSavePath(this, QStringLiteral("Bahnen und Zählen speichern unter"),
                                     QDir::home().filePath(QStringLiteral("Bahnen-und-Zählen.csv")), kFilters);
    // An empty path means that the dialog was cancelled, which needs no message.
    if (path.isEmpty()) return;
    const QString message = SaveTo(path);
    if (!message.isEmpty()) QMessageBox::warning(this, QStringLiteral("Zyklomat"), message);
}

void ActionWindow::SaveOneAs(ActionTable which) {
    // Asked before the dialog opens, so that the user does not choose a file name for a table that
    // has no rows.
    if (Table(which).rows.empty()) return;
    const TableNames names = namesOf(which);
    const QString path =
        AskSavePath(this, QStringLiteral("%1 speichern unter").arg(QString::fromUtf8(names.title)),
                    QDir::home().filePath(QString::fromUtf8(names.file) + QStringLiteral(".csv")), kFilters);
    if (path.isEmpty()) return;
    const QString message = SaveTableTo(which, path);
    if (!message.isEmpty()) QMessageBox::warning(this, QStringLiteral("Zyklomat"), message);
}

// Creates one set of entries for the table and gives it to all the widgets listed, so each entry
// exists once however many fields show it. The window owns the actions.
void ActionWindow::addTableMenu(std::initializer_list<QWidget *> widgets, ActionTable which) {
    const QString key = QString::fromLatin1(namesOf(which).key);
    QList<QAction *> actions;
    const auto add = [&](const QString &text, const QString &name, std::function<void()> run) {
        auto *action = new QAction(text, this);
        // The key of the table and the name of the entry form the object name, as in
        // "orbitsCopyCsv". The keys must differ between tables, or two entries would share a name.
        action->setObjectName(key + name);
        connect(action, &QAction::triggered, this, std::move(run));
        actions << action;
    };
    // The lambdas run long after this method has returned, so they hold the table by value and not
    // by reference.
    add(QStringLiteral("Kopieren"), QStringLiteral("Copy"), [this, which] { CopyOne(which, QStringLiteral("txt")); });
    add(QStringLiteral("Als CSV kopieren"), QStringLiteral("CopyCsv"),
        [this, which] { CopyOne(which, QStringLiteral("csv")); });
    add(QStringLiteral("Als LaTeX kopieren"), QStringLiteral("CopyLatex"),
        [this, which] { CopyOne(which, QStringLiteral("tex")); });
    add(QStringLiteral("Speichern unter …"), QStringLiteral("Save"), [this, which] { SaveOneAs(which); });
    for (QWidget *widget : widgets) {
        if (auto *pane = qobject_cast<QPlainTextEdit *>(widget)) {
            // The pane keeps its own entries (select, copy the selection) above ours.
            pane->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(pane, &QWidget::customContextMenuRequested, this, [pane, actions](const QPoint &at) {
                // Qt makes a new menu at each call and leaves it to the caller, so it is set to
                // delete itself on closing. The added actions belong to the window and survive
                // that.
                QMenu *menu = pane->createStandardContextMenu();
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->addSeparator();
                menu->addActions(actions);
                // popup() returns at once, so the menu has to live on the heap. For a scrolling
                // pane Qt gives the position relative to the viewport, which is why it is mapped
                // from there.
                menu->popup(pane->viewport()->mapToGlobal(at));
            });
        } else {
            // For labels and the table Qt builds the menu itself from the actions attached to the
            // widget.
            widget->addActions(actions);
            widget->setContextMenuPolicy(Qt::ActionsContextMenu);
        }
    }
}
