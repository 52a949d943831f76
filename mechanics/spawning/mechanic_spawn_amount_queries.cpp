/*
 * Works out how many more of a mechanic kind may appear and how likely the next one is. The
 * allowance weighs the amount on the board against the board cap and the missions' remaining need.
 * The probability query asks for the allowance first and evaluates the config's curve only when
 * something may still appear.
 */
#include "mechanics/spawning/mechanic_spawn_amount_queries.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "mechanics/spawning/get_mechanic_missions_remaining_progress_qry.h"

namespace lexiburst {

int GetTotalMechanicAmountOnBoardQry::Execute(const BoardMechanicAmountsContainer& amounts, MechanicType type,
                                              bool countCells) {
    int total = BoardMechanicAmountsContainer::Get(amounts.TileMechanicsOnBoard, type);
    if (countCells) total += BoardMechanicAmountsContainer::Get(amounts.CellMechanicsOnBoard, type);
    return total;
}

int GetMechanicSpawnAmountAllowedQry::Execute(const BoardMechanicAmountsContainer& amounts, MechanicType type,
                                              const MechanicSpawningConfigDataModel& spawnConfig) {
    const int onBoard = GetTotalMechanicAmountOnBoardQry::Execute(amounts, type, spawnConfig.countCells);
    if (onBoard >= spawnConfig.maxOnBoard) return 0;
    const std::vector<int> remaining = GetMechanicMissionsRemainingProgressQry::Execute(type);
    // No missions is not the same as finished missions: an empty list allows filling up to the
    // cap, while a list of zeros stops at the check for no need below.
    if (remaining.empty()) return spawnConfig.maxOnBoard - onBoard;
    // Clamped per mission, so one that has gone past its goal cannot cancel another's need: -2 and
    // 3 add up to 3, not 1.
    const int needed = std::accumulate(remaining.begin(), remaining.end(), 0,
                                       [](int sum, int left) { return sum + std::max(0, left); });
    if (needed == 0) return 0;
    if (onBoard >= needed) {
        const int beyondNeed = onBoard - needed;
        return beyondNeed < spawnConfig.maxOnBoardAboveGoalCount ? spawnConfig.maxOnBoardAboveGoalCount - beyondNeed
                                                                 : 0;
    }
    // With 2 on the board, 5 needed, 1 above the goal and a cap of 10, the target is 6 and 4 more
    // may appear; a cap of 4 would allow 2.
    return std::max(0, std::min(spawnConfig.maxOnBoard, needed + spawnConfig.maxOnBoardAboveGoalCount) - onBoard);
}

float CalculateMechanicSpawnProbabilityQry::Execute(MechanicType type,
                                                    const MechanicSpawningConfigDataModel* spawnConfig,
                                                    const BoardMechanicAmountsContainer& amounts) {
    constexpr float None = -1.0f;
    // The null test has to come first, as the rest of the method dereferences the config.
    if (!spawnConfig || !spawnConfig->enabled || !spawnConfig->HasProbability()) return None;
    if (GetMechanicSpawnAmountAllowedQry::Execute(amounts, type, *spawnConfig) <= 0) return None;
    // Only reached below `maxOnBoard`, so the division has a positive divisor.
    const int onBoard = GetTotalMechanicAmountOnBoardQry::Execute(amounts, type, spawnConfig->countCells);
    // With 3 on the board and a cap of 12 the curve is evaluated at 0.25.
    return spawnConfig->probability.Evaluate(static_cast<float>(onBoard) / static_cast<float>(spawnConfig->maxOnBoard));
}

}  // namespace lexiburst
