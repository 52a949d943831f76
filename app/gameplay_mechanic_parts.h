#pragma once

namespace engine {
class SceneObject;
}

namespace lexiburst {
class CellMechanicsParentCtrl;
class TileMechanicsParentCtrl;
}  // namespace lexiburst

namespace lexiburst::app {

// Sorting orders of the mechanics' drawings, among the board's (see
// BoardSortingOrders): the stone in the slot, ice and crates over the tile's
// letter, badges over both, effects over everything.
struct MechanicSortingOrders {
    static constexpr int BlockedStone = 1;
    static constexpr int SelectionCircle = 11;
    static constexpr int Cover = 13;
    static constexpr int BadgeBack = 14;
    static constexpr int Badge = 15;
    static constexpr int BadgeText = 16;
    static constexpr int Effects = 30;
};

// The effect layer the mechanics play their effects in ("GameVfxParent")
// and the effect templates the cells and tiles of this scene copy: a box's
// splinters, ice chips and an ice burst. Before the cells and tiles are made.
void BuildMechanicEffects();

// The drawings and controllers of the cell mechanics (multiplier banner,
// ice slabs, blocked stone, scanner panel, camera with its flash) in the cell's slots.
void AddCellMechanics(engine::SceneObject& cell, CellMechanicsParentCtrl& parent);

// The drawings and controllers of the tile mechanics (extra-move badge,
// crates, apple, letter apple with its highlighter, where a butterfly lands) in the tile's slots;
// `front` is the tile's face, which turns with the tile.
void AddTileMechanics(engine::SceneObject& tile, engine::SceneObject& front, TileMechanicsParentCtrl& parent);

}  // namespace lexiburst::app
