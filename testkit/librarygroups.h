/*
 * Collects labelled generator texts that fit the limits and turns such a text into an analysed
 * BaseGroup. LibraryGroups first lists the candidate specs, then builds each one and each pair and
 * keeps what fits. BuildLibraryGroup takes a text through fromCycles, the closure, the element
 * texts and the analysis, in that order, since each step works on what the one before left.
 */
#pragma once
// The library's groups and their products of two, degree 2 to 40 and at
// most 5050 elements, built as task 1 builds them: the family a benchmark
// and a test name one by one.
#include <memory>
#include <string>
#include <vector>

#include "group/analysis.h"
#include "group/closure.h"
#include "group/workspace.h"
#include "library/namedgroups.h"
#include "notation/cycleformat.h"
#include "testkit/perms.h"

namespace zyk::testing {

struct LibraryEntry {
    std::string label;
    GroupText text;
};

inline std::vector<LibraryEntry> LibraryGroups(int32_t maxDegree = 40) {
    std::vector<GroupSpec> specs;
    for (const FamilyInfo &f : Families()) {
        // A family without a parameter is listed untested with n = 0; keep applies the limits to
        // it later.
        if (!f.hasParameter) {
            specs.push_back({f.family, 0});
            continue;
        }
        for (int32_t n = f.minN; n <= f.maxN; ++n) {
            const LibraryResult r = BuildNamedGroup({f.family, n});
            if (r.ok() && r.group->group.degree <= maxDegree) specs.push_back({f.family, n});
        }
    }
    std::vector<LibraryEntry> out;
    auto keep = [&out, maxDegree](const std::string &label, const LibraryResult &r) {
        // ok() comes first because the group is read only after success; whatever fails or does
        // not fit is dropped silently.
        if (r.ok() && r.group->group.degree >= 2 && r.group->group.degree <= maxDegree && r.group->order <= 5050)
            out.push_back({label, r.group->group});
    };
    for (const GroupSpec &s : specs) keep(ShortName(s), BuildNamedGroup(s));
    // Starting j at i takes each unordered pair once, squares included: 3 specs give 6 products.
    for (size_t i = 0; i < specs.size(); ++i)
        for (size_t j = i; j < specs.size(); ++j)
            keep(ShortName(specs[i]) + " x " + ShortName(specs[j]), BuildProduct(specs[i], specs[j]));
    return out;
}

inline std::shared_ptr<BaseGroup> BuildLibraryGroup(const GroupText &text) {
    auto G = std::make_shared<BaseGroup>();
    G->PGrad = text.degree;
    G->Separator = std::string(80, '-');
    std::vector<std::vector<int32_t>> keys;
    for (const std::string &g : text.generators) keys.push_back(fromCycles(g, text.degree));
    // Returning true stops the closure, so a mere warning lets it run on.
    const ClosureResult closure =
        GenerateClosure(keys, text.degree, G->ElemPerm, [](Limit limit) { return limit == Limit::Capacity; });
    G->OrdG = closure.ElemCount;
    BuildElementTexts(*G);
    AnalyseGroup(*G, closure);
    return G;
}

}  // namespace zyk::testing
