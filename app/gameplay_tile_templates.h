#pragma once

#include "engine/scene/scene_manager.h"

namespace lexiburst::app {

// What the gameplay scene draws a board with, from the board's art (see
// BoardArt). A cell is one world unit square, a dark slot; the tile on it is
// a light face with its letter in dark type above it, a small score in its
// corner, a frame tinted by the word's state while traced and a patterned
// back before the board is revealed.
//
// Sorting orders of the board's sprites and world texts, back to front.
struct BoardSortingOrders {
    static constexpr int BoardFrame = -10;
    static constexpr int CellSlot = 0;
    static constexpr int TileBack = 10;
    static constexpr int TutorialTileBack = 11;
    static constexpr int TileBody = 10;
    static constexpr int TileHighlight = 11;
    static constexpr int TileLetter = 12;
    static constexpr int TileScore = 12;
    static constexpr int TileDebugText = 13;
    static constexpr int TutorialHand = 20;
};

// A board cell: its parts, a dark slot behind the tile and a collider the
// tracing input hits.
engine::Prefab GameplayCellTemplate();

// A letter tile with every part a tile carries.
engine::Prefab GameplayTileTemplate();

}  // namespace lexiburst::app
