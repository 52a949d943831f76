/*
 * Walks from the landed-on element up its parents and raises the event of the IndicatorLandedCtrl
 * it finds; a target without a scene object is skipped.
 */
#include "presentation/indicators/indicator_landing_ctrl.h"

#include "engine/scene/scene_object.h"
#include "presentation/indicators/indicator_landed_ctrl.h"

namespace lexiburst {

void IndicatorLandingCtrl::TriggerLanding(engine::Transform* target) const {
    if (!target || !target->sceneObject()) return;
    if (auto* landed = target->sceneObject()->GetComponentInParent<IndicatorLandedCtrl>()) landed->OnIndicatorLanded();
}

}  // namespace lexiburst
