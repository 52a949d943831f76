/*
 * Works out which cells a played word clears besides its own path. Collect passes one
 * ExtraCellList through the around, axes, diagonal and full-board helpers in that order, and each
 * helper does nothing when its record is null or disabled or the word is too short. The helpers
 * only propose positions. The list alone drops repeats, missing cells and cells that fail
 * ValidateExtraCellForClear, so the first rule to reach a cell fixes its place in the result.
 */
#include "board/clearing/extra_clear_rules.h"

#include <algorithm>
#include <set>

#include "board/clearing/get_diagonal_tiles_from_tile_qry.h"
#include "board/model/board_utils.h"
#include "board/model/is_valid_board_position_qry.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "round/config/word_game_config_data_model.h"

namespace lexiburst {

namespace {

// Adds each yielded position's cell once, in yield order, when it passes the
// extra-cell test.
class ExtraCellList {
public:
    // Keeps references only, so the board and the path must outlive the list.
    ExtraCellList(const BoardDataModel& board, const TileCellDataList& path) : _board(board), _path(path) {}

    void Add(std::int32_t row, std::int32_t column) {
        // Only accepted positions are remembered. A rejected one is tested again if another rule
        // yields it, with the same result while board and path stay unchanged.
        if (_seen.contains({row, column})) return;
        const auto cell = _board.GetCell(row, column);
        if (!cell || !ExtraClearRules::ValidateExtraCellForClear(_path, *cell)) return;
        _seen.insert({row, column});
        _cells.push_back(cell->Clone());
    }

    void Add(const std::vector<BoardPosition>& positions) {
        for (const auto& [row, column] : positions) Add(row, column);
    }

    // Moves the cells out but leaves _seen filled, so call it once, after the last Add.
    TileCellDataList Take() { return std::move(_cells); }

private:
    const BoardDataModel& _board;
    const TileCellDataList& _path;
    std::set<BoardPosition> _seen;
    TileCellDataList _cells;
};

// Signed, so that comparing it with a signed configured length cannot turn a negative setting into
// a huge unsigned number.
std::int64_t Length(const TileCellDataList& path) { return static_cast<std::int64_t>(path.size()); }

void AddAround(ExtraCellList& list, const BoardDataModel& board, const TileCellDataList& path,
               const ClearAroundConfigDataModel* config) {
    if (!config || !config->enabled || Length(path) < config->clearAroundRequiredWordLength) return;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // With only clearAroundEndTile set, a path of 4 uses just index 3. Writing i + 1 instead
        // of size() - 1 avoids unsigned wrap-around.
        const bool used = config->clearAroundAllTilesInPath || (i == 0 && config->clearAroundStartTile) ||
                          (i + 1 == path.size() && config->clearAroundEndTile);
        if (!used || !path[i]) continue;
        // Neighbours that lie on the path are proposed too; the list rejects them.
        list.Add(ExtraClearRules::GetSurroundingPositions(path[i]->row, path[i]->column, board.Rows(),
                                                          board.Columns()));
    }
}

void AddAxes(ExtraCellList& list, const BoardDataModel& board, const TileCellDataList& path,
             const ClearAxesConfigDataModel* config) {
    if (!config || !config->enabled || path.empty()) return;
    // Each axis has its own length threshold: with 5 for vertical and 7 for horizontal, a word of
    // 6 clears columns only.
    const bool vertical =
        config->clearVerticalAxisEnabled && Length(path) >= config->clearVerticalAxisRequiredWordLength;
    const bool horizontal =
        config->clearHorizontalAxisEnabled && Length(path) >= config->clearHorizontalAxisRequiredWordLength;
    if (!vertical && !horizontal) return;

    std::vector<const TileCellData*> used;
    if (config->clearAxesStartTile) used.push_back(path.front().get());
    // A one-cell path is its own first and last tile: used once.
    if (config->clearAxesEndTile && (path.size() > 1 || used.empty())) used.push_back(path.back().get());
    for (const TileCellData* tile : used) {
        if (!tile) continue;
        if (vertical) {
            // The whole column comes before the row, and the first tile's lines before the last
            // tile's. This order carries over to the result.
            for (std::int32_t row = 0; row < board.Rows(); ++row) list.Add(row, tile->column);
        }
        if (horizontal) {
            for (std::int32_t column = 0; column < board.Columns(); ++column) list.Add(tile->row, column);
        }
    }
}

// Starts from the last tile of the path only; a null last tile switches the rule off for this
// word.
void AddDiagonals(ExtraCellList& list, const BoardDataModel& board, const TileCellDataList& path,
                  const ClearDiagonalConfigDataModel* config) {
    if (!config || !config->enabled || path.empty() || !path.back()) return;
    if (Length(path) < config->clearDiagonalRequiredWordLength) return;
    list.Add(GetDiagonalTilesFromTileQry::Execute(path.back()->row, path.back()->column, board.Rows(),
                                                  board.Columns()));
}

// The return value says that the word earned the full board, not that every cell was added: path
// cells and protected cells are still left out.
bool AddFullBoard(ExtraCellList& list, const BoardDataModel& board, const TileCellDataList& path,
                  const ClearFullBoardConfigDataModel* config) {
    if (!config || !config->enabled || Length(path) < config->clearFullBoardRequiredWordLength) return false;
    for (std::int32_t row = 0; row < board.Rows(); ++row) {
        for (std::int32_t column = 0; column < board.Columns(); ++column) list.Add(row, column);
    }
    return true;
}

}  // namespace

ExtraClearRules::Configs ExtraClearRules::Configs::From(const WordGameConfigDataModel* config) {
    // Four null records, which turn every rule off.
    if (!config) return {};
    return {config->clearAroundConfig, config->clearAxesConfig, config->clearDiagonalConfig,
            config->clearFullBoardConfig};
}

ExtraClearRules::Result ExtraClearRules::Collect(const BoardDataModel& board, const TileCellDataList& path,
                                                 const Configs& configs) {
    ExtraCellList list(board, path);
    AddAround(list, board, path, configs.around.get());
    AddAxes(list, board, path, configs.axes.get());
    AddDiagonals(list, board, path, configs.diagonal.get());
    Result result;
    // Must follow the other rules: run first, it would claim all cells in row order and the
    // around, axes and diagonal cells would lose their earlier places.
    result.fullBoardClear = AddFullBoard(list, board, path, configs.fullBoard.get());
    result.cells = list.Take();
    return result;
}

void ExtraClearRules::CollectExtraClearedCells(const BoardDataModel& board, PlayedWordDataModel& playedWord,
                                               const Configs& configs) {
    Result result = Collect(board, playedWord.wordPath, configs);
    // Replaces whatever the word held from an earlier call rather than adding to it.
    playedWord.extraClearedCells = std::move(result.cells);
    playedWord.fullBoardClear = result.fullBoardClear;
}

bool ExtraClearRules::ValidateExtraCellForClear(const TileCellDataList& path, const TileCellData& cell) {
    if (BoardUtils::ContainsPosition(path, cell.row, cell.column)) return false;
    // A forced fake clear matters only where a clear is prevented; other cells off the path pass
    // anyway.
    return !cell.HasMechanicComponent<PreventClearMechanicComponent>(true, true) ||
           cell.HasMechanicComponent<ForceFakeClearMechanicComponent>(true, true);
}

std::vector<BoardPosition> ExtraClearRules::GetSurroundingPositions(std::int32_t row, std::int32_t column,
                                                                    std::int32_t rows, std::int32_t columns) {
    // (column change, row change)
    static constexpr std::int32_t offsets[8][2] = {{0, 1},   {1, 1},   {1, 0},  {1, -1},
                                                   {0, -1},  {-1, -1}, {-1, 0}, {-1, 1}};
    std::vector<BoardPosition> positions;
    // The pairs hold the column change first, while BoardPosition takes the row first. For (0, 0)
    // on a 5 x 5 board this leaves (1, 0), (1, 1), (0, 1), in that order.
    for (const auto& [dc, dr] : offsets) {
        if (IsValidBoardPositionQry::Execute(row + dr, column + dc, rows, columns))
            positions.emplace_back(row + dr, column + dc);
    }
    return positions;
}

}  // namespace lexiburst
