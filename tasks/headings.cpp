/*
 * Fills the window places that several tasks share: the summary of G in Memo1 and the titles of
 * the element list.
 */
#include "tasks/headings.h"

#include "group/summary.h"

namespace zyk {

void ShowGroupHeader(TaskContext &ctx) {
    // Everything already in Memo1 is lost here, so a task adds its own lines after this call.
    ctx.view.ClearMemo(Memo::Memo1);
    ctx.view.AddLines(Memo::Memo1, GroupHeaderLines(*ctx.ws.G));
}

void ShowListHeadings(MainView &view) {
    view.SetLabel(Label::ListHeading, "Element-Liste der Grund-Gruppe G");
    view.SetLabel(Label::ListColumns, " Nr / Ord / Element");
}

}  // namespace zyk
