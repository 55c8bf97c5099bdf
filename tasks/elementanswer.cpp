/*
 * Turns one answer into an element number, either by plain number conversion or by parsing cycle
 * text and looking the permutation up in G. Refused cycle text repeats the request inside the
 * loop, while a non-number leaves through the exception of StrToInt. Callers apply RequireElement
 * to the result, because a typed number is returned without a range check.
 */
#include "tasks/elementanswer.h"

#include "group/cyclemessages.h"
#include "notation/brackets.h"
#include "notation/commanotation.h"
#include "notation/cycleparser.h"

namespace zyk {

namespace {

bool isCycleText(const std::string &answer) {
    // Leading spaces are skipped. An empty or blank answer finds nothing, counts as no cycle text
    // and goes to the number conversion.
    const size_t first = answer.find_first_not_of(' ');
    return first != std::string::npos && answer[first] == '(';
}

}  // namespace

int32_t ReadElementAnswer(TaskContext &ctx, const std::string &request) {
    const BaseGroup &G = *ctx.ws.G;
    for (;;) {
        const std::string answer = ctx.Input(request);
        ctx.LastTyped = answer;
        ctx.view.SetCaption(answer);
        if (!isCycleText(answer)) return StrToInt(answer);

        std::string text = RewriteCommaNotation(answer);
        BracketScan scan = ScanBrackets(text);
        // The bracket totals must agree before the scan is used for spacing and its opening count
        // is passed to the parser as the number of cycles.
        if (scan.OpenCount != scan.CloseCount) {
            ctx.Message(ElementTextMessage(ElementTextFault::UnpairedBrackets));
            continue;
        }
        NormalizeSpacing(text, scan);
        const ParsedGenerator parsed = ParseCheckedCycles(text, scan.OpenCount, G.PGrad);
        if (parsed.Rejected()) {
            // Only the first fault is reported, whereas InputGroup shows every fault of a
            // generator.
            ctx.Message(ElementTextMessage(parsed.errors.front(), G.PGrad));
            continue;
        }
        const int32_t k = ElementOf(G, parsed.image);
        // Element numbers start at 1, which leaves 0 free to mean that the permutation is not in
        // G.
        if (k == 0) {
            ctx.Message(ElementTextMessage(ElementTextFault::NotInG));
            continue;
        }
        // Replaces the cycle text stored above, so that a caller echoing LastTyped prints the
        // number.
        ctx.LastTyped = std::to_string(k);
        return k;
    }
}

}  // namespace zyk
