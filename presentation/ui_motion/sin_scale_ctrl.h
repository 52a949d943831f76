#pragma once

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace lexiburst {

// Breathes its object's local scale on game time: the starting scale ×
// (1 + scaleModifier × sin(t × scaleFrequency)).
class SinScaleCtrl : public engine::Behaviour {
public:
    bool activeOnStart = true;
    float scaleModifier = 0.0f;
    float scaleFrequency = 0.0f;
    bool isActive = false;
    engine::Vector3 originalScale = engine::Vector3::one();

    void SetActive(bool value) { isActive = value; }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace lexiburst
