/*
 * Decides whether a mechanic's frame may show on its tile, from the settings fetched in
 * InitialiseFromConfigs and the tile's own mechanic values. Until that fetch has found settings,
 * IsEnabled answers false.
 */
#include "mechanics/grid_items/mechanic_tile_highlighter_instance_ctrl.h"

#include "board/tiles/tile.h"
#include "mechanics/config/get_config_for_mechanic_qry.h"

namespace lexiburst {

bool MechanicTileHighlighterInstanceCtrl::IsEnabled() const {
    const Tile* owner = tile();
    if (!owner || !_baseMechanicConfig || !_baseMechanicConfig->enabled || !owner->TileData()) return false;
    const auto value = owner->TileData()->tileMechanics().Get(MechanicType());
    // A mechanic present with a value of 0 counts as absent.
    return value && value->value > 0;
}

void MechanicTileHighlighterInstanceCtrl::InitialiseFromConfigs(WordState configState,
                                                                const std::vector<WordState>& matchedStates) {
    TileHighlighterInstanceCtrl::InitialiseFromConfigs(configState, matchedStates);
    _baseMechanicConfig = GetConfigForMechanicQry::Execute(MechanicType());
}

}  // namespace lexiburst
