/*
 * Moves an indicator to its start, then hands it to the mover and releases it once the mover
 * reports back.
 */
#include "presentation/indicators/indicator_flight.h"

#include "engine/scene/object.h"
#include "presentation/indicators/base_indicator_ctrl.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"

namespace lexiburst {

void IndicatorFlight::FlyToTarget(BaseIndicatorCtrl& indicator, FlyItemToHudCtrl& mover,
                                  engine::Vector3 spawnPosition, engine::Transform* target) {
    indicator.transform().SetPosition(spawnPosition);
    if (!target) {
        indicator.Release();
        return;
    }
    // Holds a weak Ref, so a callback that outlives the indicator finds nothing to release.
    mover.Fly(target, 0.0f, [self = engine::Ref<BaseIndicatorCtrl>(&indicator)] {
        if (self) self->Release();
    });
}

}  // namespace lexiburst
