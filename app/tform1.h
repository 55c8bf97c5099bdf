#pragma once
// The main window: the task selection, the output controls and the element
// list. It owns the workspace; the tasks write to it through MainView.
#include <QKeySequence>
#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "group/workspace.h"
#include "platform/dialogs.h"
#include "platform/mainview.h"
#include "values/optable.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QScrollArea;
class QScrollBar;
class ElementListMenu;
class ElementListView;
class MemoBox;
class TForm2;
class Zoom;

Q_DECLARE_METATYPE(std::shared_ptr<const zyk::BaseGroup>)
Q_DECLARE_METATYPE(zyk::MadeSubgroup)

// The menus of the menu bar, in their order.
enum class MainMenu { Datei, Gruppe, Struktur, Ansicht, Hilfe };

class TForm1 : public QWidget, public zyk::MainView {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The dialogs the tasks use; the window's own Qt dialogs, which show
    // operation tables in TableWindow(), unless replaced.
    void SetDialogs(zyk::Dialogs *dialogs);
    zyk::Dialogs &CurrentDialogs() const { return *dialogs_; }
    TForm2 *TableWindow() const { return tableWindow_; }
    // The element list and its context menu, for features that add to them.
    ElementListView *ElementList() const { return PaintBox1_; }
    ElementListMenu *ListMenu() const { return listMenu_; }
    // "Beenden" in "Datei".
    QAction *QuitAction() const { return quitAction_; }
    // Called with every operation table before the table window shows it,
    // with the G it belongs to (a feature adds what it knows, such as classes).
    using TableDecorator = std::function<void(zyk::OperationTable &, const zyk::BaseGroup &)>;
    void SetTableDecorator(TableDecorator decorate) { decorate_ = std::move(decorate); }
    zyk::Workspace &Workspace() { return ws_; }
    const zyk::Workspace &Workspace() const { return ws_; }

    // The dispatch of the first activation; later activations run nothing.
    void ActivateFirstTime();
    int ItemIndex() const;
    // Selects a radio item as a user click does: a change of selection dispatches.
    void SelectItem(int index);
    // Runs radio item index, selecting it first; a selected item runs again.
    void RunItem(int index);
    void ClickBackground();
    // The size and place the window takes when it is not maximised.
    void FitRestoredGeometry();
    // The size of everything the window shows ("Ansicht").
    Zoom *ViewZoom() const { return zoom_; }
    // Task 1 with the degree and generator texts entered as if typed (named
    // groups, group files); the warning above 1000 elements is asked as usual.
    void RunGroupWith(int32_t degree, const std::vector<std::string> &generators);
    // Task 3 with these element numbers as generators, as if typed ("Als UG
    // übernehmen"); the normal test and the tables are asked as usual.
    void RunSubgroupWith(const std::vector<int32_t> &generators);

    // The menu bar above the design area; while a task's dialog is open it is
    // blocked with the rest of the window. A feature adds its entries with
    // one AddMenuAction call each (object names "action..." by convention);
    // Menu() gives the menu itself for submenus and separators. The menus
    // are named "menuDatei", "menuGruppe", "menuStruktur", "menuAnsicht" and
    // "menuHilfe".
    QMenu *Menu(MainMenu which) const;
    QAction *AddMenuAction(MainMenu which, const QString &text, const char *objectName, std::function<void()> run,
                           const QKeySequence &keys = QKeySequence());

    // MainView
    void ClearMemo(zyk::Memo memo) override;
    void AddLine(zyk::Memo memo, const std::string &line) override;
    void AddLines(zyk::Memo memo, const std::vector<std::string> &lines) override;
    void SetMemo1Bold(bool bold) override;
    void SetLabel(zyk::Label label, const std::string &text) override;
    void SetEdit1(const std::string &text) override;
    void SetCaption(const std::string &text) override;
    void ShowElementList(const zyk::ElementList &list) override;
    void CloseWindow() override;

signals:
    // Task 1 made a new G; the last UG went with the old one.
    void groupChanged(std::shared_ptr<const zyk::BaseGroup> G);
    // Task 3 made a new UG (of the current G).
    void subgroupChanged(const zyk::MadeSubgroup &UG);
    // The window was closed ("Beenden", Strg+Q or its close box).
    void closed();

public slots:
    void RadioButtonClick();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void makeMenuBar();
    QSize restoredSize() const;
    // The controls at their design places on the scrolling area.
    void makeRadioGroup(QWidget *area);
    void makeMemo1AndEdit1(QWidget *area);
    void makeLabels(QWidget *area);
    void makeElementList(QWidget *area);
    void makeMemo2(QWidget *area);
    void chainTabOrder();
    MemoBox *memo(zyk::Memo memo) const;
    void tabEntersAt(int id);

    QMenuBar *menuBar_ = nullptr;
    QAction *quitAction_ = nullptr;
    TableDecorator decorate_;
    std::array<QMenu *, 5> menus_{};     // by MainMenu
    QScrollArea *designArea_ = nullptr;  // holds every control at its design place
    QGroupBox *RadioGroup1_ = nullptr;
    QButtonGroup *items_ = nullptr;
    MemoBox *Memo1_ = nullptr;
    QLineEdit *Edit1_ = nullptr;
    std::array<QLabel *, 10> labels_{};  // Label1..Label9 at their numbers
    ElementListView *PaintBox1_ = nullptr;
    ElementListMenu *listMenu_ = nullptr;
    QScrollBar *ScrollBar1_ = nullptr;
    MemoBox *Memo2_ = nullptr;

    zyk::Workspace ws_;
    TForm2 *tableWindow_ = nullptr;
    Zoom *zoom_ = nullptr;
    std::unique_ptr<zyk::Dialogs> ownDialogs_;
    zyk::Dialogs *dialogs_ = nullptr;
    QMetaObject::Connection focusWatch_;
    bool activated_ = false;
    std::deque<std::string> typedAhead_;  // for the next dispatch
};
