/*
 * Looks targetGuid up in the HUD registry on each Trigger, keeping no transform between calls, and
 * starts the flight without a landing callback.
 */
#include "presentation/tile_visuals/trigger_fly_item_to_hud_from_guid_ctrl.h"

#include "foundation/hud/hud_element_registry.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"

namespace lexiburst {

void TriggerFlyItemToHudFromGuidCtrl::Trigger() {
    engine::Transform* target = nullptr;
    if (!HudElementRegistry::TryGetElement(targetGuid, target)) return;
    if (FlyItemToHudCtrl* mover = flyItemToHudCtrl.Get()) mover->Fly(target, 0.0f, nullptr);
}

}  // namespace lexiburst
