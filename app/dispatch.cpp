/*
 * Wipes the texts the last task left in the main view, then runs the task that belongs to the
 * clicked radio item.
 */
#include "app/dispatch.h"

#include "app/hints.h"
#include "group/inputgroup.h"
#include "group/summary.h"
#include "operations/operationstask.h"
#include "platform/stopwatch.h"
#include "subgroup/subgrouptask.h"

namespace zyk {

void RadioButtonClick(TaskContext &ctx, int itemIndex) {
    MainView &view = ctx.view;
    view.ClearMemo(Memo::Memo1);
    view.SetEdit1(std::string());
    view.SetLabel(2, "Permutations-Gruppen");
    for (int label : {1, 3, 4, 5, 6, 7, 8, 9}) view.SetLabel(label, std::string());
    view.ClearMemo(Memo::Memo2);
    QueryPerformanceFrequency(ctx.ws.CounterFreq);

    try {
        // Index 5 and unknown indexes land in default: the view is already cleared, but no task
        // runs.
        switch (itemIndex) {
        case 0: ShowHints(ctx); break;
        case 1: InputGroup(ctx); break;
        case 2: ShowOrders(ctx); break;
        case 3: SubgroupTask(ctx); break;
        case 4: OperationsTask(ctx); break;
        case 6: view.CloseWindow(); break;
        default: break;
        }
    } catch (const ConversionError &error) {
        // Only a ConversionError ends here as a dialog; other exceptions go on to the caller.
        ctx.dialogs.ShowError(error.what());
    }
}

}  // namespace zyk
