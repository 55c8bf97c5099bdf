/*
 * Shows maps between two groups in one window: a homomorphism typed by generator images, the
 * isomorphism theorem's tables, an isomorphism test and the automorphisms of G. User actions start
 * one of three background jobs; its answer is stored in hom_, iso_ or aut_, and the matching show
 * method repaints from that. SetGroups is the one place where G_ and H_ change, and it drops the
 * results that depended on the old groups. Copying and saving read the same stored results through
 * shown(), not the widgets.
 */
#include "mapswin/mapswindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "maps/secondgroup.h"
#include "platform/qt/elementcolors.h"
#include "platform/qt/jobprogress.h"
#include "platform/qt/placement.h"
#include "platform/qt/savefile.h"
#include "structure/subgroups.h"

namespace {

const QString kFilters = QStringLiteral("CSV-Datei (*.csv);;LaTeX-Datei (*.tex);;Textdatei (*.txt)");

size_t at(int32_t k) { return static_cast<size_t>(k); }

QString q(const std::string &text) { return QString::fromStdString(text); }

// The core's messages break lines with "\r", as the task dialogs do.
QString message(const std::string &text) { return q(text).replace(QLatin1Char('\r'), QLatin1Char('\n')); }

QLabel *textLabel(const char *name) {
    auto *label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The object name lets a widget be found from outside through Qt's findChild; it is not shown to
// the user.
QPushButton *button(const QString &text, const char *name) {
    auto *b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QPlainTextEdit *textBox(const char *name) {
    auto *box = new QPlainTextEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

QTableWidget *theoremTable(const char *name) {
    auto *t = new QTableWidget;
    t->setObjectName(QString::fromLatin1(name));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setMinimumHeight(160);
    return t;
}

// A table of indices into the matched cosets and images, each cell painted
// in the colour of its index, so that the two tables look alike exactly
// where the bijection keeps the products.
void fillTable(QTableWidget *t, const std::vector<int32_t> &cells, const QStringList &labels) {
    // The labels set the side of the table. The cells must hold m·m indices row by row, each from
    // 0 to m-1, since they index the labels too.
    const auto m = static_cast<int>(labels.size());
    // Clearing removes items and headers but keeps the dimensions, so these are set anew right
    // after.
    t->clear();
    t->setRowCount(m);
    t->setColumnCount(m);
    t->setHorizontalHeaderLabels(labels);
    t->setVerticalHeaderLabels(labels);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) {
            const int32_t k = cells[static_cast<size_t>(i * m + j)];
            auto *item = new QTableWidgetItem(labels[k]);
            // The colour function is given numbers from 1, while the cells count from 0.
            const QColor colour = ElementColor(k + 1);
            item->setBackground(colour);
            item->setForeground(TextColorOn(colour));
            item->setTextAlignment(Qt::AlignCenter);
            // The table takes ownership of the item and deletes it when it is replaced or cleared.
            t->setItem(i, j, item);
        }
}

// A group without generators is the trivial one, so the text shrinks to the order alone.
std::string describe(const zyk::BaseGroup &G, const char *letter) {
    std::string text = std::string(letter) + ":  |" + letter + "| = " + std::to_string(G.OrdG) + ", Grad " +
                       std::to_string(G.PGrad) + ", erzeugt von ";
    for (size_t i = 0; i < G.GenRow.size(); ++i) {
        if (i) text += ", ";
        text += std::to_string(G.GenRow[i]) + " " + G.ElemHPD[at(G.GenRow[i])];
    }
    return G.GenRow.empty() ? std::string(letter) + ":  |" + letter + "| = 1" : text;
}

// A long list of numbers would make the window a tall column: the label
// shows the beginning, its tooltip, the copy and the file all of it.
constexpr size_t kShownNumbers = 60;
QString shortList(const std::vector<int32_t> &numbers) {
    if (numbers.size() <= kShownNumbers) return q(NumberList(numbers));
    // Copies only the first 60 numbers, so that a long list is not turned into text just to be
    // cut.
    const std::vector<int32_t> head(numbers.begin(), numbers.begin() + kShownNumbers);
    return q(NumberList(head)) + QStringLiteral(", …");
}

// Work function of the homomorphism job. It sees only the request and the job control, not the
// window.
std::optional<HomResult> checkHomomorphism(const HomRequest &request, JobControl &control) {
    HomResult result = ComputeHomomorphism(request, control.Stop());
    // A cancelled run may have broken off while naming the kernel or the image, so its result is
    // dropped as a whole.
    if (control.Canceled()) return std::nullopt;
    return result;
}

// An incomplete search proves neither yes nor no. It gives no answer here, so showIso never
// presents it as "not isomorphic".
std::optional<zyk::IsomorphismResult> searchIsomorphism(const MapsPair &p, JobControl &control) {
    zyk::IsomorphismResult r = zyk::TestIsomorphism(*p.G, *p.H, control.Progress());
    if (control.Canceled() || !r.complete) return std::nullopt;
    return r;
}

// Unlike the isomorphism search, an incomplete count is kept: it is still a lower bound, and
// showAut marks it as one.
std::optional<zyk::AutomorphismReport> countAutomorphisms(const zyk::BaseGroup &G, JobControl &control) {
    zyk::AutomorphismReport r = zyk::CountAutomorphisms(G, control.Progress());
    if (control.Canceled()) return std::nullopt;
    return r;
}

}  // namespace

MapsWindow::MapsWindow(QWidget *parent)
    : QWidget(parent, kFeatureWindow),
      homJob_(this, &checkHomomorphism),
      isoJob_(this, &searchIsomorphism),
      autJob_(this, &countAutomorphisms) {
    setWindowTitle(QStringLiteral("Abbildungen"));
    setObjectName(QStringLiteral("mapsWindow"));

    groups_ = textLabel("groups");
    hList_ = textBox("hList");
    auto *hBox = new QGroupBox(QStringLiteral("Elemente von H (Nr., Ordnung, Zyklen)"));
    auto *hLayout = new QVBoxLayout(hBox);
    hLayout->addWidget(hList_);
    hList_->setMinimumWidth(220);
    hList_->setTabStopDistance(hList_->fontMetrics().horizontalAdvance(QStringLiteral("00000")));

    // These four calls create the buttons, labels and inputs that the connections below refer to,
    // so they must come first.
    const QList<QGroupBox *> parts{homomorphismBox(), theoremBox(), isomorphismBox(), automorphismBox()};

    auto *copy = button(QStringLiteral("Kopieren"), "copyTable");
    auto *copyLatex = button(QStringLiteral("Als LaTeX kopieren"), "copyLatex");
    auto *save = button(QStringLiteral("Speichern unter …"), "saveAs");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(copyLatex);
    buttons->addWidget(save);
    buttons->addStretch(1);

    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    for (QGroupBox *part : parts) contentLayout->addWidget(part);
    contentLayout->addStretch(1);
    scroll_ = new QScrollArea;
    scroll_->setWidget(content);
    // Lets the content follow the width of the scroll area, which the word-wrapped labels need to
    // wrap sensibly.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);

    auto *middle = new QHBoxLayout;
    middle->addWidget(hBox, 1);
    middle->addWidget(scroll_, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(groups_);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    resize(1000, 720);

    // Check returns a text only if the input was refused. On success it has already written its
    // own progress text, which must not be overwritten.
    connect(check_, &QPushButton::clicked, this, [this] {
        const QString problem = Check();
        if (!problem.isEmpty()) verdict_->setText(problem);
    });
    // The kernel is taken from the stored result, not from the inputs, which may have been edited
    // since the check.
    connect(takeKernel_, &QPushButton::clicked, this, [this] {
        if (Hom() && Hom()->hom.wellDefined) emit kernelTaken(KernelGenerators());
    });
    connect(isoButton_, &QPushButton::clicked, this, &MapsWindow::TestIsomorphism);
    connect(takeIso_, &QPushButton::clicked, this, &MapsWindow::TakeIsomorphism);
    connect(autButton_, &QPushButton::clicked, this, &MapsWindow::CountAutomorphisms);
    connect(innerSpin_, &QSpinBox::valueChanged, this, &MapsWindow::ShowInner);
    connect(copy, &QPushButton::clicked, this, &MapsWindow::CopyTable);
    connect(copyLatex, &QPushButton::clicked, this, &MapsWindow::CopyLatex);
    connect(save, &QPushButton::clicked, this, &MapsWindow::SaveAs);
    // Answers are moved into the window's handlers, which store them before repainting.
    homJob_.OnAnswer([this](auto answer) { homDone(std::move(answer.result)); });
    isoJob_.OnAnswer([this](auto answer) { isoDone(std::move(answer.result)); });
    autJob_.OnAnswer([this](auto answer) { autDone(std::move(answer.result)); });
    // Undoes what TestIsomorphism set up: the button is enabled again if both groups are there,
    // and the searching text is replaced unless a result is held.
    isoJob_.OnStop([this] {
        isoButton_->setEnabled(G_ && H_);
        if (G_ && H_ && !iso_) isoText_->setText(QStringLiteral("Die Suche wurde abgebrochen."));
    });
    // The same for the count, which needs G only.
    autJob_.OnStop([this] {
        autButton_->setEnabled(G_ != nullptr);
        if (G_ && !aut_) autText_->setText(QStringLiteral("Das Zählen wurde abgebrochen."));
    });
    SetGroups(nullptr, nullptr);
}

// Builds the input area and the result labels. The grid stays empty here; rebuildInputs fills it
// with one row per generator.
QGroupBox *MapsWindow::homomorphismBox() {
    // The homomorphism.
    inputs_ = new QWidget;
    inputGrid_ = new QGridLayout(inputs_);
    inputGrid_->setContentsMargins(0, 0, 0, 0);
    check_ = button(QStringLiteral("&Prüfen"), "check");
    verdict_ = textLabel("verdict");
    kernel_ = textLabel("kernel");
    image_ = textLabel("image");
    properties_ = textLabel("properties");
    takeKernel_ = button(QStringLiteral("&Kern als UG übernehmen"), "takeKernel");
    auto *homBox = new QGroupBox(QStringLiteral("Homomorphismus φ: G → H durch die Bilder der Erzeugenden"));
    auto *homLayout = new QVBoxLayout(homBox);
    homLayout->addWidget(new QLabel(QStringLiteral("Bild jeder Erzeugenden: eine Nummer von H oder ein Zyklentext")));
    homLayout->addWidget(inputs_);
    auto *checkRow = new QHBoxLayout;
    checkRow->addWidget(check_);
    checkRow->addStretch(1);
    homLayout->addLayout(checkRow);
    homLayout->addWidget(verdict_);
    homLayout->addWidget(kernel_);
    homLayout->addWidget(image_);
    homLayout->addWidget(properties_);
    auto *kernelRow = new QHBoxLayout;
    kernelRow->addWidget(takeKernel_);
    kernelRow->addStretch(1);
    homLayout->addLayout(kernelRow);
    return homBox;
}

// Two tables side by side use the same index order, so cells at equal positions can be compared
// directly.
QGroupBox *MapsWindow::theoremBox() {
    // The first isomorphism theorem.
    equation_ = textLabel("equation");
    // Their size depends on the image, so rows and columns are set later by showTheorem.
    quotientTable_ = theoremTable("quotientTable");
    imageTable_ = theoremTable("imageTable");
    auto *group = new QGroupBox(QStringLiteral("Homomorphiesatz: G/ker φ ≅ im φ"));
    auto *theoremLayout = new QVBoxLayout(group);
    theoremLayout->addWidget(equation_);
    auto *tables = new QHBoxLayout;
    auto *leftTable = new QVBoxLayout;
    leftTable->addWidget(new QLabel(QStringLiteral("G/ker φ  (Nebenklassen r·K, K = ker φ)")));
    leftTable->addWidget(quotientTable_);
    auto *rightTable = new QVBoxLayout;
    rightTable->addWidget(new QLabel(QStringLiteral("im φ  (Bilder φ(r), Nummern in H)")));
    rightTable->addWidget(imageTable_);
    tables->addLayout(leftTable);
    tables->addLayout(rightTable);
    theoremLayout->addLayout(tables);
    return group;
}

QGroupBox *MapsWindow::isomorphismBox() {
    // G ≅ H.
    isoButton_ = button(QStringLiteral("&Ist G ≅ H?"), "testIsomorphism");
    isoText_ = textLabel("isomorphism");
    // Useful only with a found isomorphism; showIso enables and disables it accordingly.
    takeIso_ = button(QStringLiteral("Als φ ü&bernehmen"), "takeIsomorphism");
    auto *isoBox = new QGroupBox(QStringLiteral("Isomorphie G ≅ H"));
    auto *isoLayout = new QVBoxLayout(isoBox);
    auto *isoRow = new QHBoxLayout;
    isoRow->addWidget(isoButton_);
    isoRow->addWidget(takeIso_);
    isoRow->addStretch(1);
    isoLayout->addLayout(isoRow);
    isoLayout->addWidget(isoText_);
    return isoBox;
}

QGroupBox *MapsWindow::automorphismBox() {
    // Aut(G).
    autButton_ = button(QStringLiteral("&Automorphismen zählen"), "countAutomorphisms");
    autText_ = textLabel("automorphisms");
    // The range depends on the order of G and is set in SetGroups.
    innerSpin_ = new QSpinBox;
    innerSpin_->setObjectName(QStringLiteral("innerElement"));
    innerText_ = textBox("innerMap");
    innerText_->setMaximumHeight(110);
    autList_ = textBox("automorphismList");
    autList_->setMaximumHeight(140);
    auto *autBox = new QGroupBox(QStringLiteral("Automorphismen von G"));
    auto *autLayout = new QVBoxLayout(autBox);
    auto *autRow = new QHBoxLayout;
    autRow->addWidget(autButton_);
    autRow->addStretch(1);
    autLayout->addLayout(autRow);
    autLayout->addWidget(autText_);
    autLayout->addWidget(autList_);
    auto *innerRow = new QHBoxLayout;
    innerRow->addWidget(new QLabel(QStringLiteral("Innerer Automorphismus x ↦ g⁻¹xg für g = Nr.")));
    innerRow->addWidget(innerSpin_);
    innerRow->addStretch(1);
    autLayout->addLayout(innerRow);
    autLayout->addWidget(innerText_);
    return autBox;
}

// Workers still running own their groups and finish alone.
MapsWindow::~MapsWindow() = default;

// True while at least one of the three jobs runs; they are independent and may overlap.
bool MapsWindow::IsComputing() const { return homJob_.Running() || isoJob_.Running() || autJob_.Running(); }

// Cancels only the jobs. Results that were already stored stay on display.
void MapsWindow::Cancel() {
    homJob_.Cancel();
    isoJob_.Cancel();
    autJob_.Cancel();
}

// Takes new snapshots of both groups, or null for none. Results are dropped by dependency: the
// homomorphism and isomorphism with either group, the automorphisms and the chosen inner element
// only with G.
void MapsWindow::SetGroups(std::shared_ptr<const zyk::BaseGroup> G, std::shared_ptr<const zyk::BaseGroup> H) {
    // A group object that holds no group is treated like null, so the rest of the window needs
    // just one test.
    if (G && !G->Exists()) G.reset();
    if (H && !H->Exists()) H.reset();
    // Compares pointers, not contents: a rebuilt group counts as new even if it has the same
    // elements.
    const bool newG = G != G_;
    const bool changed = newG || H != H_;
    G_ = std::move(G);
    H_ = std::move(H);
    // With the same snapshots the results still hold, so they and the typed images are left alone.
    if (!changed) return;
    // Answers for the groups shown before are of no use now.
    homJob_.Cancel();
    hom_.reset();
    // The images are numbers in the old H and would name other elements in the new one.
    images_.clear();
    isoJob_.Cancel();
    iso_.reset();
    if (newG) {
        autJob_.Cancel();
        aut_.reset();
        innerElement_ = 0;
    }
    QStringList lines;
    lines << (G_ ? q(describe(*G_, "G"))
                 : QStringLiteral("Noch keine Gruppe G: Bitte zuerst mit Aufgabe 1 eine Gruppe G erzeugen."));
    lines << (H_ ? q(describe(*H_, "H")) : QStringLiteral("Noch keine zweite Gruppe H: Gruppe → Zweite Gruppe H."));
    groups_->setText(lines.join(QLatin1Char('\n')));
    // Only G decides the number of input rows. When just H changes, the typed texts survive and
    // can be checked against the new H.
    if (newG) rebuildInputs();
    for (QLineEdit *edit : imageEdits_) edit->setEnabled(H_ != nullptr);
    check_->setEnabled(G_ && H_);
    isoButton_->setEnabled(G_ && H_);
    autButton_->setEnabled(G_ != nullptr);
    innerSpin_->setEnabled(G_ != nullptr);
    showH();
    // Must follow the resets above, since it paints whatever hom_ holds at this moment.
    showHom();
    showIso();
    if (newG) {
        showAut();
        // Changing range or value would emit valueChanged and make ShowInner choose an element.
        // Blocked, innerElement_ stays 0 until the user picks one.
        const QSignalBlocker quiet(innerSpin_);
        innerSpin_->setRange(G_ ? 1 : 0, G_ ? G_->OrdG : 0);
        innerSpin_->setValue(G_ ? 1 : 0);
        innerText_->clear();
    }
}

void MapsWindow::rebuildInputs() {
    // The pointers are forgotten before the loop deletes the widgets behind them, so none is left
    // dangling.
    imageEdits_.clear();  // the layout owns them
    // Taking an item hands over the layout item but not its widget, so both are deleted. Always
    // taking index 0 works because the rest move up.
    while (QLayoutItem *item = inputGrid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!G_) return;
    for (size_t i = 0; i < G_->GenRow.size(); ++i) {
        const int32_t g = G_->GenRow[i];
        const int row = static_cast<int>(i);
        auto *label = new QLabel(
            q(zyk::GeneratorLetter(row + 1) + " = " + std::to_string(g) + "  " + G_->ElemHPD[at(g)] + "   ↦"));
        auto *edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("image%1").arg(row + 1));
        edit->setPlaceholderText(QStringLiteral("Nr. in H oder Zyklen"));
        // Return in an input acts like the button, so it does nothing while the button is
        // disabled.
        connect(edit, &QLineEdit::returnPressed, check_, &QPushButton::click);
        inputGrid_->addWidget(label, row, 0);
        inputGrid_->addWidget(edit, row, 1);
        imageEdits_.push_back(edit);
    }
    inputGrid_->setColumnStretch(1, 1);
}

// Without H the inputs are disabled and could not take the focus.
void MapsWindow::FocusInputs() {
    if (!imageEdits_.empty() && H_) imageEdits_.front()->setFocus();
}

// Fills the list of H's elements, whose numbers are what the user may type as images.
void MapsWindow::showH() {
    if (!H_) {
        hList_->setPlainText(QString());
        return;
    }
    QStringList lines;
    for (const std::string &line : ElementLines(*H_)) lines << q(line);
    hList_->setPlainText(lines.join(QLatin1Char('\n')));
}

QString MapsWindow::SetImages(const QStringList &texts) {
    // Missing texts clear their input, which Check then reports as a missing image; surplus texts
    // are ignored.
    for (size_t i = 0; i < imageEdits_.size(); ++i)
        imageEdits_[i]->setText(i < static_cast<size_t>(texts.size()) ? texts[static_cast<qsizetype>(i)] : QString());
    return Check();
}

// Reads every input before anything is changed. The first bad one returns its message and leaves
// the earlier images_ and hom_ as they were. An empty return means that the check was started, not
// that the map is a homomorphism.
QString MapsWindow::Check() {
    if (!G_ || !H_) return QStringLiteral("G und H werden beide gebraucht.");
    std::vector<int32_t> images;
    for (size_t i = 0; i < imageEdits_.size(); ++i) {
        const QString text = imageEdits_[i]->text().trimmed();
        if (text.isEmpty())
            return QStringLiteral("Das Bild von %1 fehlt.").arg(q(zyk::GeneratorLetter(static_cast<int32_t>(i) + 1)));
        const zyk::ElementReading reading = zyk::ReadElementOf(*H_, text.toStdString());
        if (reading.element == 0)
            return QStringLiteral("Bild von %1: ").arg(q(zyk::GeneratorLetter(static_cast<int32_t>(i) + 1))) +
                   message(reading.message);
        images.push_back(reading.element);
    }
    // Copied here because the local list is moved into the request below.
    images_ = images;
    // The old verdict belongs to other images. Dropping it keeps images_ and hom_ in step, since
    // the exported table prints them together.
    hom_.reset();
    showHom();
    // Has to follow showHom, which puts the input prompt into the same label.
    verdict_->setText(QStringLiteral("φ wird geprüft …"));
    // The request shares ownership of both groups, so they outlive a change of groups in the
    // window while the job runs.
    homJob_.Request(std::make_shared<const HomRequest>(HomRequest{{G_, H_}, std::move(images)}));
    return {};
}

void MapsWindow::homDone(HomResult result) {
    hom_ = std::make_shared<const HomResult>(std::move(result));
    showHom();
}

// Gives generators of the kernel as numbers in G, or an empty list if there is no valid
// homomorphism.
std::vector<int32_t> MapsWindow::KernelGenerators() const {
    if (!hom_ || !hom_->hom.wellDefined || !G_) return {};
    std::vector<int32_t> gens = zyk::SubgroupOf(*G_, hom_->hom.kernel).generators;
    // Task 3 needs at least one generator; the trivial kernel is <1>.
    if (gens.empty()) gens.push_back(1);
    return gens;
}

void MapsWindow::showHom() {
    // Covers three states below: no result yet, a refused map with the relation that failed, and a
    // homomorphism with all its data.
    const bool ok = hom_ && hom_->hom.wellDefined;
    takeKernel_->setEnabled(ok);
    if (!hom_) {
        verdict_->setText(G_ && H_ ? QStringLiteral("Die Bilder eingeben und „Prüfen“ wählen.") : QString());
        kernel_->clear();
        image_->clear();
        properties_->clear();
        // The theorem section depends on the same result, so each way out of this method repaints
        // it as well.
        showTheorem();
        return;
    }
    const zyk::Homomorphism &h = hom_->hom;
    if (!h.wellDefined) {
        verdict_->setText(QStringLiteral("Kein Homomorphismus: ") + q(h.failedRelation));
        kernel_->clear();
        image_->clear();
        properties_->clear();
        showTheorem();
        return;
    }
    verdict_->setText(QStringLiteral("φ ist ein Homomorphismus."));
    // An empty name means that none was proved; the isomorphism part is then left out.
    const QString kName = hom_->kernelName.empty() ? QString() : QStringLiteral(", ker φ ≅ ") + q(hom_->kernelName);
    kernel_->setText(
        QStringLiteral("Kern ker φ (Nummern in G): %1\n|ker φ| = %2%3;  ker φ ⊴ G (Normalteiler, wie jeder Kern)")
            .arg(shortList(h.kernel))
            .arg(h.kernel.size())
            .arg(kName));
    const QString iName = hom_->imageName.empty() ? QString() : QStringLiteral(", im φ ≅ ") + q(hom_->imageName);
    image_->setText(QStringLiteral("Bild im φ (Nummern in H): %1\n|im φ| = %2%3")
                        .arg(shortList(h.image))
                        .arg(h.image.size())
                        .arg(iName));
    // The tooltip carries the full list only when the label was shortened; otherwise it is
    // emptied, which also removes the one of an earlier result.
    kernel_->setToolTip(h.kernel.size() > kShownNumbers ? q(NumberList(h.kernel)) : QString());
    image_->setToolTip(h.image.size() > kShownNumbers ? q(NumberList(h.image)) : QString());
    auto yes = [](bool b) { return b ? QStringLiteral("ja") : QStringLiteral("nein"); };
    properties_->setText(QStringLiteral("injektiv: %1    surjektiv: %2    bijektiv: %3")
                             .arg(yes(h.injective), yes(h.surjective), yes(h.bijective())));
    showTheorem();
}

void MapsWindow::showTheorem() {
    const bool ok = hom_ && hom_->hom.wellDefined && G_;
    if (!ok) {
        equation_->setText(QStringLiteral("Erst ein Homomorphismus φ."));
        // Clearing alone would leave an empty grid standing, so rows and columns are set to 0 too.
        quotientTable_->clear();
        quotientTable_->setRowCount(0);
        quotientTable_->setColumnCount(0);
        imageTable_->clear();
        imageTable_->setRowCount(0);
        imageTable_->setColumnCount(0);
        return;
    }
    const zyk::Homomorphism &h = hom_->hom;
    QString text = QStringLiteral("|G| = |ker φ| · |im φ|:   %1 = %2 · %3.   Die Nebenklasse r·K geht auf φ(r).")
                       .arg(G_->OrdG)
                       .arg(h.kernel.size())
                       .arg(h.image.size());
    // Empty tables for a valid homomorphism mean that the image exceeds the size limit, since even
    // a trivial image gives one cell.
    if (hom_->quotientTable.empty())
        text += QStringLiteral("\nDie Tafeln werden bis |im φ| = %1 gezeigt.").arg(kTheoremTableLimit);
    equation_->setText(text);
    QStringList cosets, images;
    // Both label lists come from one loop, so entry i names a coset on the left and its image on
    // the right.
    for (const auto &[r, v] : h.cosetImages) {
        cosets << QStringLiteral("%1·K").arg(r);
        images << QString::number(v);
    }
    if (hom_->quotientTable.empty()) {
        quotientTable_->setRowCount(0);
        imageTable_->setRowCount(0);
        return;
    }
    fillTable(quotientTable_, hom_->quotientTable, cosets);
    fillTable(imageTable_, hom_->imageTable, images);
}

// Drops the old answer and locks the button before starting, so a second request cannot be made
// from it while the first runs.
void MapsWindow::TestIsomorphism() {
    if (!G_ || !H_) return;
    iso_.reset();
    isoText_->setText(QStringLiteral("Es wird nach einem Isomorphismus gesucht …"));
    isoButton_->setEnabled(false);
    takeIso_->setEnabled(false);
    // The job gets its own shared pointers to both groups instead of reading the window's members.
    isoJob_.Request(std::make_shared<const MapsPair>(MapsPair{G_, H_}));
    ShowJobProgress(isoJob_, this, QStringLiteral("Isomorphie G ≅ H"),
                    QStringLiteral("Es wird nach einem Isomorphismus G → H gesucht …"));
}

void MapsWindow::isoDone(zyk::IsomorphismResult result) {
    iso_ = std::make_shared<const zyk::IsomorphismResult>(std::move(result));
    // Matches the disabling in TestIsomorphism; the stop handler does the same when there is no
    // answer.
    isoButton_->setEnabled(true);
    showIso();
    // The answer may lie below the visible part of the scroll area by the time it arrives.
    scroll_->ensureWidgetVisible(isoText_);
}

void MapsWindow::showIso() {
    takeIso_->setEnabled(iso_ && iso_->isomorphic);
    if (!iso_) {
        // While a search runs, its progress text stays; without one, the label is emptied or asks
        // for the groups.
        if (!isoJob_.Running())
            isoText_->setText(G_ && H_ ? QString() : QStringLiteral("G und H werden beide gebraucht."));
        return;
    }
    if (!iso_->isomorphic) {
        isoText_->setText(QStringLiteral("G ist nicht isomorph zu H: ") + q(iso_->reason));
        return;
    }
    QStringList lines{QStringLiteral("G ≅ H, ein Isomorphismus:")};
    // The stored images are numbers in H_. This holds because SetGroups drops iso_ whenever either
    // group changes.
    for (const std::string &line : MapLines(*G_, *H_, iso_->images)) lines << q(line);
    isoText_->setText(lines.join(QLatin1Char('\n')));
}

void MapsWindow::TakeIsomorphism() {
    if (!iso_ || !iso_->isomorphic) return;
    QStringList texts;
    // Element numbers are valid input for Check, so a found isomorphism goes through the same
    // reading and checking as typed images.
    for (const int32_t h : iso_->images) texts << QString::number(h);
    SetImages(texts);
}

void MapsWindow::CountAutomorphisms() {
    if (!G_) return;
    // The old list is cleared along with the result, so no earlier automorphisms stand beside the
    // new progress text.
    aut_.reset();
    autText_->setText(QStringLiteral("Die Automorphismen werden gezählt …"));
    autList_->clear();
    autButton_->setEnabled(false);
    // The count depends on G alone, so the group itself is the request.
    autJob_.Request(G_);
    ShowJobProgress(autJob_, this, QStringLiteral("Automorphismen von G"),
                    QStringLiteral("Die Automorphismen von G werden gezählt …"));
}

void MapsWindow::autDone(zyk::AutomorphismReport result) {
    // Stored before showAut, which reads only aut_.
    aut_ = std::make_shared<const zyk::AutomorphismReport>(std::move(result));
    autButton_->setEnabled(true);
    showAut();
    scroll_->ensureWidgetVisible(autText_);
}

void MapsWindow::showAut() {
    if (!aut_) {
        autText_->setText(G_ ? QString() : QStringLiteral("Noch keine Gruppe G."));
        autList_->clear();
        return;
    }
    const zyk::AutomorphismReport &a = *aut_;
    // Appended to |Aut(G)| and |Out(G)|, the two values that an unfinished count leaves as lower
    // bounds.
    const QString atLeast = a.complete ? QString() : QStringLiteral(" (mindestens)");
    // For the dihedral group of order 8 the centre has 2 elements, so the lines read 8, 8/2 = 4
    // and 8/4 = 2. The arguments are inserted in one call, so a percent sign in one cannot be
    // taken for a place marker.
    QString text = QStringLiteral("|Aut(G)| = %1%2\n|Inn(G)| = |G/Z(G)| = %3\n|Out(G)| = |Aut(G)| / |Inn(G)| = %4%5")
                       .arg(q(a.order.get_str()), atLeast, q(a.inner.get_str()), q(a.outer.get_str()), atLeast);
    // An unfinished count gives its reason; a finished one with an empty list explains that the
    // list was left out for its size.
    if (!a.complete)
        text += QStringLiteral("\n") + message(a.reason);
    else if (a.list.empty())
        text += QStringLiteral("\nDie Liste der Automorphismen wird bis |Aut(G)| = 1000 gezeigt.");
    autText_->setText(text);
    QStringList lines;
    for (size_t i = 0; i < a.list.size(); ++i) {
        QStringList parts;
        for (size_t j = 0; j < a.list[i].size(); ++j)
            parts << q(zyk::GeneratorLetter(static_cast<int32_t>(j) + 1)) + QStringLiteral(" ↦ ") +
                         QString::number(a.list[i][j]);
        lines << QStringLiteral("%1:  %2").arg(i + 1).arg(parts.join(QStringLiteral(", ")));
    }
    autList_->setPlainText(lines.join(QLatin1Char('\n')));
}

void MapsWindow::ShowInner(int g) {
    // Also turns away the 0 that the spin box holds while there is no G.
    if (!G_ || !G_->ValidElement(g)) return;
    innerElement_ = g;
    // When called from elsewhere than the spin box, the box is brought into line. The blocked
    // signal keeps this from calling the method again.
    if (innerSpin_->value() != g) {
        const QSignalBlocker quiet(innerSpin_);
        innerSpin_->setValue(g);
    }
    QStringList lines{QStringLiteral("g = %1 %2").arg(g).arg(q(G_->ElemHPD[at(g)]))};
    for (const std::string &line : InnerLines(*G_, g)) lines << q(line);
    innerText_->setPlainText(lines.join(QLatin1Char('\n')));
}

// Gathers borrowed pointers to the window's state for MapsTable. They stay valid only until the
// next result or change of groups, so the struct is to be used at once and not kept.
MapsShown MapsWindow::shown() const {
    MapsShown s;
    s.G = G_.get();
    s.H = H_.get();
    // Never null, but the images are written only together with a stored verdict.
    s.typed = &images_;
    s.hom = hom_.get();
    s.iso = iso_.get();
    s.aut = aut_.get();
    s.innerElement = innerElement_;
    return s;
}

// Tab-separated text pastes into the cells of a spreadsheet.
void MapsWindow::CopyTable() const { QApplication::clipboard()->setText(q(zyk::TabText(MapsTable(shown())))); }

void MapsWindow::CopyLatex() const { QApplication::clipboard()->setText(q(zyk::LatexText(MapsTable(shown())))); }

// The suffix alone chooses the format. The result is a message to show, which SaveAs takes as a
// problem unless it is empty.
QString MapsWindow::SaveTo(const QString &path) const {
    const zyk::TextTable table = MapsTable(shown());
    const QString suffix = FileSuffix(path);
    if (suffix == QLatin1String("csv")) return SaveText(path, q(zyk::CsvText(table)));
    if (suffix == QLatin1String("tex")) return SaveText(path, q(zyk::LatexText(table)));
    if (suffix == QLatin1String("txt")) return SaveText(path, q(zyk::TabText(table)));
    return QStringLiteral(
               "Die Datei\n%1\nwurde nicht gespeichert: Die Abbildungen können nur als .csv, .tex oder .txt "
               "gespeichert werden.")
        .arg(QDir::toNativeSeparators(path));
}

void MapsWindow::SaveAs() {
    const QString path = AskSavePath(this, QStringLiteral("Abbildungen speichern unter"),
                                     QDir::home().filePath(QStringLiteral("Abbildungen.csv")), kFilters);
    // An empty path means that the dialog was dismissed, which is no error and needs no message.
    if (path.isEmpty()) return;
    const QString problem = SaveTo(path);
    if (!problem.isEmpty()) QMessageBox::warning(this, QStringLiteral("Zyklomat"), problem);
}
