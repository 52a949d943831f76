/*
 * Accepts apple records only and passes their start position and target, with this indicator and
 * its mover, to the shared flight helper.
 */
#include "presentation/indicators/apple_indicator_ctrl.h"

#include "presentation/indicators/indicator_flight.h"
#include "presentation/indicators/indicator_spawn_dtos.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"

namespace lexiburst {

void AppleIndicatorCtrl::Spawn(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData) {
    // The cast gives null for a record of another kind and for an empty pointer alike, so one
    // check covers both.
    const auto* apple = dynamic_cast<const AppleIndicatorSpawnDto*>(spawnData.get());
    FlyItemToHudCtrl* mover = flyItemToHudCtrl.Get();
    if (!apple || !mover) return;
    IndicatorFlight::FlyToTarget(*this, *mover, apple->SpawnPosition, apple->TargetTransform());
}

}  // namespace lexiburst
