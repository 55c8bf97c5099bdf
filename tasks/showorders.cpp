/*
 * Lists in Memo2 how many elements of G have each order, below the usual header and list titles.
 * The labels are set before the check for a group, so they appear even when the task then stops.
 */
#include "tasks/showorders.h"

#include "group/orderdistribution.h"
#include "tasks/guards.h"
#include "tasks/headings.h"

namespace zyk {

void ShowOrders(TaskContext &ctx) {
    ctx.view.SetMemo1Bold(true);
    ShowGroupHeader(ctx);
    ShowListHeadings(ctx.view);
    ctx.view.SetLabel(Label::ResultHeading, "Verteilung der Element-Ordnungen von G");
    ctx.view.SetLabel(Label::ResultColumns, "           Ord       Anzahl");
    if (!RequireGroup(ctx)) return;

    std::vector<std::string> rows;
    // For S(3) the rows are order 1 with 1 element, order 2 with 3 and order 3 with 2.
    for (const OrderCount &row : OrderDistribution(*ctx.ws.G))
        rows.push_back("               " + std::to_string(row.order) + "               " + std::to_string(row.count));
    ctx.view.AddLines(Memo::Memo2, rows);
}

}  // namespace zyk
