/*
 * Covers the ad commands as they behave on the desktop, with no host or ad manager set up. Both
 * commands call back before Execute returns, so no test here steps a frame: an interstitial simply
 * completes, and a rewarded ad answers false. The enabled query says false with or without a
 * module, and the placement names are checked here too, None included.
 */
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "host_bridge/ads/ad_placement_ids.h"
#include "host_bridge/ads/ads_enabled_qry.h"
#include "host_bridge/ads/show_interstitial_ad_cmd.h"
#include "host_bridge/ads/show_rewarded_ad_cmd.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class DesktopAdsTest : public test::EngineTest {};

TEST_F(DesktopAdsTest, AnInterstitialIsOverAtOnce) {
    int completed = 0;
    ShowInterstitialAdCmd::Execute("settings_to_restart", [&completed] { ++completed; });
    EXPECT_EQ(completed, 1);
    // Calling an empty std::function throws, so the command has to test the callback before using
    // it; this line passes by not throwing.
    ShowInterstitialAdCmd::Execute("game_end_win", {});
}

TEST_F(DesktopAdsTest, ARewardedAdReportsAtOnceThatNoneWasWatched) {
    std::optional<bool> watched;
    ShowRewardedAdCmd::Execute(AdPlacementIds::RewardVideoPowerups, [&watched](bool rewarded) { watched = rewarded; });
    ASSERT_TRUE(watched.has_value());
    EXPECT_FALSE(*watched);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[Ads] No rewarded ad on the desktop for \"powerups_rewarded\""));
}

TEST_F(DesktopAdsTest, AdsAreNeverOfferedOnTheDesktop) {
    struct Module {
        // Set to true so that the false answer below cannot come from the module's own switch.
        bool rewardedVideoEnabled = true;
    };
    EXPECT_FALSE(AdsEnabledQry::Execute());
    EXPECT_FALSE(AdsEnabledQry::Execute(Module{}));
}

// The suite shares its name with the one in ad_placement_ids_test.cpp, so within one test program
// the test names must differ.
TEST(AdPlacementIdsTest, EveryPlacementHasItsNetworkIdAndNoneHasNone) {
    const std::pair<AdPlacementIds, const char*> cases[] = {
        {AdPlacementIds::InterstitialGameEndWin, "game_end_win"},
        {AdPlacementIds::InterstitialGameEndLose, "game_end_lose"},
        {AdPlacementIds::InterstitialSettingsToRestart, "settings_to_restart"},
        {AdPlacementIds::RewardVideoPlayRevive, "playon"},
        {AdPlacementIds::RewardVideoPowerups, "powerups_rewarded"},
        {AdPlacementIds::RewardVideoPlayerLives, "extra_lives"},
        {AdPlacementIds::RewardedVideoLevelRewardsMultiply, "level_rewards_multiply"}};
    for (const auto& [placement, id] : cases) EXPECT_EQ(AdsConstants::GetFromPlacementId(placement), id);
    EXPECT_THROW(AdsConstants::GetFromPlacementId(AdPlacementIds::None), std::out_of_range);
    EXPECT_THROW(AdsConstants::GetFromPlacementId(static_cast<AdPlacementIds>(8)), std::out_of_range);
}

}  // namespace
}  // namespace lexiburst
