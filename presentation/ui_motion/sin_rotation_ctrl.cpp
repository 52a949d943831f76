/*
 * Rebuilds the rotation each frame from the one captured in Start, so the rocking cannot drift.
 */
#include "presentation/ui_motion/sin_rotation_ctrl.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

void SinRotationCtrl::Start() {
    isActive = activeOnStart;
    originalRotation = sceneObject()->transform().rotation();
}

void SinRotationCtrl::Update() {
    if (!isActive) return;
    // With rotationVector (0, 0, 1) and rotationModifier 15, the z angle swings between -15 and
    // 15.
    const float wave = static_cast<float>(std::sin(engine::Time::time * rotationFrequency));
    sceneObject()->transform().SetRotation(originalRotation *
                                           engine::Quaternion::Euler(rotationVector * (rotationModifier * wave)));
}

}  // namespace lexiburst
