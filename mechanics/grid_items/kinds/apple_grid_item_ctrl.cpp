/*
 * Shows the apple while the combined value is above 0, and on a clear sends the flying indicator
 * and adds one to the mission progress.
 */
#include "mechanics/grid_items/kinds/apple_grid_item_ctrl.h"

#include "mechanics/grid_items/kinds/apple_collection.h"
#include "mechanics/grid_items/kinds/mechanic_effects.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "round/missions/contribute_mission_progress_cmd.h"

namespace lexiburst {

DynamicGameElementPtr AppleGridItemCtrl::DynamicGameElementData() const {
    return DynamicGameElements::DynamicGridElement_Mechanic_Apples;
}

void AppleGridItemCtrl::RefreshDisplay(bool includeCell, bool includeTile) {
    SetActive(CombineMechanicValues(GetValuesForMechanic(includeCell, includeTile)) > 0);
}

void AppleGridItemCtrl::OnTileCleared() {
    // Only the tile's own value is asked for, so a value on the cell cannot make a cleared tile
    // count.
    if (!AppleCollectedOnClear(GetValuesForMechanic(false, true).second)) return;
    MechanicEffects::SendAppleIndicator(MechanicType::Apple, appleSprite ? &appleSprite->transform() : nullptr);
    ContributeMissionProgressCmd::Execute(MechanicType::Apple, 1, false);
}

}  // namespace lexiburst
