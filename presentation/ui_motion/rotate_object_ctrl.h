#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

// Turns objects steadily about an axis of their own, in degrees a second
// of unscaled time.
class RotateObjectCtrl : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> rotateTransforms;  // its own object when empty
    float rotationDegreesPerSecond = 0.0f;
    engine::Vector3 rotateAxes{0.0f, 0.0f, 1.0f};

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace lexiburst
