#pragma once
// A window made of plain lists and dialogs answered from a queue, so that
// the task flows run without Qt.
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "group/closure.h"
#include "tasks/dispatch.h"
#include "tasks/taskcontext.h"

namespace zyk::testing {

class RecordingView : public MainView {
public:
    std::vector<std::string> memo1, memo2;
    std::vector<std::string> memo1History;  // every line Memo1 ever received
    bool memo1Bold = true;
    std::string labels[10];
    std::string edit1, caption = "PermakonForm1";
    std::vector<std::string> elemList;       // the lines of the last list shown
    std::vector<ElementDetail> elemDetails;  // element k at [k - 1]
    int elementListFills = 0;
    bool closed = false;

    std::vector<std::string> &lines(Memo m) { return m == Memo::Memo1 ? memo1 : memo2; }
    void ClearMemo(Memo m) override { lines(m).clear(); }
    void AddLine(Memo m, const std::string &line) override { AddLines(m, {line}); }
    void AddLines(Memo m, const std::vector<std::string> &more) override {
        lines(m).insert(lines(m).end(), more.begin(), more.end());
        if (m == Memo::Memo1) memo1History.insert(memo1History.end(), more.begin(), more.end());
    }
    void SetMemo1Bold(bool bold) override { memo1Bold = bold; }
    void SetLabel(Label label, const std::string &text) override { labels[static_cast<int>(label)] = text; }
    void SetEdit1(const std::string &text) override { edit1 = text; }
    void SetCaption(const std::string &text) override { caption = text; }
    void ShowElementList(const ElementList &list) override {
        elemList.clear();
        for (int32_t i = 0; i < list.LineCount(); ++i) elemList.push_back(list.Line(i));
        elemDetails.clear();
        for (int32_t k = 1; k <= list.ElementCount(); ++k) elemDetails.push_back(list.Detail(k));
        ++elementListFills;
    }
    void CloseWindow() override { closed = true; }
};

struct Cancel {};
enum class Reply { Yes, No };
using Answer = std::variant<std::string, Cancel, Reply>;

// Thrown when a dialog opens that the queue has no fitting answer for.
struct OutOfAnswers : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class QueuedDialogs : public Dialogs {
public:
    std::deque<Answer> answers;
    std::vector<std::string> inputCaptions, questions, messages, errors;
    struct Shown {
        int x, y;
    };
    std::vector<Shown> messagePositions;
    int tableWindows = 0;
    std::vector<OperationTable> tables;  // every table shown, in order
    std::function<void(const OperationTable &)> onTable;

    QueuedDialogs &answer(std::string text) {
        answers.emplace_back(std::move(text));
        return *this;
    }
    QueuedDialogs &cancel() {
        answers.emplace_back(Cancel{});
        return *this;
    }
    QueuedDialogs &yes() {
        answers.emplace_back(Reply::Yes);
        return *this;
    }
    QueuedDialogs &no() {
        answers.emplace_back(Reply::No);
        return *this;
    }

    std::string InputBox(const std::string &caption, const std::string &, const std::string &deflt) override {
        inputCaptions.push_back(caption);
        if (answers.empty()) throw OutOfAnswers("InputBox " + caption);
        Answer a = answers.front();
        answers.pop_front();
        if (std::holds_alternative<Cancel>(a)) return deflt;
        if (!std::holds_alternative<std::string>(a)) throw OutOfAnswers("InputBox got a yes/no: " + caption);
        return std::get<std::string>(a);
    }
    bool MessageDlgPos(const std::string &text, int, int) override {
        questions.push_back(text);
        if (answers.empty() || !std::holds_alternative<Reply>(answers.front())) throw OutOfAnswers("question " + text);
        Reply r = std::get<Reply>(answers.front());
        answers.pop_front();
        return r == Reply::Yes;
    }
    void ShowMessagePos(const std::string &text, int x, int y) override {
        messages.push_back(text);
        messagePositions.push_back({x, y});
    }
    void ShowError(const std::string &text) override { errors.push_back(text); }
    void ShowTableWindow(OperationTable table) override {
        ++tableWindows;
        tables.push_back(table);
        if (onTable) onTable(table);
    }
};

// Answers the closure's limits: goes on at the warning unless told to
// stop, and records which limits were reached.
struct LimitLog {
    bool stopAtWarning = false;
    std::vector<Limit> seen;
    LimitHandler handler() {
        return [this](Limit limit) {
            seen.push_back(limit);
            return limit == Limit::Capacity || stopAtWarning;
        };
    }
};

// Runs one radio item the way the dispatcher does.
struct Session {
    RecordingView view;
    QueuedDialogs dialogs;
    Workspace ws;
    TaskContext ctx{view, dialogs, ws};
};

// A list of count elements of order 1 whose cycle texts are text(k), for
// the list's view alone.
inline ElementList ListOf(int32_t count, const std::function<std::string(int32_t)> &text) {
    auto G = std::make_shared<BaseGroup>();
    G->OrdG = count;
    G->ElemOrd.assign(static_cast<size_t>(count) + 1, 1);
    G->ElemInv.assign(static_cast<size_t>(count) + 1, 1);
    G->ElemHPD.assign(static_cast<size_t>(count) + 1, std::string());
    for (int32_t k = 1; k <= count; ++k) G->ElemHPD[static_cast<size_t>(k)] = text(k);
    return ElementList(G);
}

// Answers for task 1 with the given degree and generators.
inline void QueueGroupInput(QueuedDialogs &dialogs, const std::string &degree, const std::vector<std::string> &gens) {
    dialogs.answer(degree).answer(std::to_string(gens.size()));
    for (const std::string &g : gens) dialogs.answer(g);
}

// Runs task 1 with the given answers; its messages are forgotten, so that
// a test sees only what comes after.
inline void EnterGroup(Session &s, const std::string &degree, const std::vector<std::string> &gens) {
    QueueGroupInput(s.dialogs, degree, gens);
    RadioButtonClick(s.ctx, 1);
    s.dialogs.messages.clear();
}

}  // namespace zyk::testing
