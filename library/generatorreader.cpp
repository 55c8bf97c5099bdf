/*
 * Checks the bracket counts, normalizes a copy of the text and has it parsed as cycles, turning
 * the outcome into a GeneratorReading.
 */
#include "library/generatorreader.h"

#include "group/cyclemessages.h"
#include "notation/brackets.h"
#include "notation/cycleparser.h"

namespace zyk {

GeneratorReading ReadGenerator(std::string_view text, int32_t degree, int32_t number) {
    GeneratorReading r;
    std::string normal(text);
    BracketScan scan = ScanBrackets(normal);
    // Only the counts are compared, not the order of the brackets.
    if (scan.OpenCount != scan.CloseCount) {
        r.problem = GeneratorProblem::UnpairedBrackets;
        return r;
    }
    NormalizeSpacing(normal, scan);
    ParsedGenerator parsed = ParseCheckedCycles(normal, scan.OpenCount, degree);
    if (parsed.Rejected()) {
        // The first error alone decides the problem and the message; images stays empty.
        const CycleError &first = parsed.errors.front();
        // The first point of a cycle is no number: the reader cannot go on.
        r.problem = first.fault == CycleFault::NotANumber ? GeneratorProblem::NoNumber : GeneratorProblem::Refused;
        r.message = CycleMessage(first, number);
        return r;
    }
    r.images = std::move(parsed.image);
    return r;
}

}  // namespace zyk
