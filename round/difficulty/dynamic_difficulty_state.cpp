/*
 * Prepares the dynamic difficulty at a level's start: it finds the range serving the level, moves
 * the saved attempt window so that it ends just before the level, then has the key worked out from
 * that window. Nothing happens when the settings are absent or disabled.
 */
#include "round/difficulty/dynamic_difficulty_state.h"

#include <algorithm>

#include "foundation/config/game_settings_config_state.h"
#include "round/difficulty/calculate_difficulty_for_current_level_qry.h"
#include "round/difficulty/dynamic_difficulty_progression_service.h"
#include "round/level/level_state.h"
#include "round/progression/chapter_progression_state.h"

namespace lexiburst {

std::shared_ptr<DynamicDifficultyConfigDataModel> DynamicDifficultyState::Config() {
    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    return settings ? settings->dynamicDifficultyConfig : nullptr;
}

const DynamicDifficultyLevelRangeContainer* DynamicDifficultyState::FindRange(
    const DynamicDifficultyConfigDataModel& config, int levelIndex) {
    // The first match in list order wins, so a range with a negative maxLevel hides those after
    // it. A maxLevel of 10 serves index 8 (9 > 8) but not 9 (9 > 9 fails).
    for (const auto& range : config.difficultyLevelRanges)
        if (range.maxLevel < 0 || range.maxLevel - 1 > levelIndex) return &range;
    return nullptr;
}

void DynamicDifficultyState::ConfigureForLevel() {
    const auto config = Config();
    if (!config || !config->enabled) return;

    const int levelIndex = LevelState::ActiveLevelIndex;
    const auto& chapters = ChapterProgressionState::ChapterProgressionData();
    if (chapters && chapters->currentLevelProgress >= levelIndex) {
        if (const auto* range = FindRange(*config, levelIndex)) {
            // Level 10 averaging 3 levels starts the window at 7; level 2 would give -1 and is
            // held at 0.
            DynamicDifficultyProgressionService::ProgressionData()->levelAttemptsProgression->rollingLevelIndex =
                std::max(0, levelIndex - range->movingAverageLevels);
            DynamicDifficultyProgressionService::MarkSaveDirty();
        }
    }
    // Must come after the move, as the query reads the window's start. The returned key is not
    // needed here, since the query stores it in the level's record.
    CalculateDifficultyForCurrentLevelQry::Execute();
}

}  // namespace lexiburst
