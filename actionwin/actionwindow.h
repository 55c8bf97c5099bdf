#pragma once
// The window "Bahnen und Zählen": G (or UG) acting on the points, a point's
// stabiliser, the action on UG's cosets and on k-subsets, and counting
// colourings up to symmetry. Handed G as an unchangeable snapshot, it
// computes in workers, so that nothing holds up the main window.
#include <QWidget>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "action/induced.h"
#include "action/report.h"
#include "platform/qt/windowjob.h"
#include "structure/naming.h"
#include "values/texttable.h"

class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// What the window asks about: one G, UG's element numbers (maybe none) and
// whether UG rather than G acts.
struct ActionRequest {
    std::shared_ptr<const zyk::BaseGroup> G;
    std::vector<int32_t> ug;
    bool ugActs = false;
};

struct ActionResult {
    std::shared_ptr<const zyk::BaseGroup> G;
    std::shared_ptr<const zyk::ActionReport> report;
};

// The action on UG's cosets (k = 0) or on the k-subsets.
struct InducedRequest {
    std::shared_ptr<const zyk::BaseGroup> G;
    std::vector<int32_t> ug;
    int32_t k = 0;
};

struct InducedResult {
    int32_t k = 0;
    zyk::InducedAction action;
};

// A point's stabiliser in the acting group, and its name.
struct StabiliserRequest {
    std::shared_ptr<const zyk::BaseGroup> G;
    std::shared_ptr<const zyk::Subgroup> acting;
    int32_t point = 0;
};

struct StabiliserResult {
    std::vector<int32_t> members;
    zyk::GroupName name;
};

// The tables of the window, each copied and saved on its own; the window's
// buttons take all of them that are shown, in this order.
enum class ActionTable { Orbits, Kind, Stabiliser, Induced, Burnside, CycleIndex, Colourings };

class ActionWindow : public QWidget {
    Q_OBJECT

public:
    explicit ActionWindow(std::shared_ptr<const zyk::BaseGroup> G = nullptr, std::vector<int32_t> ug = {},
                          QWidget *parent = nullptr);
    ~ActionWindow() override;

    // What is shown now: null while computing, after a stop or without G.
    const ActionResult *Result() const { return shown_.report ? &shown_ : nullptr; }
    bool IsComputing() const;
    bool IsInducing() const;
    bool IsStabilising() const;
    // The stabiliser shown (its point and elements), if any; it comes from a worker.
    int32_t StabiliserPoint() const { return stabiliserPoint_; }
    const std::vector<int32_t> &Stabiliser() const { return stabiliser_; }
    // The colourings shown last: colours, weights (empty: none) and the count.
    struct Colourings {
        int32_t colours = 0;
        std::vector<int32_t> weights;
        std::string count;
        std::string substitution;  // the substitution into Z written out
    };
    const std::optional<Colourings> &ShownColourings() const { return colourings_; }
    // The induced action shown last, if any (k = 0: on the cosets).
    const std::optional<InducedResult> &ShownInduced() const { return induced_; }
    QString KindText() const;
    QString CountText() const;
    // A table as the copies and saves write it; no rows while it is not shown.
    zyk::TextTable Table(ActionTable which) const;
    // The tables that have rows now.
    std::vector<ActionTable> ShownTables() const;
    // One table, or all shown ones, as tab text ("txt"), CSV ("csv") or LaTeX ("tex").
    QString TableText(ActionTable which, const QString &suffix) const;
    QString AllTablesText(const QString &suffix) const;
    // Writes all shown tables, or one, as .csv, .tex or .txt; the German
    // message of a failure, empty on success.
    QString SaveTo(const QString &path) const;
    QString SaveTableTo(ActionTable which, const QString &path) const;

public slots:
    void SetGroup(std::shared_ptr<const zyk::BaseGroup> G, std::vector<int32_t> ug = {});
    void SetSubgroup(std::vector<int32_t> ug);
    // UG rather than G acts (when there is a UG).
    void SetUgActs(bool ugActs);
    // The stabiliser of a point and its name, in a worker.
    void ShowStabiliser(int32_t point);
    // Colourings with k colours; false (and a note) when k is out of range.
    bool CountColours(int32_t colours);
    // Colourings with these counts of each colour ("2,2,2"); false and a note on an error.
    bool CountWeights(const QString &text);
    // The action on UG's cosets (k = 0) or on the k-subsets (1 <= k <= 3), in a worker.
    bool StartInduced(int32_t k);
    // All shown tables.
    void CopyTable() const;
    void CopyLatex() const;
    void SaveAs();
    // One table, as from its context menu.
    void CopyOne(ActionTable which, const QString &suffix) const;
    void SaveOneAs(ActionTable which);
    void Cancel();

signals:
    // The figures of the current G are shown.
    void Computed();
    void InducedComputed();
    void StabiliserComputed();
    // "Als UG übernehmen": task 3 with these generators.
    void takeSubgroup(std::vector<int32_t> generators);
    // "Als neues G übernehmen": task 1 with this degree and generator texts.
    void takeGroup(int32_t degree, std::vector<std::string> generators);

private:
    void start();
    void finished(ActionResult result);
    void inducedFinished(InducedResult result);
    void inducedEnded();
    void stabiliserFinished(int32_t point, StabiliserResult result);
    void stabiliserEnded();
    // The window's boxes, each built once by the constructor.
    QLayout *orbitsBox();
    QLayout *stabiliserBox();
    QLayout *inducedBox();
    QLayout *countBox();
    // "Kopieren", "Als LaTeX kopieren", "Speichern unter …" for every table.
    QLayout *exportButtons();
    void showResult();
    void showEmpty(const QString &note);
    void showInduced();
    // "Kopieren", "Als CSV kopieren", "Als LaTeX kopieren", "Speichern unter …"
    // for one table, in the context menu of the widget showing it.
    void addTableMenu(std::initializer_list<QWidget *> widgets, ActionTable which);

    std::shared_ptr<const zyk::BaseGroup> G_;
    std::vector<int32_t> ug_;
    bool ugActs_ = false;
    ActionResult shown_;
    std::shared_ptr<const zyk::Subgroup> actingGroup_;
    WindowJob<ActionRequest, ActionResult> job_;
    WindowJob<InducedRequest, InducedResult> inducedJob_;
    std::optional<InducedResult> induced_;
    WindowJob<StabiliserRequest, StabiliserResult> stabiliserJob_;
    int32_t stabiliserPoint_ = 0;
    std::vector<int32_t> stabiliser_;
    zyk::GroupName stabiliserName_;
    std::optional<Colourings> colourings_;

    ProgressRow *progressRow_;
    QLabel *note_;
    QWidget *content_;
    QCheckBox *ugActsBox_;
    QLabel *kind_;
    QPlainTextEdit *orbits_;
    QPlainTextEdit *blocks_;
    QSpinBox *point_;
    QLabel *stabiliserText_;
    QPushButton *takeStabiliser_;
    QTableWidget *burnside_;
    QLabel *burnsideSum_;
    QPlainTextEdit *cycleIndex_;
    QSpinBox *colours_;
    QLineEdit *weights_;
    QLabel *countText_;
    QSpinBox *subsetK_;
    QPushButton *cosetButton_;
    QLabel *inducedText_;
    QPushButton *takeInduced_;
};
