/*
 * Each frame writes the target's local position afresh, as a base captured once in Start plus sine
 * offsets, so nothing accumulates from frame to frame.
 */
#include "presentation/ui_motion/cos_sin_movement_ctrl.h"

#include <cmath>

#include "engine/core/time.h"

namespace lexiburst {

void CosSinMovementCtrl::Start() {
    isActive = activeOnStart;
    if (!target) target = sceneObject();
    originalLocalPosition = sceneObject()->transform().localPosition;
}

void CosSinMovementCtrl::Update() {
    engine::SceneObject* moved = target.Get();
    if (!isActive || !moved) return;
    const double t = engine::Time::time;
    // z keeps the captured value, and a disabled axis returns to its base. With cosModifier 10, x
    // ranges from 10 below its base to 10 above.
    engine::Vector3 at = originalLocalPosition;
    if (cosEnabled) at.x += cosModifier * static_cast<float>(std::sin(t * cosFrequency));
    if (sinEnabled) at.y += sinModifier * static_cast<float>(std::sin(t * sinFrequency));
    moved->transform().localPosition = at;
}

}  // namespace lexiburst
