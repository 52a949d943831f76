#pragma once

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

// Sways a target about its own object's starting local position on game
// time: x by cosModifier and y by sinModifier. Both terms are sines (of
// their own frequencies): the "cos" axis is named for the part it plays,
// not the function.
class CosSinMovementCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> target;  // its own object when unset
    bool activeOnStart = true;
    bool cosEnabled = true;
    float cosModifier = 0.0f;
    float cosFrequency = 0.0f;
    bool sinEnabled = true;
    float sinModifier = 0.0f;
    float sinFrequency = 0.0f;
    engine::Vector3 originalLocalPosition;
    bool isActive = false;

    void SetActive(bool value) { isActive = value; }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace lexiburst
