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
class QPlainTextEdit;
class QScrollArea;
class QScrollBar;
class ElementListMenu;
class ElementListView;

class TForm1 : public QWidget, public zyk::MainView {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The dialogs the tasks use; the window's own Qt dialogs unless replaced.
    void SetDialogs(zyk::Dialogs *dialogs);
    zyk::Workspace &Workspace() { return ws_; }
    const zyk::Workspace &Workspace() const { return ws_; }

    // The dispatch of the first activation; later activations run nothing.
    void ActivateFirstTime();
    int ItemIndex() const;
    // Selects a radio item as a user click does: a change of selection dispatches.
    void SelectItem(int index);
    void ClickBackground();

    // Read access for tests and the replay driver.
    QString LabelText(int number) const;
    QString Edit1Text() const;
    QStringList MemoLines(zyk::Memo memo) const;
    bool Memo1Bold() const;
    QStringList ElemList() const;
    QStringList ElemListPage() const;
    QScrollBar *ScrollBar1() const { return ScrollBar1_; }
    QScrollArea *DesignArea() const { return designArea_; }
    ElementListView *PaintBox1() const { return PaintBox1_; }
    ElementListMenu *ListMenu() const { return listMenu_; }
    QButtonGroup *Items() const { return items_; }

    // MainView
    void ClearMemo(zyk::Memo memo) override;
    void AddLine(zyk::Memo memo, const std::string &line) override;
    void AddLines(zyk::Memo memo, const std::vector<std::string> &lines) override;
    void SetMemo1Bold(bool bold) override;
    void SetLabel(zyk::Label label, const std::string &text) override;
    void SetEdit1(const std::string &text) override;
    void SetCaption(const std::string &text) override;
    std::string Caption() const override;
    void ShowElementList(const std::vector<std::string> &lines) override;
    void ShowElementDetails(const std::vector<zyk::ElementDetail> &details) override;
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
    QPlainTextEdit *memo(zyk::Memo memo) const;
    void tabEntersAt(int id);
    void appendText(zyk::Memo memo, const QString &text);

    QScrollArea *designArea_ = nullptr;  // holds every control at its design place
    QGroupBox *RadioGroup1_ = nullptr;
    QButtonGroup *items_ = nullptr;
    QPlainTextEdit *Memo1_ = nullptr;
    QLineEdit *Edit1_ = nullptr;
    std::array<QLabel *, 10> labels_{};  // Label1..Label9 at their numbers
    ElementListView *PaintBox1_ = nullptr;
    ElementListMenu *listMenu_ = nullptr;
    QScrollBar *ScrollBar1_ = nullptr;
    QPlainTextEdit *Memo2_ = nullptr;

    std::array<bool, 2> memoHasLines_{true, true};  // an empty document cannot tell "" from nothing
    zyk::Workspace ws_;
    std::string caption_;  // as the tasks wrote it, byte for byte
    std::unique_ptr<zyk::Dialogs> ownDialogs_;
    zyk::Dialogs *dialogs_ = nullptr;
    QMetaObject::Connection focusWatch_;
    bool activated_ = false;
};
