#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace lexiburst {

class FlyItemToHudCtrl;

// Flies an item to the HUD element registered under an id, for callers that
// know the element only by that id (a sequence step, a button).
class TriggerFlyItemToHudFromGuidCtrl : public engine::Behaviour {
public:
    std::string targetGuid;
    engine::Ref<FlyItemToHudCtrl> flyItemToHudCtrl;

    // Nothing while no live element holds the id, or without the mover.
    void Trigger();
};

}  // namespace lexiburst
