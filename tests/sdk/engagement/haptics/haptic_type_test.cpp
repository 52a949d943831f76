/*
 * Checks the text given for haptic types: named members give their names, and an unnamed value
 * such as 42 its number.
 */
#include <gtest/gtest.h>

#include "sdk/engagement/haptics/haptic_type.h"

namespace bfn {
namespace {

TEST(HapticTypeTest, NamesEveryMemberAndNumbersAnythingElse) {
    EXPECT_EQ(ToString(HapticType::Selection), "Selection");
    EXPECT_EQ(ToString(HapticType::ImpactMedium), "ImpactMedium");
    EXPECT_EQ(ToString(HapticType::Failure), "Failure");
    EXPECT_EQ(ToString(static_cast<HapticType>(42)), "42");
}

}  // namespace
}  // namespace bfn
