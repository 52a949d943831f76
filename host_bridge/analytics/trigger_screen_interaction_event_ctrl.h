#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace lexiburst {

// Reports a tap on a screen element ("Screen_Interaction") with the values
// the scene gives it; a scene's button calls Trigger. An empty screen name
// is sent as absent; a failed send is logged, never thrown at the scene.
class TriggerScreenInteractionEventCtrl : public engine::Behaviour {
public:
    std::string screenName;
    std::string argumentType;
    std::string argumentValue;

    void Trigger();
};

}  // namespace lexiburst
