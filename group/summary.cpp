#include "group/summary.h"

#include <algorithm>

namespace zyk {

std::vector<std::string> GroupHeaderLines(const BaseGroup &G) {
    return {
        "GrundGruppe G :",
        G.Separator,
        "  PermGrad(G)   =   " + std::to_string(G.PGrad) + " ,       " + G.KommG + " ,      Ord(G)  =  " + G.OrdGText +
            "  ,       " + G.ZentrumText,
        "  G    =    " + G.GenHPDText + "    =    " + G.GenNrText,
        G.Separator,
    };
}

void ShowGroupHeader(TaskContext &ctx) {
    ctx.view.ClearMemo(Memo::Memo1);
    ctx.view.AddLines(Memo::Memo1, GroupHeaderLines(ctx.ws.G));
}

bool RequireGroup(TaskContext &ctx) {
    if (ctx.ws.G.Exists()) return true;
    ctx.Message("Es gibt noch keine Grund-Gruppe G.\rBitte zuerst in Teilaufgabe 1 die Gruppe G eingeben !");
    return false;
}

bool RequireElement(TaskContext &ctx, int32_t element) {
    if (ctx.ws.G.ValidElement(element)) return true;
    ctx.Message("Ein Element mit der Nr. " + std::to_string(element) + " gibt es nicht.\rDie Element-Nummern gehen von 1 bis " +
                std::to_string(ctx.ws.G.OrdG) + " .");
    return false;
}

void ShowOrders(TaskContext &ctx) {
    ctx.view.SetMemo1Bold(true);
    ShowGroupHeader(ctx);
    ctx.view.SetLabel(4, "Element-Liste der Grund-Gruppe G");
    ctx.view.SetLabel(3, " Nr / Ord / Element");
    ctx.view.SetLabel(5, "Verteilung der Element-Ordnungen von G");
    ctx.view.SetLabel(6, "           Ord       Anzahl");
    if (!RequireGroup(ctx)) return;

    const BaseGroup &G = ctx.ws.G;
    int32_t lo = G.OrdG;
    int32_t hi = 2;
    std::vector<int32_t> histogram(static_cast<size_t>(G.OrdG) + 1, 0);
    for (int32_t k = 2; k <= G.OrdG; ++k) {
        const int32_t o = G.ElemOrd[static_cast<size_t>(k)];
        lo = std::min(lo, o);
        hi = std::max(hi, o);
        if (o >= 1 && o <= G.OrdG) ++histogram[static_cast<size_t>(o)];
    }
    auto &values = ctx.ws.OrdValue;
    auto &counts = ctx.ws.OrdCount;
    values.assign(1, 0);
    counts.assign(1, 0);
    for (int32_t d = std::max(lo, 1); d <= hi; ++d) {
        if (G.OrdG % d != 0) continue;
        values.push_back(d);
        counts.push_back(d <= G.OrdG ? histogram[static_cast<size_t>(d)] : 0);
    }
    std::vector<std::string> rows;
    for (size_t j = 1; j < values.size(); ++j) {
        if (counts[j] != 0)
            rows.push_back("               " + std::to_string(values[j]) + "               " + std::to_string(counts[j]));
    }
    ctx.view.AddLines(Memo::Memo2, rows);
}

}  // namespace zyk
