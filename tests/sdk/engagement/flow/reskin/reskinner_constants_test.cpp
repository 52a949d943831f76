/*
 * Pins the reskinner's project paths, which share the root Assets/Reskinner, and the exact
 * spelling of the placeholder that resource keys use for the skin id.
 */
#include "sdk/engagement/flow/reskin/reskinner_constants.h"

#include <gtest/gtest.h>

namespace bfn::flow {
namespace {

TEST(ReskinnerConstantsTest, TheProjectPathsJoinTheNamesUnderAssets) {
    EXPECT_EQ(ReskinnerConstants::RootPath(), "Assets/Reskinner");
    EXPECT_EQ(ReskinnerConstants::ConfigPathFolder(), "Assets/Reskinner/Resources");
    EXPECT_EQ(ReskinnerConstants::ReskinnerConfigPath(), "Assets/Reskinner/Resources/ReskinnerConfig.asset");
    EXPECT_EQ(ReskinnerConstants::GetSkinConfigPath("Winter"), "Assets/Reskinner/Winter");
    EXPECT_STREQ(ReskinnerConstants::SkinIdPath, "{SkinId}");
}

}  // namespace
}  // namespace bfn::flow
