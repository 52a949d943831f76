#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {
class ClearPreviewCtrl;
class GridOutlineRendererCtrl;
class TileColourVisualCtrl;
}  // namespace lexiburst

namespace lexiburst::app {

// Sorting orders of the preview's drawings among the board's.
struct ClearPreviewSortingOrders {
    static constexpr int CellHighlight = 1;   // above the slot, under the tile
    static constexpr int TileTint = 11;       // over the tile's body, under its letter
    static constexpr int Outline = 14;        // over the whole board
};

// Keeps an outline over the board: the outline draws a cell's grid place
// one fixed shift away from where the board puts the cell, so its parent
// takes that shift whenever the board's cells are made.
class BoardOutlinePlacementCtrl : public engine::Behaviour {
public:
    engine::Ref<GridOutlineRendererCtrl> outline;

    void Place();

protected:
    void OnEnable() override;
};

// The preview of what a traced word clears, with its outline in the two
// authored looks; the outline is placed over the board whenever the board's
// cells are made.
ClearPreviewCtrl* BuildClearPreview();

// The tint under a cell that the preview switches on.
void AddCellClearHighlight(engine::SceneObject& cell);

// The tint over a tile's face that the preview switches on.
void AddTileClearTint(engine::SceneObject& front, TileColourVisualCtrl& colors);

}  // namespace lexiburst::app
