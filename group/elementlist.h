#pragma once
// What the element list shows and tells about each element of G. It holds
// G itself, so the texts stay where they are and the list lives as long as
// whoever shows it, whatever group task 1 makes next.
#include <cstdint>
#include <memory>
#include <string>

#include "group/workspace.h"
#include "values/texttable.h"

namespace zyk {

// One element beyond its line.
struct ElementDetail {
    int32_t number = 0;
    int32_t order = 0;
    int32_t inverse = 0;  // element number of the inverse
    bool inCentre = false;
    std::string cycles;  // cycle text
};

class ElementList {
public:
    ElementList() = default;
    explicit ElementList(std::shared_ptr<const BaseGroup> G) : G_(std::move(G)) {}

    // Element k on line k - 1, then empty lines, so that a small group still
    // fills a page: at least 25 lines, else one more than the elements.
    int32_t LineCount() const;
    int32_t ElementCount() const { return G_ ? G_->OrdG : 0; }
    // "     k       order        cycles"; "" past the elements.
    std::string Line(int32_t index) const;
    // k from 1 to ElementCount().
    ElementDetail Detail(int32_t k) const;
    // Number, order and cycle text of every element, for the saved CSV.
    TextTable Table() const;

private:
    std::shared_ptr<const BaseGroup> G_;
};

}  // namespace zyk
