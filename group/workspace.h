#pragma once
// Everything the tasks share for the life of the program. The base group G
// is one value: task 1 builds a new one aside and swaps it in only when the
// generation completed, so a stopped run never leaves a half-changed group.
#include <cstdint>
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
    PermTable ElemPerm;                 // rows 1..OrdG
    std::vector<std::string> ElemHPD;   // cycle texts, OrdG + 1 slots, at least 25
    std::vector<int32_t> ElemOrd;
    std::vector<int32_t> ElemInv;
    MulTable MulTab;
    std::vector<int32_t> GenRow;        // element numbers of the effective generators, from 1
    std::string GenHPDText;
    std::string GenNrText;
    std::string OrdGText;
    std::string KommG;
    std::string ZentrumText;
    std::vector<int32_t> Zentrum;       // element numbers of the centre, ascending
    int32_t ListCount = 0;
    std::vector<std::string> ListLines;

    bool Exists() const { return OrdG > 0; }
    bool ValidElement(int64_t k) const { return k >= 1 && k <= OrdG; }
};

struct Workspace {
    // The input of task 1 as it is being typed.
    int32_t EA = 0;
    int32_t OpenCount = 0;
    int32_t CloseCount = 0;
    int32_t CurLen = 0;
    int32_t ValResult = 0;
    int32_t ValCode = 0;
    int32_t InputError = 0;
    std::vector<std::string> EPG;
    std::vector<std::vector<int32_t>> GenImage;
    std::vector<std::string> GenImageText;
    std::vector<int32_t> OpenPos;
    std::vector<int32_t> ClosePos;
    std::vector<int32_t> CycleCount;

    std::string NrSetText;
    std::string HPDSetText;
    std::string InputPrompt;  // never assigned: input boxes have no prompt line
    std::string TimeText;
    int64_t StartCount = 0;
    int64_t StopCount = 0;
    int64_t TotalMs = 0;
    int64_t LastMs = 0;
    int64_t CounterFreq = 0;

    BaseGroup G;

    // Task 2.
    std::vector<int32_t> OrdValue;
    std::vector<int32_t> OrdCount;

    // Task 3; the table window paints from these.
    int32_t OrdUG = 0;
    int32_t OrdFaG = 0;
    std::string TableKind;
    std::string KommFaG;
    std::string KommUG;
    std::vector<int32_t> UGElem;
    std::vector<std::vector<int32_t>> CosetTab;
    MulTable UGTable;   // products of UG's elements, in the order of UGElem
    MulTable FaGTable;  // coset labels, in coset order
};

}  // namespace zyk
