#include "library/generatorreader.h"

#include <stdexcept>

#include "notation/brackets.h"
#include "notation/cycleparser.h"

namespace zyk {

GeneratorReading ReadGenerator(std::string_view text, int32_t degree, int32_t number) {
    GeneratorReading r;
    std::string normal(text);
    BracketScan scan = ScanBrackets(normal);
    if (scan.OpenCount != scan.CloseCount) {
        r.problem = GeneratorProblem::UnpairedBrackets;
        return r;
    }
    NormalizeSpacing(normal, scan);
    try {
        ParsedGenerator parsed = ParseCycles(normal, number, scan.OpenCount, degree);
        if (parsed.rejected) {
            r.problem = GeneratorProblem::Refused;
            r.message = parsed.messages.empty() ? std::string() : parsed.messages.front();
            return r;
        }
        r.images = std::move(parsed.image);
    } catch (const std::runtime_error &) {
        // The reader's conversion error: the first point of a cycle is no number.
        r.problem = GeneratorProblem::NoNumber;
    }
    return r;
}

}  // namespace zyk
