#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"

namespace lexiburst {

// Flies a tile's visual to a HUD element. The flight belongs to the
// presentation, which overrides Fly; without it the flight ends at once.
class FlyItemToHudCtrl : public engine::Behaviour {
public:
    // onComplete may be empty.
    virtual void Fly(engine::Transform* target, float zStartOffset, std::function<void()> onComplete);
};

}  // namespace lexiburst
