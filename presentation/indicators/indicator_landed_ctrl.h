#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace lexiburst {

// Sits on a HUD element (or above it) that indicators fly to, and tells its
// listeners when one lands there.
class IndicatorLandedCtrl : public engine::Behaviour {
public:
    engine::Event<> onIndicatorLanded;

    void OnIndicatorLanded() { onIndicatorLanded.Raise(); }
};

}  // namespace lexiburst
