#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace lexiburst {

// Lets code that holds a plain callback reach listeners wired in the scene.
class TriggerEngineEventFromCallbackCtrl : public engine::Behaviour {
public:
    engine::Event<> callback;

    void Trigger() { callback.Raise(); }
};

}  // namespace lexiburst
