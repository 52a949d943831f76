#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/model/board_cells_collections.h"
#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "mechanics/powerups/powerup_config_data_models.h"
#include "mechanics/powerups/powerup_functionality_ctrl.h"

namespace engine {
class Camera;
}

namespace lexiburst {

class BoardManager;
class ClearPreviewCtrl;
class SequencerCtrl;
class TileCell;
class TileCellData;

// The positions a cross clear through (row, column) takes, each once: with
// `straight` the column top to bottom, then the row left to right; with
// `diagonal` the falling diagonal, then the rising one, each from its top.
std::vector<BoardPosition> CrossClearPositions(std::int32_t rows, std::int32_t columns, std::int32_t row,
                                               std::int32_t column, bool straight, bool diagonal);
// A cell a cross clear leaves alone: it prevents clears and does not fake one.
bool IsProtectedFromCrossClear(const TileCellData& cell);

// The overlay and the aim's own sequences around the wait for a touch.
class CrossClearPowerupVisualsCtrl : public PowerupVisualsCtrl {
public:
    engine::Ref<SequencerCtrl> showSequence;
    engine::Ref<SequencerCtrl> hideSequence;

    engine::Routine Show(std::shared_ptr<BasePowerupConfigDataModel> powerup);
    engine::Routine Hide();
};

// Waits for the player to touch a cell, previews the row and column (or the
// diagonals) through it while the finger moves, and clears them on release.
// A touch over the UI or off the board cancels; a release over the UI lets
// the player aim again.
class CrossClearPowerupFunctionalityCtrl : public PowerupFunctionalityCtrl {
public:
    engine::Event<> onPowerupTriggerd;
    engine::Ref<TileCell> selectedTileToClear;
    std::vector<engine::Ref<TileCell>> cellsToClear;
    bool completedTracking = false;

    // Set in the scene; when unset, the main camera and the instances.
    engine::Ref<engine::Camera> gameplayCamera;
    engine::Ref<BoardManager> boardManager;
    engine::Ref<ClearPreviewCtrl> clearPreviewCtrl;

    CrossClearPowerupFunctionalityCtrl() { cellsToClear.reserve(10); }

    void OnStartTracking(engine::Vector2 screenPoint);
    void OnTrackMovement(engine::Vector2 screenPoint);
    void OnEndTracking(engine::Vector2 screenPoint);
    void CancelTracking();

    // The cross-clearable cell under a screen point, or none.
    TileCell* GetCellUnderPoint(engine::Vector2 screenPoint) const;
    void CalculateCellsToClear();
    void ShowPreviewForSelection();

    engine::Routine DoPowerupFunctionality() override;
    void ResetValues() override;

private:
    BoardManager* Board() const;
    ClearPreviewCtrl* Preview() const;
    void SetSelectionHighlight(bool active);
};

}  // namespace lexiburst
