/*
 * Lets the user multiply or divide elements of G, one operation per round, and appends each result
 * to Memo1. Elements are read through ReadElementAnswer, so a number or a cycle text will do, and
 * are checked against the range of G before any calculation. An element out of range abandons that
 * operation only, and the question about a new one follows.
 */
#include "tasks/operationstask.h"

#include "operations/products.h"
#include "tasks/elementanswer.h"
#include "tasks/guards.h"
#include "tasks/headings.h"

namespace zyk {

namespace {

// Reads an element number; outside 1..OrdG the user is told and false returned.
bool readElement(TaskContext &ctx, const std::string &request, int32_t &element) {
    // The number is stored even when the check fails, so callers must test the result before using
    // it.
    element = ReadElementAnswer(ctx, request);
    return RequireElement(ctx, element);
}

void Multiply(TaskContext &ctx) {
    int32_t a = 0, b = 0;
    // Returning here skips the second question and goes back to the loop in OperationsTask.
    if (!readElement(ctx, "1. Faktor eingeben :", a)) return;
    if (!readElement(ctx, "2. Faktor eingeben :", b)) return;
    const BaseGroup &G = *ctx.ws.G;
    ctx.view.AddLine(Memo::Memo1, OperationLine(G, a, "  x  ", b, Product(G, a, b)));
}

void Divide(TaskContext &ctx) {
    int32_t a = 0, b = 0;
    if (!readElement(ctx, "Dividend eingeben:", a)) return;
    if (!readElement(ctx, "Divisor eingeben:", b)) return;
    const BaseGroup &G = *ctx.ws.G;
    // By the definition in the help text, a L/ b is inv(b) * a, while a /R b is a * inv(b).
    ctx.view.AddLine(Memo::Memo1, OperationLine(G, a, "  L/  ", b, LeftQuotient(G, a, b)));
    // In a commutative group both quotients are equal, so the second line is left out.
    if (!G.KommG) ctx.view.AddLine(Memo::Memo1, OperationLine(G, a, "  /R  ", b, RightQuotient(G, a, b)));
}

}  // namespace

void OperationsTask(TaskContext &ctx) {
    ctx.view.SetMemo1Bold(true);
    ctx.view.SetLabel(Label::InputHeading, "Werte für die Grund-Gruppe G");
    ShowListHeadings(ctx.view);
    // Clears Memo1, so it has to precede the lines this task adds.
    ShowGroupHeader(ctx);
    if (!RequireGroup(ctx)) return;
    ctx.view.AddLines(Memo::Memo1, {"", "", "Produkte und Divisionen in der Grund-Gruppe :", ""});
    do {
        // "Ja" selects the product and "Nein" the division; there is no third way out until the
        // question at the loop's end.
        if (ctx.Ask("Für die Multiplikation 2-er Permutationen\rwähle man den \"Ja-Button\" .\r"
                    "für die Division aber den \"Nein-Button\" ."))
            Multiply(ctx);
        else
            Divide(ctx);
    } while (ctx.Ask("   Soll eine  n e u e  Operation \r       ausgeführt werden ?"));
}

}  // namespace zyk
