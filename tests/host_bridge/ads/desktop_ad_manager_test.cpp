/*
 * Checks that the desktop ad manager has no ads to offer and answers each show with an already
 * finished task holding false; the one exception is a cached rewarded video, which it reports when
 * debug mode and the debug ads flag are both on.
 */
#include <gtest/gtest.h>

#include "debug/state/debug_state.h"
#include "host_bridge/ads/desktop_ad_manager.h"
#include "tests/host_bridge/ads/ads_test_fixture.h"

namespace lexiburst {
namespace {

class DesktopAdManagerTest : public test::AdsTest {};

TEST_F(DesktopAdManagerTest, NothingIsCachedAndEveryShowIsRefused) {
    DesktopAdManager desktop;
    EXPECT_FALSE(desktop.HasCachedInterstitial());
    EXPECT_FALSE(desktop.HasCachedRewardedVideo());
    for (const bfn::AdShowResult& result : {desktop.ShowInterstitial("game_end_win"), desktop.ShowRewardedVideo("playon")}) {
        EXPECT_FALSE(result.WasShown);
        ASSERT_TRUE(result.Task.IsCompleted());
        EXPECT_FALSE(result.Task.GetResult());
    }
    DebugState::SetDebugAdsEnabled(true);
    EXPECT_FALSE(desktop.HasCachedRewardedVideo()) << "the flag alone, outside debug mode, changes nothing";
}

TEST_F(DesktopAdManagerTest, InDebugModeWithTheFlagARewardedVideoIsReady) {
    DesktopAdManager desktop;
    DebugMode();
    // Debug mode alone is not enough either; together with the flag-only check in the test above,
    // this shows that both conditions are needed.
    EXPECT_FALSE(desktop.HasCachedRewardedVideo());
    DebugState::SetDebugAdsEnabled(true);
    EXPECT_TRUE(desktop.HasCachedRewardedVideo());
    EXPECT_FALSE(desktop.HasCachedInterstitial());
}

}  // namespace
}  // namespace lexiburst
