/*
 * Reads the active level's difficulty tag and falls back to the normal one, so callers get a tag
 * to work with even before a level is active.
 */
#include "round/difficulty/get_current_level_difficulty_tag_qry.h"

#include "round/level/level_state.h"

namespace lexiburst {

std::string GetCurrentLevelDifficultyTagQry::Execute() {
    const auto& level = LevelState::ActiveLevel();
    if (!level || !level->difficultyTag || level->difficultyTag->difficultyTag.empty()) return LevelDifficultyNormal;
    return level->difficultyTag->difficultyTag;
}

}  // namespace lexiburst
