/*
 * Finds the active level's move budget entry for a difficulty key, accepting a missing key so that
 * a query result can be passed straight in.
 */
#include "round/difficulty/get_current_level_difficulty_config_qry.h"

#include "engine/text/invariant_text.h"
#include "round/level/level_state.h"

namespace lexiburst {

std::shared_ptr<LevelDynamicDifficultyContainer> GetCurrentLevelDifficultyConfigQry::Execute(
    const std::optional<std::string>& difficulty) {
    if (!difficulty || difficulty->empty()) return nullptr;
    const auto& level = LevelState::ActiveLevel();
    if (!level || !level->dynamicDifficultyConfig) return nullptr;
    // The result points into this config's vector, so levelDifficulties must not grow or shrink
    // while a result is held.
    const auto& config = level->dynamicDifficultyConfig;
    for (auto& entry : config->levelDifficulties)
        // Shares the level's own entry, which stays alive while it is held.
        if (engine::EqualsIgnoreCase(entry.key, *difficulty))
            return std::shared_ptr<LevelDynamicDifficultyContainer>(config, &entry);
    return nullptr;
}

}  // namespace lexiburst
