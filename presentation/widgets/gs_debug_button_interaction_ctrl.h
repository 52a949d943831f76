#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Button;
}

namespace lexiburst {

// A button that works only on a device in debug mode.
class GsDebugButtonInteractionCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;

protected:
    void Start() override;
};

}  // namespace lexiburst
