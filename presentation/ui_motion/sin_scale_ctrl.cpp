/*
 * Recomputes the scale each frame from the one captured in Start, so changes do not pile up.
 */
#include "presentation/ui_motion/sin_scale_ctrl.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

void SinScaleCtrl::Start() {
    isActive = activeOnStart;
    originalScale = sceneObject()->transform().localScale;
}

void SinScaleCtrl::Update() {
    if (!isActive) return;
    const float wave = static_cast<float>(std::sin(engine::Time::time * scaleFrequency));
    // A scaleModifier of 0.1 swings a starting scale of 2 between 1.8 and 2.2.
    sceneObject()->transform().localScale = originalScale * (1.0f + scaleModifier * wave);
}

}  // namespace lexiburst
