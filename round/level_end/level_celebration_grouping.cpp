/*
 * Turns a star total into groups and picks board tiles for each. GetStarGroups fixes the group
 * sizes first, then calls the virtual AssignTilesToGroups, which the grid version overrides to lay
 * a coarse grid over the board and draw random tiles from one region per group. Sizes are already
 * final at that point, so the tile step only fills GroupTiles.
 */
#include "round/level_end/level_celebration_grouping.h"

#include <algorithm>
#include <cmath>

#include "board/manager/board_manager.h"
#include "board/model/board_data_model.h"
#include "board/model/tile_cell_data.h"
#include "engine/core/random.h"

namespace lexiburst {

namespace {

// Rounds up for a non-negative a and a positive b: 7 over 3 gives 3.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

std::vector<StarGroupSpawnData> LevelCelebrationSpawnGrouping::GetStarGroups(int starsEarned, int movesRemaining,
                                                                             int maxStarsPerGroup,
                                                                             int maxTilesPerGroup) {
    std::vector<StarGroupSpawnData> groups;
    if (starsEarned <= 0) return groups;
    // A group cap below one would divide by zero: it holds one star.
    const int maxStars = std::max(1, maxStarsPerGroup);
    // At least three groups, or one per star when fewer are earned, even if the cap would allow
    // less: 5 stars with a cap of 3 need two groups but get three.
    const int count = std::max(CeilDiv(starsEarned, maxStars), std::min(starsEarned, 3));
    int remaining = starsEarned;
    for (int j = 0; j < count; ++j) {
        const int share = CeilDiv(remaining, count - j);
        int n = std::max(share, maxStars - j);
        // Leaves one star for each group still to come. With 5 stars and a cap of 3 the sizes
        // become 3, 1, 1; with 7 stars they become 3, 2, 2.
        n = std::max(1, std::min(n, remaining - (count - 1 - j)));
        n = std::min(n, maxStars);
        groups.push_back(StarGroupSpawnData{n, {}});
        remaining -= n;
    }
    AssignTilesToGroups(groups, movesRemaining, std::max(1, maxTilesPerGroup));
    return groups;
}

std::shared_ptr<BoardDataModel> GridSpatialPartitioningGrouping::Board() const {
    // A given source is final: when it returns null, the board manager is not asked instead.
    if (_boardSource) return _boardSource();
    BoardManager* manager = BoardManager::Instance();
    return manager ? manager->GetBoardDataModel() : nullptr;
}

void GridSpatialPartitioningGrouping::AssignTilesToGroups(std::vector<StarGroupSpawnData>& groups,
                                                          int movesRemaining, int maxTilesPerGroup) {
    const int n = static_cast<int>(groups.size());
    const std::shared_ptr<BoardDataModel> board = Board();
    // Must come before the divisions by n; without a board the groups keep their stars but have no
    // tiles.
    if (n == 0 || !board) return;

    std::vector<std::shared_ptr<TileCellData>> pool;
    for (int row = 0; row < board->Rows(); ++row)
        for (int column = 0; column < board->Columns(); ++column) {
            const std::shared_ptr<TileCellData>& cell = board->boardGridData(row, column);
            if (cell && cell->tileData) pool.push_back(cell);
        }

    // A near-square grid with at least n regions: 5 groups give 3 columns and 2 rows.
    const int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const int rows = CeilDiv(n, cols);
    const double regionWidth = static_cast<double>(board->Columns()) / cols;
    const double regionHeight = static_cast<double>(board->Rows()) / rows;

    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
    for (int i = 0; i < n; ++i) std::swap(order[static_cast<std::size_t>(i)],
                                          order[static_cast<std::size_t>(engine::Random::Range(i, n))]);

    const int tilesPerGroup = movesRemaining / n;
    // Even with no moves left a group asks for one tile; 7 moves over 3 groups ask for 2 each.
    const int wanted = std::max(tilesPerGroup, 1);
    for (int k = 0; k < n; ++k) {
        const int region = order[static_cast<std::size_t>(k)];
        const double left = (region % cols) * regionWidth;
        const double top = (region / cols) * regionHeight;
        std::vector<std::shared_ptr<TileCellData>> candidates;
        for (const auto& cell : pool)
            if (cell->column >= left && cell->column < left + regionWidth && cell->row >= top &&
                cell->row < top + regionHeight)
                candidates.push_back(cell);
        // A region with no tiles left borrows a single one from anywhere on the board.
        if (candidates.empty() && !pool.empty())
            candidates.push_back(pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))]);

        const int take = std::min({static_cast<int>(candidates.size()), wanted, maxTilesPerGroup});
        for (int t = 0; t < take; ++t) {
            const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
            // Copied, not referenced, because the erase from candidates would leave a reference
            // pointing at another element or past the end.
            std::shared_ptr<TileCellData> cell = candidates[pick];
            groups[static_cast<std::size_t>(k)].GroupTiles.push_back(cell->Clone());
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
            // Taken out of the shared pool too, so no later group can draw the same cell.
            pool.erase(std::find(pool.begin(), pool.end(), cell));
        }
    }
}

}  // namespace lexiburst
