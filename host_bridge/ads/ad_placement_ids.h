/*
 * Maps ad placement numbers to the strings the ad layer uses for them. A placement needs an
 * enumerator, a string constant and a case in GetFromPlacementId; without the case the lookup
 * throws.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace lexiburst {

// The values are written out, so reordering the enumerators leaves the numbers unchanged. None is
// 0, so a zero-initialised placement is None and has no string.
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
    static constexpr const char* InterstitialGameEndWin = "game_end_win";
    static constexpr const char* InterstitialGameEndLose = "game_end_lose";
    static constexpr const char* InterstitialSettingsToRestart = "settings_to_restart";
    static constexpr const char* RewardVideoPlayRevive = "playon";
    static constexpr const char* RewardVideoPowerups = "powerups_rewarded";
    static constexpr const char* RewardVideoPlayerLives = "extra_lives";
    static constexpr const char* RewardVideoLevelRewardsMultiply = "level_rewards_multiply";
    // Stored setting, present (1) once an interstitial has been shown.
    static constexpr const char* HasShownInterstitialAdEverKey = "hasShownInterstitialAdEver";

    // The placement's name as the ad layer knows it; None and values outside
    // the enumeration have none.
    static std::string GetFromPlacementId(AdPlacementIds placement) {
        // There is no default case, so a compiler that checks switches over enumerations can point
        // out an enumerator left out here.
        switch (placement) {
            case AdPlacementIds::InterstitialGameEndWin:
                return InterstitialGameEndWin;
            case AdPlacementIds::InterstitialGameEndLose:
                return InterstitialGameEndLose;
            case AdPlacementIds::InterstitialSettingsToRestart:
                return InterstitialSettingsToRestart;
            case AdPlacementIds::RewardVideoPlayRevive:
                return RewardVideoPlayRevive;
            case AdPlacementIds::RewardVideoPowerups:
                return RewardVideoPowerups;
            case AdPlacementIds::RewardVideoPlayerLives:
                return RewardVideoPlayerLives;
            case AdPlacementIds::RewardedVideoLevelRewardsMultiply:
                return RewardVideoLevelRewardsMultiply;
            // None leaves the switch and reaches the throw below, as does a number cast to the
            // enumeration that matches no case: 9 gives "placementId: 9 is not an ad placement".
            case AdPlacementIds::None:
                break;
        }
        throw std::out_of_range("placementId: " + std::to_string(static_cast<int>(placement)) +
                                " is not an ad placement");
    }
};

}  // namespace lexiburst
