/*
 * Requires all three components on the tile's value, so a tile without an apple value, or with any
 * one component missing, gives false.
 */
#include "mechanics/grid_items/kinds/apple_collection.h"

#include "mechanics/model/clear_mechanic_components.h"

namespace lexiburst {

bool AppleCollectedOnClear(const std::shared_ptr<MechanicValueDataModel>& tileValue) {
    return tileValue && tileValue->HasComponent<TileClearedEventMechanicComponent>() &&
           tileValue->HasComponent<CollectableMechanicComponent>() &&
           tileValue->HasComponent<CollectableTileClearedProgressMissionMechanicComponent>();
}

}  // namespace lexiburst
