#pragma once
// The main window as the tasks write to it. TForm1 implements it with
// widgets; core tests implement it with plain lists.
#include <string>
#include <vector>

#include "group/elementlist.h"

namespace zyk {

enum class Memo { Memo1, Memo2 };

// The labels by their role; the value is the label's number (Label1..Label9).
enum class Label {
    InputHeading = 1,   // what the running task asks for
    Title = 2,          // the program's heading
    ListColumns = 3,    // column heads over the element list
    ListHeading = 4,    // heading of the element list
    ResultHeading = 5,  // heading over Memo2
    ResultColumns = 6,  // column heads over Memo2
    TimePreparation = 7,
    TimeTable = 8,
    TimeTotal = 9,
};
inline constexpr Label kAllLabels[] = {Label::InputHeading,    Label::Title,         Label::ListColumns,
                                       Label::ListHeading,     Label::ResultHeading, Label::ResultColumns,
                                       Label::TimePreparation, Label::TimeTable,     Label::TimeTotal};

class MainView {
public:
    virtual ~MainView() = default;

    virtual void ClearMemo(Memo memo) = 0;
    virtual void AddLine(Memo memo, const std::string &line) = 0;
    // Several lines at once; the result is the same as adding them one by one.
    virtual void AddLines(Memo memo, const std::vector<std::string> &lines) = 0;
    virtual void SetMemo1Bold(bool bold) = 0;
    virtual void SetLabel(Label label, const std::string &text) = 0;
    virtual void SetEdit1(const std::string &text) = 0;
    virtual void SetCaption(const std::string &text) = 0;
    // Shows the element list from line 0.
    virtual void ShowElementList(const ElementList &list) = 0;
    virtual void CloseWindow() = 0;
};

}  // namespace zyk
