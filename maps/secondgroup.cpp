/*
 * Turns typed text into a second group and into single elements of it. Both entry points send
 * cycle text through the same chain: commas are rewritten, brackets scanned and counted, spacing
 * normalised and the cycles parsed. A failure at any step fills the message and returns at once,
 * leaving the group null or the element 0.
 */
#include "maps/secondgroup.h"

#include "group/analysis.h"
#include "group/closure.h"
#include "group/cyclemessages.h"
#include "group/elementof.h"
#include "notation/brackets.h"
#include "notation/commanotation.h"
#include "notation/conversions.h"
#include "notation/cycleparser.h"

namespace zyk {

SecondGroup BuildSecondGroup(int32_t degree, const std::vector<std::string> &generators) {
    SecondGroup r;
    if (degree < 1 || degree > kMaxDegree) {
        r.message = DegreeRangeMessage();
        return r;
    }
    std::vector<std::vector<int32_t>> images;
    for (size_t i = 0; i < generators.size(); ++i) {
        const int32_t number = static_cast<int32_t>(i) + 1;
        std::string text = RewriteCommaNotation(generators[i]);
        BracketScan scan = ScanBrackets(text);
        if (scan.OpenCount != scan.CloseCount) {
            r.message = UnpairedGeneratorMessage(number, generators[i]);
            // Counted from 1, so that 0 stays free for a refusal that concerns no single
            // generator, such as a bad degree.
            r.generator = number;
            return r;
        }
        NormalizeSpacing(text, scan);
        ParsedGenerator parsed = ParseCheckedCycles(text, scan.OpenCount, degree);
        if (parsed.Rejected()) {
            // Only the first error of a generator is reported, although the parser may have
            // collected several.
            const CycleError &first = parsed.errors.front();
            r.message =
                first.fault == CycleFault::NotANumber ? NotANumberMessage(first.token) : CycleMessage(first, number);
            r.generator = number;
            return r;
        }
        images.push_back(std::move(parsed.image));
    }
    auto H = std::make_shared<BaseGroup>();
    H->PGrad = degree;
    H->Separator = std::string(80, '-');
    // The warning of task 1 asks the user; H is built as a job that can be
    // cancelled instead, so it goes on past element 1000.
    const ClosureResult closure =
        GenerateClosure(images, degree, H->ElemPerm, [](Limit limit) { return limit == Limit::Capacity; });
    // An incomplete closure is not a group, so nothing of it is handed out.
    if (!closure.complete) {
        r.message = OrderTooLargeMessage();
        return r;
    }
    H->OrdG = closure.ElemCount;
    BuildElementTexts(*H);
    AnalyseGroup(*H, closure);
    // From here the group is reachable only as const, so it can be shared as a fixed snapshot.
    r.group = std::move(H);
    return r;
}

ElementReading ReadElementOf(const BaseGroup &H, std::string_view text) {
    ElementReading r;
    const std::string answer(text);
    const size_t first = answer.find_first_not_of(' ');
    // The first character after any blanks decides: a bracket means cycles, anything else a
    // number. Blank text also takes the number path.
    if (first == std::string::npos || answer[first] != '(') {
        try {
            const int32_t k = StrToInt(answer);
            if (H.ValidElement(k)) {
                r.element = k;
                return r;
            }
            r.message = "Ein Element mit der Nr. " + std::to_string(k) +
                        " gibt es in H nicht.\rDie Element-Nummern gehen von 1 bis " + std::to_string(H.OrdG) + " .";
        } catch (const ConversionError &error) {
            r.message = NotANumberMessage(error.rejected());
        }
        return r;
    }
    std::string cycles = RewriteCommaNotation(answer);
    BracketScan scan = ScanBrackets(cycles);
    if (scan.OpenCount != scan.CloseCount) {
        r.message = ElementTextMessage(ElementTextFault::UnpairedBrackets);
        return r;
    }
    NormalizeSpacing(cycles, scan);
    const ParsedGenerator parsed = ParseCheckedCycles(cycles, scan.OpenCount, H.PGrad);
    if (parsed.Rejected()) {
        r.message = ElementTextMessage(parsed.errors.front(), H.PGrad);
        return r;
    }
    // Well-formed cycles can still lie outside H: with H generated by (1 2 3), the text (1 2)
    // parses but yields 0.
    r.element = ElementOf(H, parsed.image);
    if (r.element == 0) r.message = "Diese Permutation ist kein Element der Gruppe H !";
    return r;
}

}  // namespace zyk
