#pragma once
// Everything the tasks share for the life of the program. The base group G
// is one value: task 1 builds a new one aside and swaps it in only when the
// generation completed, so a stopped run never leaves a half-changed group.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "group/multable.h"
#include "group/permtable.h"

namespace zyk {

inline constexpr int32_t kMaxElem = 5051;    // capacity of the element table
inline constexpr int32_t kWarnAbove = 1000;  // the warning comes with element 1001
inline constexpr int32_t kMaxDegree = 99;    // points have at most two digits

struct BaseGroup {
    int32_t PGrad = 0;
    int32_t OrdG = 0;
    std::string Separator;
    PermTable ElemPerm;                // rows 1..OrdG
    std::vector<std::string> ElemHPD;  // cycle texts, OrdG + 1 slots, at least 25
    std::vector<int32_t> ElemOrd;
    std::vector<int32_t> ElemInv;
    MulTable MulTab;
    std::vector<int32_t> GenRow;  // element numbers of the effective generators, from 1
    std::string GenHPDText;
    std::string GenNrText;
    std::string OrdGText;
    bool KommG = true;  // the effective generators commute pairwise
    std::string ZentrumText;
    std::vector<int32_t> Zentrum;  // element numbers of the centre, ascending

    bool Exists() const { return OrdG > 0; }
    bool ValidElement(int64_t k) const { return k >= 1 && k <= OrdG; }
};

// A subgroup of G as task 3 made it: its elements in UG's list order and
// the generators as typed, both counting from 1 (slot 0 unused).
struct MadeSubgroup {
    std::shared_ptr<const BaseGroup> G;  // the group it lies in
    std::vector<int32_t> elements;       // elements[1] = 1
    std::vector<int32_t> generators;

    int32_t Order() const { return elements.empty() ? 0 : static_cast<int32_t>(elements.size()) - 1; }
    // The element numbers without the unused slot 0, as windows take them.
    std::vector<int32_t> Members() const {
        return elements.size() > 1 ? std::vector<int32_t>(elements.begin() + 1, elements.end())
                                   : std::vector<int32_t>{};
    }
};

// What outlives a task: the base group and the last subgroup. Everything
// else a task computes is handed on as a value or shown, and then dropped.
// G is never changed once it is here, so a window or a worker may keep it
// while task 1 builds the next one; before the first, it is an empty group.
struct Workspace {
    std::shared_ptr<const BaseGroup> G = std::make_shared<const BaseGroup>();
    std::optional<MadeSubgroup> UG;  // the last one task 3 made; a new G clears it

    // Called after G, or UG, was replaced.
    std::function<void()> onGroupChanged;
    std::function<void()> onSubgroupChanged;

    void SetGroup(std::shared_ptr<const BaseGroup> group) {
        G = std::move(group);
        UG.reset();
        if (onGroupChanged) onGroupChanged();
    }
    // UG's element numbers, none before task 3 made one.
    std::vector<int32_t> UgMembers() const { return UG ? UG->Members() : std::vector<int32_t>{}; }

    void SetSubgroup(MadeSubgroup subgroup) {
        UG = std::move(subgroup);
        if (onSubgroupChanged) onSubgroupChanged();
    }
};

}  // namespace zyk
