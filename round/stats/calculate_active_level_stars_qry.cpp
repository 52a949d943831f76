/*
 * Spends the moves left over on stars, paying one threshold after another on top of the
 * difficulty's stars.
 */
#include "round/stats/calculate_active_level_stars_qry.h"

#include <cstddef>
#include <string>

#include "board/moves/level_moves_state.h"
#include "engine/core/log.h"
#include "round/stats/star_queries.h"

namespace lexiburst {

int CalculateActiveLevelStarsQry::Execute() {
    const auto config = GetStarsConfigQry::Execute();
    if (!config || !config->enabled) return 0;

    int stars = GetLevelDifficultyStarsQry::Execute();
    int left = LevelMovesState::MovesRemaining();
    const auto thresholds = GetStarThresholdsQry::Execute();
    // The loop reads thresholds[0] at once, so it needs at least one entry.
    if (thresholds.empty()) return stars;

    std::size_t index = 0;
    // With thresholds 3 and 5 and 14 moves left, the balance runs 11, 6, 1, -4, which adds three
    // stars.
    while (left > 0) {
        const int threshold = thresholds[index];
        // A threshold that costs nothing would buy stars for ever.
        if (threshold <= 0) {
            engine::Log::Error("[CalculateActiveLevelStarsQry] Star threshold " + std::to_string(index) + " is " +
                               std::to_string(threshold) + "; the stars stop here");
            break;
        }
        left -= threshold;
        // A balance of exactly zero still earns the star.
        if (left < 0) break;
        ++stars;
        if (index + 1 < thresholds.size()) ++index;
    }
    return stars;
}

}  // namespace lexiburst
