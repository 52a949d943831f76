#pragma once

#include <memory>

#include "board/model/tile_cell_data.h"
#include "engine/core/event.h"
#include "mechanics/powerups/powerup_functionality_ctrl.h"

namespace lexiburst {

struct BoardBlastPowerupResultsDataModel : BasePowerupsResultsDataModel {
    TileCellDataList discardedCells;
};

// Discards every tile of the board that allows it and lets new ones fall in.
// A board with nothing to discard fails the powerup, so none is spent on it.
class BoardBlastPowerupFunctionalityCtrl : public PowerupFunctionalityCtrl {
public:
    // Seconds between the start and the blast; set in the scene.
    float delay = 0.0f;

    // The copies of the discardable cells' records, row by row.
    static TileCellDataList DiscardableCells();

    engine::Routine DoPowerupFunctionality() override;
};

// The shake, then the discard, then the wait for the board to settle.
class BoardBlastPowerupVisualsCtrl : public PowerupVisualsCtrl {
public:
    engine::Event<> onShakeTrigger;
    float delayAfterCameraShake = 0.1f;

    engine::Routine DoPowerupVisuals(std::shared_ptr<BasePowerupsResultsDataModel> results) override;
};

}  // namespace lexiburst
