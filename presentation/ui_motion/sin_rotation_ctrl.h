#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace lexiburst {

// Rocks its object about its starting world rotation on game time: the
// Euler angles rotationVector × rotationModifier × sin(t × rotationFrequency).
class SinRotationCtrl : public engine::Behaviour {
public:
    bool activeOnStart = true;
    float rotationModifier = 0.0f;
    float rotationFrequency = 0.0f;
    engine::Vector3 rotationVector;
    bool isActive = false;
    engine::Quaternion originalRotation;

    void SetActive(bool value) { isActive = value; }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace lexiburst
