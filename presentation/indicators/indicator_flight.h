#pragma once

#include "engine/math/vector.h"
#include "engine/scene/transform.h"

namespace lexiburst {

class BaseIndicatorCtrl;
class FlyItemToHudCtrl;

// What the indicators that fly straight to their HUD element share.
struct IndicatorFlight {
    // Places the indicator at the world point and flies it to the target
    // with its mover, no z offset; it releases itself on arrival, or at once
    // when the target is gone.
    static void FlyToTarget(BaseIndicatorCtrl& indicator, FlyItemToHudCtrl& mover, engine::Vector3 spawnPosition,
                            engine::Transform* target);
};

}  // namespace lexiburst
