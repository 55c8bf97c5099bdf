#include "tasks/elementanswer.h"

#include "group/cyclemessages.h"
#include "notation/brackets.h"
#include "notation/commanotation.h"
#include "notation/cycleparser.h"

namespace zyk {

namespace {

bool isCycleText(const std::string &answer) {
    const size_t first = answer.find_first_not_of(' ');
    return first != std::string::npos && answer[first] == '(';
}

}  // namespace

int32_t ElementOf(const BaseGroup &G, const std::vector<int32_t> &image) {
    if (static_cast<int32_t>(image.size()) != G.PGrad + 1) return 0;
    for (int32_t k = 1; k <= G.OrdG; ++k) {
        const uint8_t *row = G.ElemPerm.Row(k);
        bool same = true;
        for (int32_t p = 1; p <= G.PGrad && same; ++p)
            same = row[static_cast<size_t>(p)] == image[static_cast<size_t>(p)];
        if (same) return k;
    }
    return 0;
}

int32_t ReadElementAnswer(TaskContext &ctx, const std::string &request) {
    const BaseGroup &G = *ctx.ws.G;
    for (;;) {
        const std::string answer = ctx.Input(request);
        ctx.LastTyped = answer;
        ctx.view.SetCaption(answer);
        if (!isCycleText(answer)) return StrToInt(answer);

        std::string text = RewriteCommaNotation(answer);
        BracketScan scan = ScanBrackets(text);
        if (scan.OpenCount != scan.CloseCount) {
            ctx.Message(ElementTextMessage(ElementTextFault::UnpairedBrackets));
            continue;
        }
        NormalizeSpacing(text, scan);
        const ParsedGenerator parsed = ParseCheckedCycles(text, scan.OpenCount, G.PGrad);
        if (parsed.Rejected()) {
            ctx.Message(ElementTextMessage(parsed.errors.front(), G.PGrad));
            continue;
        }
        const int32_t k = ElementOf(G, parsed.image);
        if (k == 0) {
            ctx.Message(ElementTextMessage(ElementTextFault::NotInG));
            continue;
        }
        ctx.LastTyped = std::to_string(k);
        return k;
    }
}

}  // namespace zyk
