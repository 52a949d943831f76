#pragma once

#include "engine/scene/object.h"
#include "meta/rewards/reward_display_ctrl.h"

namespace engine {
class Text;
}

namespace lexiburst {

// A timed boost as its length, "{minutes}m", beside the template's boost
// icon.
class TimedRewardBoostRewardDisplayCtrl : public RewardDisplayCtrl {
public:
    engine::Ref<engine::Text> duration;

protected:
    void OnConfigure() override;
    void OnMultiplyDisplay(int multiplier) override;
};

}  // namespace lexiburst
