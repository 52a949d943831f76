#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"

namespace lexiburst {

// Sits on a flying item and reports its landing to the IndicatorLandedCtrl
// of the element it landed on.
class IndicatorLandingCtrl : public engine::Behaviour {
public:
    // Nothing without a target, or when neither the target nor any of its
    // parents carries an IndicatorLandedCtrl.
    void TriggerLanding(engine::Transform* target) const;
};

}  // namespace lexiburst
