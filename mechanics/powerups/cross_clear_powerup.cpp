/*
 * Lets the player aim a cross at the board, then clears and scores the cells it covers. The
 * functionality routine polls input each frame, and the tracking callbacks keep the selected cell,
 * the list of cells to clear and the completion flag up to date. The preview and the highlight
 * follow that same state. A release on a selected cell ends the loop; the routine then copies the
 * records, scores them, clears them and checks for the end of the level.
 */
#include "mechanics/powerups/cross_clear_powerup.h"

#include <algorithm>
#include <string>

#include "board/clearing/board_clearing_ctrl.h"
#include "board/clearing/get_diagonal_tiles_from_tile_qry.h"
#include "board/input/gameplay_tile_input_manager.h"
#include "board/manager/board_manager.h"
#include "board/scoring/calculate_score_from_cells_cmd.h"
#include "board/scoring/level_score_state.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "board/tiles/tile_highlight_ctrl.h"
#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/scene_object.h"
#include "foundation/input/handle_input_qry.h"
#include "foundation/input/is_input_over_ui_qry.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/clear_preview/clear_preview_ctrl.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "mechanics/powerups/powerup_board_wait.h"
#include "mechanics/powerups/powerup_queries.h"
#include "mechanics/powerups/powerups_constants.h"
#include "mechanics/powerups/powerups_events.h"
#include "presentation/powerups/powerup_description_board_highlight_visuals_ctrl.h"
#include "round/level_end/check_level_end_conditions_cmd.h"

namespace lexiburst {

// Lists the cells of the cross without repeats: first the column, then the row, then the
// diagonals. On 5 rows and 6 columns, a straight cross from row 2, column 1 gives 5 column cells
// and 5 more from the row, since the start is already in: 10 in all. A start outside the board
// gives an empty list.
std::vector<BoardPosition> CrossClearPositions(std::int32_t rows, std::int32_t columns, std::int32_t row,
                                               std::int32_t column, bool straight, bool diagonal) {
    std::vector<BoardPosition> positions;
    const auto add = [&positions](BoardPosition position) {
        if (std::find(positions.begin(), positions.end(), position) == positions.end()) positions.push_back(position);
    };
    if (row < 0 || column < 0 || row >= rows || column >= columns) return positions;
    if (straight) {
        for (std::int32_t r = 0; r < rows; ++r) add({r, column});
        for (std::int32_t c = 0; c < columns; ++c) add({row, c});
    }
    if (diagonal)
        for (const BoardPosition& position : GetDiagonalTilesFromTileQry::Execute(row, column, rows, columns)) add(position);
    return positions;
}

// A cell that prevents clearing stays a target if it also carries the component that forces a fake
// clear.
bool IsProtectedFromCrossClear(const TileCellData& cell) {
    return cell.HasMechanicComponent<PreventClearMechanicComponent>(true, true) &&
           !cell.HasMechanicComponent<ForceFakeClearMechanicComponent>(true, true);
}

engine::Routine CrossClearPowerupVisualsCtrl::Show(std::shared_ptr<BasePowerupConfigDataModel> powerup) {
    if (auto* overlay = PowerupDescriptionBoardHighlightVisualsCtrl::Instance())
        co_await overlay->ShowPowerupDescriptionBoardHighlight(powerup);
    co_await PlayAndWait(showSequence);
}

engine::Routine CrossClearPowerupVisualsCtrl::Hide() {
    PowerupsEvents::HidePowerupDescriptionBoardHighlight.Raise();
    co_await PlayAndWait(hideSequence);
}

BoardManager* CrossClearPowerupFunctionalityCtrl::Board() const {
    // A board assigned to this controller wins over the shared instance.
    return boardManager ? boardManager.Get() : BoardManager::Instance();
}

ClearPreviewCtrl* CrossClearPowerupFunctionalityCtrl::Preview() const {
    return clearPreviewCtrl ? clearPreviewCtrl.Get() : ClearPreviewCtrl::Instance();
}

void CrossClearPowerupFunctionalityCtrl::SetSelectionHighlight(bool active) {
    TileCell* cell = selectedTileToClear.Get();
    Tile* tile = cell ? cell->Item() : nullptr;
    if (TileHighlightCtrl* highlight = tile ? tile->TileHighlightCtrl() : nullptr) highlight->SetHighlightActive(active);
}

TileCell* CrossClearPowerupFunctionalityCtrl::GetCellUnderPoint(engine::Vector2 screenPoint) const {
    engine::Camera* camera = gameplayCamera ? gameplayCamera.Get() : engine::Camera::main();
    if (!camera) return nullptr;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Vector3(screenPoint.x, screenPoint.y, 0.0f));
    const GameplayTileInputManager* tracing = GameplayTileInputManager::Instance();
    // Uses the same layers as word tracing when that input manager exists, so both hit the same
    // colliders.
    const int mask = tracing ? tracing->RaycastMask() : engine::Physics2D::kDefaultRaycastLayers;
    for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll({world.x, world.y}, mask)) {
        auto* cell = collider->sceneObject() ? collider->sceneObject()->GetComponent<TileCell>() : nullptr;
        // Colliders can overlap at the point; those without a cell, or with one that cannot be
        // picked, are passed over until one fits.
        if (cell && cell->IsCrossClearable()) return cell;
    }
    return nullptr;
}

void CrossClearPowerupFunctionalityCtrl::CalculateCellsToClear() {
    // Emptied first, so each early return below leaves no targets, which the main routine treats
    // as a failure.
    cellsToClear.clear();
    const TileCell* selected = selectedTileToClear.Get();
    const BoardManager* board = Board();
    if (!selected || !board) return;
    const auto config = GetPowerupFromIdQry<CrossClearPowerupConfigDataModel>::Execute(PowerupsConstants::PowerupCrossClear);
    if (!config) return;
    for (const auto& [row, column] :
         CrossClearPositions(board->Rows(), board->Columns(), selected->Row, selected->Column, config->straight,
                             config->diagonal)) {
        TileCell* cell = board->GetCell(row, column);
        // A cell without a record stays in the list and in the preview; it drops out later, when
        // the records are cloned.
        if (!cell || (cell->Data() && IsProtectedFromCrossClear(*cell->Data()))) continue;
        cellsToClear.emplace_back(cell);
    }
}

void CrossClearPowerupFunctionalityCtrl::ShowPreviewForSelection() {
    CalculateCellsToClear();
    if (const TileCell* selected = selectedTileToClear.Get())
        engine::Log::Info("[Powerups] Cross clear aims at " + std::to_string(selected->Row) + "," +
                          std::to_string(selected->Column) + ": " + std::to_string(cellsToClear.size()) + " cells");
    if (ClearPreviewCtrl* preview = Preview()) {
        std::vector<TileCell*> cells;
        for (const auto& cell : cellsToClear)
            if (TileCell* live = cell.Get()) cells.push_back(live);
        preview->ShowCells(cells);
    }
    SetSelectionHighlight(true);
}

void CrossClearPowerupFunctionalityCtrl::OnStartTracking(engine::Vector2 screenPoint) {
    TileCell* cell = IsInputOverUiQry::Execute() ? nullptr : GetCellUnderPoint(screenPoint);
    if (!cell) {
        // A press that starts over the UI or off a pickable cell gives up the powerup, whereas a
        // drag off the cells only clears the aim.
        PowerupCancelled();
        return;
    }
    selectedTileToClear = cell;
    ShowPreviewForSelection();
}

void CrossClearPowerupFunctionalityCtrl::OnTrackMovement(engine::Vector2 screenPoint) {
    TileCell* cell = GetCellUnderPoint(screenPoint);
    // Staying on the same cell costs no new calculation or preview.
    if (cell == selectedTileToClear.Get()) return;
    // The old cell must lose its highlight before the selection changes, because the highlight is
    // found through the selection.
    SetSelectionHighlight(false);
    selectedTileToClear = cell;
    if (cell) {
        ShowPreviewForSelection();
    } else {
        cellsToClear.clear();
        // The drag goes on without a target, and moving back onto a pickable cell aims again.
        if (ClearPreviewCtrl* preview = Preview()) preview->ShowPreview(nullptr);
    }
}

void CrossClearPowerupFunctionalityCtrl::OnEndTracking(engine::Vector2) {
    // Releasing with no cell selected does not complete the aim, so the main loop keeps waiting.
    if (!selectedTileToClear) return;
    if (IsInputOverUiQry::Execute()) {
        // A release over the UI drops the aim but leaves the loop running, so the player can aim
        // again.
        ResetValues();
        return;
    }
    completedTracking = true;
}

void CrossClearPowerupFunctionalityCtrl::CancelTracking() { ResetValues(); }

void CrossClearPowerupFunctionalityCtrl::ResetValues() {
    PowerupFunctionalityCtrl::ResetValues();
    // An aim given up leaves nothing of itself on the board.
    SetSelectionHighlight(false);
    // Must run before the list is emptied below, since the list tells whether a preview is up.
    if (!cellsToClear.empty())
        if (ClearPreviewCtrl* preview = Preview()) preview->HidePreview();
    selectedTileToClear = nullptr;
    cellsToClear.clear();
    completedTracking = false;
}

engine::Routine CrossClearPowerupFunctionalityCtrl::DoPowerupFunctionality() {
    // Clears the selection and completion flag of an earlier use; a flag left true would skip the
    // aiming loop.
    ResetValues();
    auto* visuals = dynamic_cast<CrossClearPowerupVisualsCtrl*>(powerupVisualsCtrl.Get());
    if (!visuals) {
        PowerupFailed();
        co_return;
    }
    const auto config = GetPowerupFromIdQry<CrossClearPowerupConfigDataModel>::Execute(PowerupsConstants::PowerupCrossClear);
    co_await visuals->Show(config);
    while (!completedTracking) {
        HandleInputQry::Execute([this](engine::Vector2 at) { OnStartTracking(at); },
                                [this](engine::Vector2 at) { OnTrackMovement(at); },
                                [this](engine::Vector2 at) { OnEndTracking(at); });
        // Checked right after input, so a cancel raised by a press in this frame ends the routine
        // before another frame is awaited.
        if (cancelled || failed) {
            co_await visuals->Hide();
            co_return;
        }
        if (!completedTracking) co_await engine::NextFrame{};
    }
    // Covers an aim whose whole cross is protected: a cell was picked but the list is empty.
    if (!selectedTileToClear || cellsToClear.empty()) {
        PowerupFailed();
        co_await visuals->Hide();
        co_return;
    }
    TileCellDataList cells;
    for (const auto& cell : cellsToClear)
        if (TileCell* live = cell.Get(); live && live->Data()) cells.push_back(live->Data()->Clone());
    SetSelectionHighlight(false);
    if (ClearPreviewCtrl* preview = Preview()) preview->HidePreview();
    // Started as a separate routine so the clear does not wait for the hide sequence.
    visuals->StartRoutine(visuals->Hide());
    const int score = CalculateScoreFromCellsCmd::Execute(cells);
    BoardManager* board = Board();
    BoardClearingCtrl* clearing = board ? board->sceneObject()->GetComponent<BoardClearingCtrl>() : nullptr;
    if (clearing) co_await clearing->ClearCells(cells, config ? config->delayBetweenTileClears : 0.0f);
    const GameMode mode = GameState::GetGameMode();
    // The score is worked out before the clear but added after it, and only in the two level
    // modes.
    if (mode == GameMode::Level || mode == GameMode::CustomLevel) LevelScoreState::AddScore(score);
    onPowerupTriggerd.Raise();
    // The level-end check waits until the board has settled and the score is in.
    co_await WaitForBoardToSettle();
    CheckLevelEndConditionsCmd::Execute();
    ResetValues();
}

}  // namespace lexiburst
