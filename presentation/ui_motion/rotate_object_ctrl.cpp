/*
 * Applies one shared rotation step per frame to each listed object; Awake puts this object into an
 * empty list.
 */
#include "presentation/ui_motion/rotate_object_ctrl.h"

#include "engine/core/time.h"
#include "engine/math/quaternion.h"

namespace lexiburst {

void RotateObjectCtrl::Awake() {
    if (rotateTransforms.empty()) rotateTransforms.emplace_back(sceneObject());
}

void RotateObjectCtrl::Update() {
    // At 90 degrees a second, a frame of 0.02 seconds gives a step of 1.8 degrees.
    const float turn = rotationDegreesPerSecond * engine::Time::unscaledDeltaTime;
    const engine::Quaternion step = engine::Quaternion::AngleAxis(turn, rotateAxes);
    for (const auto& turned : rotateTransforms) {
        if (engine::SceneObject* object = turned.Get())
            object->transform().SetLocalRotation(object->transform().localRotation() * step);
    }
}

}  // namespace lexiburst
