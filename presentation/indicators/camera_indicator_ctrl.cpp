/*
 * Sends a camera record on a straight flight to its HUD element through IndicatorFlight; the cast
 * also yields null for a null record, so that and a missing mover both end quietly.
 */
#include "presentation/indicators/camera_indicator_ctrl.h"

#include "presentation/indicators/indicator_flight.h"
#include "presentation/indicators/indicator_spawn_dtos.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"

namespace lexiburst {

void CameraIndicatorCtrl::Spawn(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData) {
    const auto* record = dynamic_cast<const CameraIndicatorSpawnDto*>(spawnData.get());
    FlyItemToHudCtrl* mover = flyItemToHudCtrl.Get();
    if (!record || !mover) return;
    IndicatorFlight::FlyToTarget(*this, *mover, record->SpawnPosition, record->TargetTransform());
}

}  // namespace lexiburst
