#pragma once

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "mechanics/grid_items/grid_item_mechanic_ctrl.h"

namespace lexiburst {

// A tile that gives moves back when cleared: shows "+N".
class ExtraMoveGridItemCtrl : public GridItemMechanicCtrl {
public:
    engine::Ref<engine::Text> extraMoveText;

    ExtraMoveGridItemCtrl() { type = MechanicType::ExtraMove; }
    void RefreshDisplay(bool includeCell, bool includeTile) override;
};

}  // namespace lexiburst
