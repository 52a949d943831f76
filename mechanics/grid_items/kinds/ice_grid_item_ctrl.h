#pragma once

#include <string>
#include <vector>

#include "engine/media/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "mechanics/grid_items/grid_item_mechanic_ctrl.h"

namespace lexiburst {

// Ice on a cell, one slab per thickness; a hit cracks it, the last one
// shatters it.
class IceGridItemCtrl : public GridItemMechanicCtrl {
public:
    // Index i shows thickness i + 1.
    std::vector<engine::Ref<engine::SceneObject>> iceObjects;
    engine::Ref<engine::ParticleSystem> iceDamageEffectPrefab;
    engine::Ref<engine::ParticleSystem> iceShatterEffectPrefab;
    // Sound-config ids.
    std::string iceCrackAudio;
    std::string iceShatterAudio;

    IceGridItemCtrl() { type = MechanicType::Ice; }
    void RefreshDisplay(bool includeCell, bool includeTile) override;
    void OnCellValueModified(int modifierAmount) override;
};

}  // namespace lexiburst
