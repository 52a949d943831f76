/*
 * Puts the standard set of parts on one scene object, ending with the TileCell that ties them
 * together.
 */
#include "board/tiles/cell_parts.h"

#include "board/tiles/cell_clear_ctrl.h"
#include "board/tiles/cell_thumbs_up_ctrl.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "mechanics/clear_preview/cell_highlight_ctrl.h"
#include "mechanics/grid_items/grid_item_mechanics_parent_ctrl.h"
#include "presentation/tile_visuals/cell_animation_ctrl.h"
#include "round/missions/cell_mission_matching_ctrl.h"

namespace lexiburst {

void AddCellParts(engine::SceneObject& cell) {
    cell.AddComponent<CellMissionMatchingCtrl>();
    cell.AddComponent<CellHighlightCtrl>();
    cell.AddComponent<CellAnimationCtrl>();
    cell.AddComponent<CellClearCtrl>();
    cell.AddComponent<CellThumbsUpCtrl>();
    cell.AddComponent<CellMechanicsParentCtrl>();
    // A new part belongs above this line. Parts arrive with their references unset;
    // CellThumbsUpCtrl, for one, plays nothing until it is given an animator.
    cell.AddComponent<TileCell>();
}

}  // namespace lexiburst
