/*
 * Gathers what can be computed about a presentation into plain display values. ReportPresentation
 * enumerates the cosets of the given subgroup, takes the group's order from an enumeration over
 * the trivial subgroup, and adds a permutation action when one is small enough. ReportOfGroup only
 * turns a finished presentation into texts.
 */
#include "presentation/report.h"

#include "notation/cycleformat.h"
#include "presentation/faithful.h"

namespace zyk {

namespace {

std::vector<std::string> CycleTexts(const std::vector<std::vector<int32_t>> &perms) {
    std::vector<std::string> out;
    for (const auto &p : perms) {
        std::vector<int32_t> copy = p;
        out.push_back(FormatHPD(copy, static_cast<int32_t>(p.size()) - 1));
    }
    return out;
}

std::vector<std::string> Texts(const std::vector<Word> &words, const std::vector<std::string> &names, WordStyle style) {
    std::vector<std::string> out;
    for (const Word &w : words) out.push_back(WordText(w, names, style));
    return out;
}

}  // namespace

std::string NoFaithfulActionText() {
    return "keine treue Permutationsdarstellung auf höchstens " + std::to_string(kMaxActionDegree) +
           " Punkten gefunden";
}

PresentationReport ReportPresentation(const Presentation &p, const std::vector<Word> &subgroup,
                                      const CosetOptions &options) {
    PresentationReport out;
    out.generators = p.generators;
    out.relators = RelatorTexts(p);
    out.subgroup = Texts(subgroup, p.generators, WordStyle::Plain);
    const auto k = static_cast<int32_t>(p.generators.size());
    const CosetResult r = EnumerateCosets(k, p.relators, subgroup, options);
    out.decided = r.Decided();
    out.cosetsDefined = r.cosetsDefined;
    // Without a finished enumeration there is no index, order or action to show, only the reason
    // and the number of cosets defined.
    if (!out.decided) {
        out.reason = CosetEndText(r);
        return out;
    }
    out.index = r.index;
    bool trivial = true;
    // Also true for an empty list. The cosets of the trivial subgroup are the group's elements, so
    // r then gives the order too and need not be computed twice.
    for (const Word &w : subgroup) trivial = trivial && FreelyReduced(w).empty();
    CosetResult regular;
    if (trivial) {
        regular = r;
    } else {
        regular = EnumerateCosets(k, p.relators, {}, options);
    }
    // A second enumeration that does not end leaves only the order unset. For a^3, b^2, (ab)^2
    // over b, the index is 3 and the order 6.
    if (regular.Decided()) out.order = std::to_string(regular.index);
    if (!trivial) {
        if (r.index <= kMaxActionDegree) {
            out.degree = static_cast<int32_t>(r.index);
            out.permutations = CycleTexts(r.permutations);
            // False can also mean that the order stayed undecided, since the comparison needs the
            // regular action.
            out.faithful = regular.Decided() && IsFaithful(regular.permutations, r.permutations);
            if (out.faithful) out.pointStabiliser = out.subgroup;
        }
        return out;
    }
    const FaithfulAction a = FindFaithfulAction(regular.permutations, kMaxActionDegree, options.stop);
    // When nothing is found, degree and permutations stay unset, while index and order remain
    // valid.
    if (a.found) {
        out.degree = a.degree;
        out.faithful = true;
        out.permutations = CycleTexts(a.permutations);
        out.pointStabiliser = Texts(a.subgroup, p.generators, WordStyle::Plain);
    }
    return out;
}

PresentationOfGReport ReportOfGroup(const GroupPresentation &p) {
    // Filled by position, so the values must follow the field order of PresentationOfGReport.
    return {p.generators, Texts(p.relators, p.generators, WordStyle::Unicode), p.checked, p.length};
}

}  // namespace zyk
