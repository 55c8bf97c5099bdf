#include <gtest/gtest.h>

#include "bsgs/figures.h"
#include "bsgs/stabchain.h"
#include "bsgs/words.h"
#include "library/namedgroups.h"
#include "testkit/perms.h"

namespace zyk::bsgs {
namespace {

using zyk::testing::fromCycles;

std::vector<ImageArray> gensOf(const GroupText &g) {
    std::vector<ImageArray> gens;
    for (const std::string &t : g.generators) gens.push_back(fromCycles(t, g.degree));
    return gens;
}

TEST(Smoke, Published) {
    for (const Family f : {Family::Rubik, Family::PocketCube, Family::FifteenPuzzle, Family::Mathieu11, Family::Mathieu12,
                           Family::Mathieu22, Family::Mathieu23, Family::Mathieu24}) {
        const LibraryResult r = BuildNamedGroup({f, 0});
        ASSERT_TRUE(r.ok());
        auto c = StabChain::Build(r.group->group.degree, gensOf(r.group->group));
        ASSERT_TRUE(c);
        EXPECT_EQ(c->Order().get_str(), r.group->orderText) << r.group->group.name;
    }
}

}  // namespace
}  // namespace zyk::bsgs
