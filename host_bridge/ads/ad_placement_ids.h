#pragma once

#include <stdexcept>
#include <string>

namespace lexiburst {

enum class AdPlacementIds {
    None = 0,
    InterstitialGameEndWin = 1,
    InterstitialGameEndLose = 2,
    InterstitialSettingsToRestart = 3,
    RewardVideoPlayRevive = 4,
    RewardVideoPowerups = 5,
    RewardVideoPlayerLives = 6,
    RewardedVideoLevelRewardsMultiply = 7,
};

struct AdsConstants {
    // The placement's id as the ad network knows it; None and values outside
    // the enumeration have none.
    static std::string GetFromPlacementId(AdPlacementIds placement) {
        switch (placement) {
            case AdPlacementIds::InterstitialGameEndWin:
                return "game_end_win";
            case AdPlacementIds::InterstitialGameEndLose:
                return "game_end_lose";
            case AdPlacementIds::InterstitialSettingsToRestart:
                return "settings_to_restart";
            case AdPlacementIds::RewardVideoPlayRevive:
                return "playon";
            case AdPlacementIds::RewardVideoPowerups:
                return "powerups_rewarded";
            case AdPlacementIds::RewardVideoPlayerLives:
                return "extra_lives";
            case AdPlacementIds::RewardedVideoLevelRewardsMultiply:
                return "level_rewards_multiply";
            case AdPlacementIds::None:
                break;
        }
        throw std::out_of_range("placement " + std::to_string(static_cast<int>(placement)) + " has no ad placement id");
    }
};

}  // namespace lexiburst
