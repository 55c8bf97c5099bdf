#pragma once
// The main window: the task selection, the output controls and the element
// list. It owns the workspace; the tasks write to it through MainView.
#include <QWidget>
#include <array>
#include <memory>

#include "group/workspace.h"
#include "platform/dialogs.h"
#include "platform/mainview.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QScrollBar;
class ElementListMenu;
class ElementListView;
class MemoBox;
class TForm2;

class TForm1 : public QWidget, public zyk::MainView {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The dialogs the tasks use; the window's own Qt dialogs, which show
    // operation tables in TableWindow(), unless replaced.
    void SetDialogs(zyk::Dialogs *dialogs);
    TForm2 *TableWindow() const { return tableWindow_; }
    zyk::Workspace &Workspace() { return ws_; }
    const zyk::Workspace &Workspace() const { return ws_; }

    // The dispatch of the first activation; later activations run nothing.
    void ActivateFirstTime();
    int ItemIndex() const;
    // Selects a radio item as a user click does: a change of selection dispatches.
    void SelectItem(int index);
    void ClickBackground();
    // The size and place the window takes when it is not maximised.
    void FitRestoredGeometry();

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

public slots:
    void RadioButtonClick();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The controls at their design places on the scrolling area.
    void makeRadioGroup(QWidget *area);
    void makeMemo1AndEdit1(QWidget *area);
    void makeLabels(QWidget *area);
    void makeElementList(QWidget *area);
    void makeMemo2(QWidget *area);
    void chainTabOrder();
    MemoBox *memo(zyk::Memo memo) const;
    void tabEntersAt(int id);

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
    std::unique_ptr<zyk::Dialogs> ownDialogs_;
    zyk::Dialogs *dialogs_ = nullptr;
    QMetaObject::Connection focusWatch_;
    bool activated_ = false;
};
