/*
 * Empties the window, fetches the clock frequency and runs the one task that belongs to the
 * selected index. A failed number conversion inside a task surfaces here as an exception and
 * becomes an error dialog, so the tasks need no handling of their own. The two answer builders
 * list answers in the order in which InputGroup and SubgroupTask ask their questions, so a
 * reordered question there needs the same change here.
 */
#include "tasks/dispatch.h"

#include "group/cyclemessages.h"
#include "platform/stopwatch.h"
#include "tasks/hints.h"
#include "tasks/inputgroup.h"
#include "tasks/operationstask.h"
#include "tasks/showorders.h"
#include "tasks/subgrouptask.h"

namespace zyk {

void RadioButtonClick(TaskContext &ctx, int itemIndex) {
    MainView &view = ctx.view;
    view.ClearMemo(Memo::Memo1);
    view.SetEdit1(std::string());
    view.SetLabel(Label::Title, "Permutations-Gruppen");
    // The title was set just above and must not be blanked again.
    for (Label label : kAllLabels)
        if (label != Label::Title) view.SetLabel(label, std::string());
    view.ClearMemo(Memo::Memo2);
    // InputGroup needs this frequency to turn its counter readings into milliseconds.
    QueryPerformanceFrequency(ctx.CounterFreq);

    try {
        switch (itemIndex) {
        case 0: ShowHints(ctx); break;
        case 1: InputGroup(ctx); break;
        case 2: ShowOrders(ctx); break;
        case 3: SubgroupTask(ctx); break;
        case 4: OperationsTask(ctx); break;
        case 6: view.CloseWindow(); break;
        // An index of -1 or 5 lands here and leaves the window just emptied.
        default: break;
        }
    } catch (const ConversionError &error) {
        // A bad number typed in InputGroup arrives before SetGroup is reached, so the former G
        // stays in use.
        ctx.dialogs.ShowError(NotANumberMessage(error.rejected()));
    }
    // Runs after a caught conversion error as well, so answers left over from a task that broke
    // off cannot reach the next one.
    ctx.TypedAhead.clear();
}

std::deque<std::string> GroupAnswers(int32_t degree, const std::vector<std::string> &generators) {
    // Degree 4 with two generators gives "4", "2" and then the two cycle texts.
    std::deque<std::string> answers{std::to_string(degree), std::to_string(generators.size())};
    answers.insert(answers.end(), generators.begin(), generators.end());
    return answers;
}

std::deque<std::string> SubgroupAnswers(const std::vector<int32_t> &generators) {
    // The elements 5 and 9 give "2", "5", "9".
    std::deque<std::string> answers{std::to_string(generators.size())};
    for (int32_t g : generators) answers.push_back(std::to_string(g));
    return answers;
}

}  // namespace zyk
