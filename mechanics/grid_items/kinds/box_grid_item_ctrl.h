#pragma once

#include <string>
#include <vector>

#include "engine/media/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "mechanics/grid_items/grid_item_mechanic_ctrl.h"

namespace lexiburst {

// A crate over a tile, one object per layer left; a layer knocked off
// breaks with an effect and a sound.
class BoxGridItemCtrl : public GridItemMechanicCtrl {
public:
    std::vector<engine::Ref<engine::SceneObject>> boxObjects;
    engine::Ref<engine::ParticleSystem> breakEffectPrefab;
    // Sound-config id.
    std::string boxBreakAudio;

    BoxGridItemCtrl() { type = MechanicType::Box; }
    void RefreshDisplay(bool includeCell, bool includeTile) override;
    void OnTileValueModified(int modifier) override;
};

}  // namespace lexiburst
