#pragma once

#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "mechanics/grid_items/grid_item_mechanic_ctrl.h"

namespace lexiburst {

// An apple riding a tile down the board; cleared, it flies to its mission
// and counts one. While it falls the board counts it as moving.
class AppleGridItemCtrl : public GridItemMechanicCtrl {
public:
    // Where the flying apple starts.
    engine::Ref<engine::SceneObject> appleSprite;

    AppleGridItemCtrl() { type = MechanicType::Apple; }
    DynamicGameElementPtr DynamicGameElementData() const override;
    void RefreshDisplay(bool includeCell, bool includeTile) override;
    void OnTileCleared() override;
    void OnTileMovementStarted() override { RegisterDynamicElement(true); }
    void OnTileMovementPositionReached() override { RegisterDynamicElement(false); }
};

}  // namespace lexiburst
