/*
 * Checks that one missing or empty string anywhere in the list is enough for a true result, while
 * an empty list gives false.
 */
#include "sdk/engagement/flow/reskin/misc.h"

#include <string>

#include <gtest/gtest.h>

namespace bfn::flow {
namespace {

TEST(MiscTest, IsAnyNullOrEmptyLooksAtEveryString) {
    const std::string skin = "Winter";
    EXPECT_FALSE(Misc::IsAnyNullOrEmpty({}));
    EXPECT_FALSE(Misc::IsAnyNullOrEmpty({skin, "Classic"}));
    EXPECT_TRUE(Misc::IsAnyNullOrEmpty({skin, ""}));
    EXPECT_TRUE(Misc::IsAnyNullOrEmpty({std::nullopt, skin}));
}

}  // namespace
}  // namespace bfn::flow
