/*
 * Checks the config first and the save last, so a level the config does not name never touches the
 * rate-us save.
 */
#include "meta/progress/rate_us/rate_us_prompt_pending_qry.h"

#include <algorithm>

#include "foundation/config/game_settings_config_state.h"
#include "meta/progress/rate_us/rate_us_progression_service.h"
#include "round/level/level_state.h"

namespace lexiburst {

bool RateUsPromptPendingQry::Execute() {
    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    if (!settings || !settings->rateUsConfig || !settings->rateUsConfig->enabled) return false;
    const auto& levels = settings->rateUsConfig->levelsToShowPrompt;
    // The index counts from zero but the config's levels from one: index 4 is looked up as 5 in
    // the config, and as plain 4 among the levels already shown.
    const int index = LevelState::ActiveLevelIndex;
    if (std::find(levels.begin(), levels.end(), index + 1) == levels.end()) return false;
    const auto& save = RateUsProgressionService::ProgressionData();
    if (save->hasRatedGame) return false;
    const auto& shown = *save->levelsShownFor;
    return std::find(shown.begin(), shown.end(), index) == shown.end();
}

}  // namespace lexiburst
