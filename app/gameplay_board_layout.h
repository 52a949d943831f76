#pragma once

#include "engine/camera/camera.h"
#include "engine/math/bounds.h"

namespace lexiburst {
class BoardPositioningCtrl;
}

namespace lexiburst::app {

// The box a board of that size takes in the world, cell (row, column)
// centred at (column, rows - row), each cell one unit square.
engine::Bounds BoardBox(int rows, int columns);

// The gameplay camera (under the shake rig) with its fitter, the board's
// sliced frame, and the board positioning that fits both to the cells once
// the board is built, refitting them at once when the window changes size.
// The camera starts on `box`, the box the board will take.
struct GameplayBoardLayout {
    engine::Camera* camera = nullptr;
    BoardPositioningCtrl* positioning = nullptr;
};
GameplayBoardLayout BuildGameplayBoardLayout(const engine::Bounds& box, engine::Color background);

}  // namespace lexiburst::app
