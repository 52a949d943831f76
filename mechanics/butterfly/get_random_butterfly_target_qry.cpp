/*
 * Gathers the eligible cells in one pass over the board, then draws one index from that list.
 */
#include "mechanics/butterfly/get_random_butterfly_target_qry.h"

#include <vector>

#include "foundation/random/random_utils.h"

namespace lexiburst {

std::shared_ptr<TileCellData> GetRandomButterflyTargetQry::Execute(const BoardDataModel& board) {
    std::vector<std::shared_ptr<TileCellData>> eligible;
    for (int row = 0; row < board.Rows(); ++row) {
        for (int column = 0; column < board.Columns(); ++column) {
            auto cell = board.GetCell(row, column);
            if (!cell || !cell->HasData()) continue;
            if (cell->HasMechanic(MechanicType::Butterfly)) continue;
            if (cell->BlocksRepositionMechanics()) continue;
            eligible.push_back(std::move(cell));
        }
    }
    // Has to come before the draw, which has no valid index in an empty list.
    if (eligible.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: three cells give 0, 1 or 2.
    return eligible[static_cast<std::size_t>(RandomUtils::Range(0, static_cast<int>(eligible.size())))];
}

}  // namespace lexiburst
