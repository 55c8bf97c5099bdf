#pragma once
// What a presentation and a presentation of G come to, as plain values
// with the fields of their dumps.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "presentation/cosets.h"
#include "presentation/ofgroup.h"
#include "presentation/reader.h"

namespace zyk {

struct PresentationReport {
    std::vector<std::string> generators;
    std::vector<std::string> relators;  // Plain texts: a^4, (a*b)^2
    std::vector<std::string> subgroup;  // the words typed after "over", as texts; empty for the trivial subgroup
    bool decided = false;               // the enumeration of the subgroup's cosets ended
    std::string reason;                 // when not decided: CosetEndText
    std::optional<int64_t> index;       // of the subgroup
    int64_t cosetsDefined = 0;          // by that enumeration
    std::optional<std::string> order;   // decimal, when the trivial subgroup's enumeration ended too
    // The action shown: on the cosets of the student's subgroup when there
    // is one (at most 99 of them), else the faithful one found; permutations
    // are the generators' cycle texts on it.
    std::optional<int32_t> degree;
    bool faithful = false;
    std::vector<std::string> permutations;
    // The subgroup whose cosets are the points of a faithful action found.
    std::vector<std::string> pointStabiliser;
};

PresentationReport ReportPresentation(const Presentation &p, const std::vector<Word> &subgroup,
                                      const CosetOptions &options = {});

// "keine treue Permutationsdarstellung auf höchstens 99 Punkten gefunden"
std::string NoFaithfulActionText();

struct PresentationOfGReport {
    std::vector<std::string> generators;
    std::vector<std::string> relators;  // Unicode texts: a⁴, (ab)²
    bool checked = false;
    int64_t length = 0;
};

PresentationOfGReport ReportOfGroup(const GroupPresentation &p);

}  // namespace zyk
