#include <gtest/gtest.h>

#include "bsgs/figures.h"
#include "bsgs/stabchain.h"
#include "bsgs/words.h"
#include "testkit/perms.h"

namespace zyk::bsgs {
namespace {

using zyk::testing::fromCycles;

TEST(Smoke, Builds) {
    auto c = StabChain::Build(8, std::vector<ImageArray>{fromCycles("(1 2)", 8), fromCycles("(1 2 3 4 5 6 7 8)", 8)});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Order(), 40320);
}

}  // namespace
}  // namespace zyk::bsgs
