#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"
#include "meta/rewards/reward_data_model.h"
#include "presentation/tweens/pulse_scale_to_target_tween_player.h"
#include "presentation/tweens/tween_records.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace lexiburst {

class SequencerCtrl;

// The view of one reward, one per shown reward; each reward kind has its
// own. A template carries the view of its kind, and the caller configures
// a copy of it.
class RewardDisplayCtrl : public engine::Behaviour {
public:
    // Shown only in the reward-earned popup.
    engine::Ref<engine::SceneObject> rewardEarnedPopupParticles;
    // Played when the reward is shown multiplied; may be none.
    engine::Ref<SequencerCtrl> multiplySequencer;
    // How the view swells when the reward is shown multiplied; none for no
    // swell.
    std::shared_ptr<PulseScaleToTargetTweenData> multiplyPulse;

    // Keeps the reward and shows it; the particles are on exactly in the
    // reward-earned popup.
    void Configure(std::shared_ptr<RewardDataModel> reward, bool rewardEarnedPopup);
    // Shows the reward as paid `multiplier` times; the reward is unchanged.
    void MultiplyDisplay(int multiplier);
    const std::shared_ptr<RewardDataModel>& Reward() const { return _reward; }

    // Where coins won with this reward fly from: the view's own rectangle,
    // or none.
    virtual engine::RectTransform* GetCoinFlySourceAnchor();

protected:
    virtual void OnConfigure() = 0;
    virtual void OnMultiplyDisplay(int multiplier) = 0;
    void OnDestroy() override;

    // The error a kind logs when handed another kind's reward.
    void LogIncorrectReward() const;

    std::shared_ptr<RewardDataModel> _reward;
    PulseScaleToTargetTweenPlayer _pulseScaleTweenPlayer;

private:
    engine::TweenPtr _pulse;
};

}  // namespace lexiburst
