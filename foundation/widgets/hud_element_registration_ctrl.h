#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

// Puts a HUD anchor point into the HUD element registry for as long as this
// behaviour lives: registered when it starts, unregistered when destroyed.
class HudElementRegistrationCtrl : public engine::Behaviour {
public:
    std::string id;
    // The object whose transform is the anchor point.
    engine::Ref<engine::SceneObject> hudTransform;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace lexiburst
