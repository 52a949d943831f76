/*
 * Answers questions about the star settings, each starting from GetStarsConfigQry and turning a
 * missing config into null, an empty list or 0.
 */
#include "round/stats/star_queries.h"

#include "engine/text/invariant_text.h"
#include "round/config/get_word_game_config_qry.h"
#include "round/difficulty/get_current_level_difficulty_tag_qry.h"

namespace lexiburst {

std::shared_ptr<StarConfigDataModel> GetStarsConfigQry::Execute() {
    const auto config = GetWordGameConfigQry::Execute();
    return config ? config->starConfig : nullptr;
}

std::vector<int> GetStarThresholdsQry::Execute() {
    const auto config = GetStarsConfigQry::Execute();
    return config ? config->starThresholds : std::vector<int>{};
}

int GetLevelDifficultyStarsQry::Execute() {
    const auto config = GetStarsConfigQry::Execute();
    if (!config) return 0;
    const std::string tag = GetCurrentLevelDifficultyTagQry::Execute();
    // An empty tag would otherwise match an entry whose difficulty is empty.
    if (tag.empty()) return 0;
    // List order matters: with "Hard" at 2 and then "hard" at 5, the tag "HARD" gives 2.
    for (const auto& entry : config->levelDifficultyStars)
        if (engine::EqualsIgnoreCase(entry.difficulty, tag)) return entry.stars;
    return 0;
}

}  // namespace lexiburst
