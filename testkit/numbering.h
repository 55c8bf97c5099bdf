#pragma once
// The element numbering task 1 gives a group written as cycle texts.
#include <gtest/gtest.h>

#include <vector>

#include "group/closure.h"
#include "library/generatorreader.h"
#include "library/grouptext.h"
#include "notation/cycleformat.h"
#include "testkit/perms.h"

namespace zyk::testing {

// Rows 1..order of the element table, in the closure's order.
inline std::vector<Perm> numbering(const GroupText &g) {
    std::vector<std::vector<int32_t>> keys;
    int32_t number = 0;
    for (const std::string &text : g.generators) {
        const GeneratorReading r = ReadGenerator(text, g.degree, ++number);
        EXPECT_EQ(r.problem, GeneratorProblem::None) << text;
        if (r.problem != GeneratorProblem::None) return {};
        keys.push_back(r.images);
    }
    PermTable table;
    const ClosureResult c = GenerateClosure(keys, g.degree, table, [](Limit) { return false; });
    EXPECT_TRUE(c.complete);
    std::vector<Perm> rows;
    for (int32_t k = 1; k <= c.ElemCount; ++k) {
        Perm p{0};
        for (int32_t i = 1; i <= g.degree; ++i) p.push_back(table.Row(k)[i]);
        rows.push_back(p);
    }
    return rows;
}

}  // namespace zyk::testing
