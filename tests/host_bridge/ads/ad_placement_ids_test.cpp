/*
 * Pins the text behind each ad placement, since the ad layer and the level rules are keyed by
 * these strings and not by the enum. One test walks a table of seven placements; the other feeds
 * in values outside it and expects a throw whose message names the argument.
 */
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "host_bridge/ads/ad_placement_ids.h"

namespace lexiburst {
namespace {

TEST(AdPlacementIdsTest, EveryPlacementHasItsName) {
    const std::pair<AdPlacementIds, const char*> cases[] = {
        {AdPlacementIds::InterstitialGameEndWin, "game_end_win"},
        {AdPlacementIds::InterstitialGameEndLose, "game_end_lose"},
        {AdPlacementIds::InterstitialSettingsToRestart, "settings_to_restart"},
        {AdPlacementIds::RewardVideoPlayRevive, "playon"},
        {AdPlacementIds::RewardVideoPowerups, "powerups_rewarded"},
        {AdPlacementIds::RewardVideoPlayerLives, "extra_lives"},
        {AdPlacementIds::RewardedVideoLevelRewardsMultiply, "level_rewards_multiply"}};
    for (const auto& [placement, name] : cases) EXPECT_EQ(AdsConstants::GetFromPlacementId(placement), name);
    EXPECT_STREQ(AdsConstants::RewardVideoLevelRewardsMultiply, "level_rewards_multiply");
}

TEST(AdPlacementIdsTest, NoneAndValuesPastTheTableNameTheArgumentInTheirError) {
    // 0 and -1 lie below the named placements and 8 above them. An exception of another type would
    // escape the handler and fail the test.
    for (const int value : {0, 8, -1}) {
        try {
            AdsConstants::GetFromPlacementId(static_cast<AdPlacementIds>(value));
            ADD_FAILURE() << value << " must be refused";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("placementId"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace lexiburst
