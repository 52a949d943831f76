/*
 * Compares the player's next level with the start level configured for a placement; settings,
 * requirements or an entry that are missing allow the ad.
 */
#include "host_bridge/ads/is_interstitial_allowed_qry.h"

#include "foundation/config/game_settings_config_state.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

bool IsInterstitialAllowedQry::Execute(const std::string& placementId) {
    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    if (!settings || !settings->adsConfig || !settings->adsConfig->enabled) return true;
    const auto& startLevels = settings->adsConfig->interstitialStartLevelConfig;
    if (!startLevels || !startLevels->placementLevelRequirements) return true;
    const auto& requirements = *startLevels->placementLevelRequirements;
    const auto entry = requirements.find(placementId);
    if (entry == requirements.end()) return true;
    const auto& progress = ChapterProgressionService::ProgressionData();
    // With totalLevelProgress at 4, levelNumber is 5: an entry of 5 allows the ad, 6 refuses it.
    // Without progress data the level counts as 1.
    const int levelNumber = (progress ? progress->totalLevelProgress : 0) + 1;
    return levelNumber >= entry->second;
}

}  // namespace lexiburst
