#pragma once

#include "engine/math/vector.h"

namespace lexiburst::app {

// How the gameplay screen arranges itself around the board. Portrait
// stacks the HUD above and below the board; landscape keeps only the top
// row above it and moves the missions, the score, the powerups and the
// tutorial text into columns beside it. Whichever gives the board more room
// wins, so a near-square window stays portrait.
enum class ScreenShape { Portrait, Landscape };

// The rectangle the board is fitted into, as fractions of the safe area.
struct BoardArea {
    engine::Vector2 anchorMin;
    engine::Vector2 anchorMax;
};

// What the HUD keeps clear of the board, in reference units.
struct ScreenShapeReserves {
    // Portrait: from the safe area's top to the bottom of the current-word
    // panel, and from its bottom to the top of the powerup buttons.
    static constexpr float PortraitTop = 507.2f;
    static constexpr float PortraitBottom = 380.0f;
    // Landscape: the top row (menu, level, current word, moves) above, the
    // margin below, a column on either side.
    static constexpr float LandscapeTop = 195.2f;
    static constexpr float LandscapeBottom = 56.0f;
    static constexpr float LandscapeColumn = 620.0f;
    // What a column keeps free towards the board: the board's frame reaches
    // past its cells.
    static constexpr float ColumnGap = 64.0f;
};

ScreenShape ShapeFor(engine::Vector2 safeAreaInReferenceUnits);
BoardArea BoardAreaFor(ScreenShape shape, engine::Vector2 safeAreaInReferenceUnits);

// The safe area of the screen as it is now, in the canvases' reference units.
engine::Vector2 SafeAreaInReferenceUnits();
ScreenShape CurrentScreenShape();

}  // namespace lexiburst::app
