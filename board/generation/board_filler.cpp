/*
 * Turns a finished candidate board into movement on screen. The moves are first worked out column
 * by column from the live cells alone, then tiles are placed in their target cells at once while
 * their movers play the fall, and last the candidate's records are bound to the cells. That order
 * matters: planning reads the cells before any tile changes place, and binding skips cells that
 * hold no tile yet. No state is kept between refills apart from the board manager pointer, which
 * must outlive the filler.
 */
#include "board/generation/board_filler.h"

#include "board/events/game_events.h"
#include "board/manager/board_manager.h"
#include "board/manager/board_modified_cmd.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "board/tiles/tile_mover_ctrl.h"
#include "board/tiles/tile_pool_ctrl.h"
#include "board/tiles/tile_selected_animation_ctrl.h"

namespace lexiburst {

void BoardFiller::FillAndAnimateBoard(const BoardDataModel& board) {
    AnimateTileMoves(CalculateTileMoves(), board);
    ApplyBoardData(board);
    BoardModifiedCmd::Execute();
}

std::vector<TileMove> BoardFiller::CalculateTileMoves() const {
    std::vector<TileMove> moves;
    int columnDelayIndex = 0;
    for (std::int32_t column = 0; column < boardManager->Columns(); ++column) {
        auto columnMoves = GetMovesForColumn(column, columnDelayIndex);
        if (columnMoves.empty()) continue;
        // Only columns with moves take an index, so if just columns 0 and 3 move they get 0 and 1
        // and no pause is left for the still ones between.
        ++columnDelayIndex;
        for (auto& move : columnMoves) moves.push_back(std::move(move));
    }
    return moves;
}

bool BoardFiller::IsLandingCell(std::int32_t row, std::int32_t column) const {
    TileCell* cell = boardManager->GetCell(row, column);
    if (!cell || cell->Immobile()) return false;
    // The generator never moves a tile into a cell closed to tiles; neither
    // may the animation, or screen and records would disagree.
    return !(cell->Data() && cell->Data()->HasDataPrevention());
}

std::vector<engine::Ref<TileCell>> BoardFiller::CellsBetween(std::int32_t column, std::int32_t fromRow,
                                                             std::int32_t toRow) const {
    std::vector<engine::Ref<TileCell>> cells;
    for (std::int32_t row = fromRow; row < toRow; ++row) {
        TileCell* cell = boardManager->GetCell(row, column);
        if (!cell || (cell->Immobile() && cell->HasItem())) continue;
        cells.emplace_back(cell);
    }
    return cells;
}

std::vector<TileMove> BoardFiller::GetMovesForColumn(std::int32_t column, int columnDelayIndex) const {
    std::vector<TileMove> moves;
    // The lowest cell not yet settled. It never lies below a tile already handled, so each landing
    // cell from here down to the current row is still free. Scanning from the bottom up keeps
    // tiles in their order.
    std::int32_t target = boardManager->Rows() - 1;
    int rowDelayIndex = 0;

    for (std::int32_t row = boardManager->Rows() - 1; row >= 0; --row) {
        TileCell* cell = boardManager->GetCell(row, column);
        if (!cell) continue;
        if (cell->Immobile()) {
            // Nothing falls past a blocker (ice): the free cells below it get
            // their new tiles where they stand, slid out from under it, as
            // the generator fills them.
            if (cell->BlocksTilesFalling()) {
                // With a blocker in row 2 and free cells in rows 3 and 4, the moves run from 2 to
                // 4 and from 1 to 3, so both new tiles start two rows up and slide as one stack.
                std::int32_t fromRow = row;
                for (; target > row; --target) {
                    if (!IsLandingCell(target, column)) continue;
                    TileMove move;
                    move.From = {fromRow--, column};
                    move.To = {target, column};
                    move.RowColDelay = GetRowColDelay(rowDelayIndex++, columnDelayIndex);
                    move.CellsToTraverse = CellsBetween(column, row + 1, target);
                    moves.push_back(std::move(move));
                }
            }
            // An immobile cell that lets tiles pass leaves the target below it, so tiles higher up
            // can still fall there; it moves the target only when it is the target itself.
            if (row == target || cell->BlocksTilesFalling()) target = row - 1;
            continue;
        }
        if (!cell->HasItem()) continue;
        while (target > row && !IsLandingCell(target, column)) --target;
        if (target != row) {
            TileMove move;
            move.From = {row, column};
            move.To = {target, column};
            move.RowColDelay = GetRowColDelay(rowDelayIndex++, columnDelayIndex);
            move.Tile = cell->Item();
            move.CellsToTraverse = CellsBetween(column, row, target);
            moves.push_back(std::move(move));
        }
        target -= 1;
    }

    // Example with four rows and tiles only in rows 1 and 2: they fall to 2 and 3, then new tiles
    // go from -1 to 1 and from -2 to 0, keeping the same spacing above the board.
    int newTileRow = -1;
    while (target >= 0) {
        while (target >= 0 && !IsLandingCell(target, column)) --target;
        if (target < 0) break;
        TileMove move;
        move.From = {newTileRow--, column};
        move.To = {target, column};
        move.RowColDelay = GetRowColDelay(rowDelayIndex++, columnDelayIndex);
        move.CellsToTraverse = CellsBetween(column, 0, target);
        moves.push_back(std::move(move));
        target -= 1;
    }
    return moves;
}

void BoardFiller::AnimateTileMoves(const std::vector<TileMove>& moves, const BoardDataModel& board) {
    for (const TileMove& move : moves) {
        TileCell* targetCell = boardManager->GetCell(move.To.x, move.To.y);
        if (!targetCell) continue;
        Tile* tile = move.Tile.Get();
        engine::Vector3 start;
        // A move without a tile gets one from the pool; if none can be had, the move is skipped
        // and its cell stays as it is.
        if (!tile) {
            auto* pool = TilePoolCtrl::Instance();
            if (!pool) continue;
            tile = pool->Pool().Get();
            if (!tile) continue;
            const auto record = board.GetCell(move.To.x, move.To.y);
            tile->SetTileData(record ? record->tileData : nullptr);
            tile->sceneObject()->SetName("Tile");
            targetCell->PlaceItem(tile);
            // Placing comes first because the start is measured from the resting position: a tile
            // going from row -1 to row 2 starts 3 units above it.
            const float up = static_cast<float>(move.To.x - move.From.x);
            start = tile->sceneObject()->transform().position() + engine::Vector3(0.0f, up, 0.0f);
            const bool letterPrevented = targetCell->Data() && targetCell->Data()->HasLetterPrevention();
            if (letterPrevented) {
                tile->SetTileToFrontFace();
            } else {
                tile->SetTileToBackFace();
            }
        } else {
            // Read before PlaceItem, so the fall begins where the tile is shown now and not at its
            // new cell.
            start = tile->DisplayParent().position();
            targetCell->PlaceItem(tile);
            TileCell* fromCell = boardManager->GetCell(move.From.x, move.From.y);
            // Cleared only if it still holds this tile, so a cell that another tile has taken
            // keeps that one.
            if (fromCell && fromCell->Item() == tile) fromCell->ClearItem();
        }
        if (auto* selection = tile->SelectionAnimationCtrl()) selection->StopReaction();
        if (auto* mover = tile->TileMoverCtrl()) {
            std::vector<TileCell*> path;
            for (const auto& cell : move.CellsToTraverse) {
                if (TileCell* live = cell.Get()) path.push_back(live);
            }
            // The end point is the tile's position after placement; the path holds only the cells
            // passed on the way.
            mover->MoveCellPath(start, path, tile->sceneObject()->transform().position(), move.RowColDelay);
        }
    }
}

void BoardFiller::ApplyBoardData(const BoardDataModel& board) {
    GameEvents::ApplyingBoardData.Raise();
    for (std::int32_t row = 0; row < board.Rows(); ++row) {
        for (std::int32_t column = 0; column < board.Columns(); ++column) {
            const auto record = board.GetCell(row, column);
            if (!record || !record->tileData) continue;
            TileCell* cell = boardManager->GetCell(row, column);
            if (!cell || !cell->HasItem()) continue;
            cell->SetTileData(record->tileData);
        }
    }
    GameEvents::BoardDataApplied.Raise();
}

}  // namespace lexiburst
