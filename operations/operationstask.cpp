/*
 * Runs a dialogue that multiplies or divides two elements of G chosen by number and writes the
 * results to Memo1. The group check comes before the loop, and each round asks for the operation,
 * then for both numbers. Results come from lookups in MulTab and ElemInv, and OperationLine turns
 * the numbers into text.
 */
#include "operations/operationstask.h"

#include "group/summary.h"

namespace zyk {

// The result c is printed as given, not computed here; a, b and c index ElemHPD directly and must
// be valid element numbers.
std::string OperationLine(const BaseGroup &G, int32_t a, const std::string &op, int32_t b, int32_t c) {
    auto hpd = [&](int32_t k) -> const std::string & { return G.ElemHPD[static_cast<size_t>(k)]; };
    return "  " + std::to_string(a) + op + std::to_string(b) + "  =  " + hpd(a) + op + hpd(b) + "  =  " + hpd(c) +
           "  =  " + std::to_string(c);
}

int32_t Product(const BaseGroup &G, int32_t a, int32_t b) { return G.MulTab(a, b); }

int32_t LeftQuotient(const BaseGroup &G, int32_t a, int32_t b) {
    return G.MulTab(G.ElemInv[static_cast<size_t>(b)], a);
}

int32_t RightQuotient(const BaseGroup &G, int32_t a, int32_t b) {
    return G.MulTab(a, G.ElemInv[static_cast<size_t>(b)]);
}

namespace {

// Reads an element number; outside 1..OrdG the user is told and false returned.
bool readElement(TaskContext &ctx, const std::string &request, int32_t &element) {
    // The number is stored even when the check fails, so callers must return on false before using
    // it.
    element = ctx.ReadNumber(request);
    return RequireElement(ctx, element);
}

void Multiply(TaskContext &ctx) {
    int32_t a = 0, b = 0;
    // A refused number ends just this operation; the question about a new one still follows.
    if (!readElement(ctx, "1. Faktor eingeben :", a)) return;
    if (!readElement(ctx, "2. Faktor eingeben :", b)) return;
    const BaseGroup &G = ctx.ws.G;
    ctx.view.AddLine(Memo::Memo1, OperationLine(G, a, "  x  ", b, Product(G, a, b)));
}

void Divide(TaskContext &ctx) {
    int32_t a = 0, b = 0;
    if (!readElement(ctx, "Dividend eingeben:", a)) return;
    if (!readElement(ctx, "Divisor eingeben:", b)) return;
    const BaseGroup &G = ctx.ws.G;
    ctx.view.AddLine(Memo::Memo1, OperationLine(G, a, "  L/  ", b, LeftQuotient(G, a, b)));
    // Both quotients agree when a and inverse(b) commute, so the second line is written just for
    // "NK".
    if (G.KommG == "NK") ctx.view.AddLine(Memo::Memo1, OperationLine(G, a, "  /R  ", b, RightQuotient(G, a, b)));
}

}  // namespace

void OperationsTask(TaskContext &ctx) {
    ctx.view.SetMemo1Bold(true);
    ctx.view.SetLabel(1, "Werte für die Grund-Gruppe G");
    ctx.view.SetLabel(4, "Element-Liste der Grund-Gruppe G");
    ctx.view.SetLabel(3, " Nr / Ord / Element");
    ShowGroupHeader(ctx);
    if (!RequireGroup(ctx)) return;
    ctx.view.AddLines(Memo::Memo1, {"", "", "Produkte und Divisionen in der Grund-Gruppe :", ""});
    do {
        if (ctx.Ask("Für die Multiplikation 2-er Permutationen\rwähle man den \"Ja-Button\" .\r"
                    "für die Division aber den \"Nein-Button\" ."))
            Multiply(ctx);
        else
            Divide(ctx);
    } while (ctx.Ask("   Soll eine  n e u e  Operation \r       ausgeführt werden ?"));
}

}  // namespace zyk
