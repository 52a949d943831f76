#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "meta/rewards/reward_display_ctrl.h"
#include "meta/rewards/reward_display_factory.h"
#include "meta/rewards/rewards_state.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace lexiburst {

// The strip of a level's rewards on the end panels, with the offer to double
// them by watching a rewarded video.
class RewardsDisplayCtrl : public engine::Behaviour {
public:
    static constexpr const char* MultiplyPlacement = "level_rewards_multiply";

    engine::Ref<engine::SceneObject> rewardsParent;
    std::shared_ptr<RewardDisplayFactory> rewardDisplayFactory;
    engine::Ref<engine::Button> multiplyButton;
    // In the reward-earned popup: each view shows its particles.
    bool rewardEarnedPopup = false;
    // Shows only the rewards marked for the level's reward container.
    bool levelRewardContainer = false;
    RewardList rewards;
    std::vector<engine::Ref<RewardDisplayCtrl>> spawnedRewards;
    bool multiplied = false;

    // A display is configured once: later calls change nothing.
    void Configure(const RewardList& newRewards);
    void MultiplyButtonPressed();
    void MultiplyRewards();
    void PlayCurrencyFlyToHud();

protected:
    void Awake() override;
};

}  // namespace lexiburst
