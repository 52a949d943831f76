/*
 * Holds what reward views share and leaves the drawing to two hooks. Configure stores the reward
 * before it calls OnConfigure, which reads it from there; MultiplyDisplay starts the sequence and
 * the pulse, then calls OnMultiplyDisplay.
 */
#include "meta/rewards/reward_display_ctrl.h"

#include <typeinfo>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "presentation/sequencer/sequencer_ctrl.h"

namespace lexiburst {

void RewardDisplayCtrl::Configure(std::shared_ptr<RewardDataModel> reward, bool rewardEarnedPopup) {
    _reward = std::move(reward);
    if (engine::SceneObject* particles = rewardEarnedPopupParticles.Get()) particles->SetActive(rewardEarnedPopup);
    OnConfigure();
}

void RewardDisplayCtrl::MultiplyDisplay(int multiplier) {
    if (SequencerCtrl* sequence = multiplySequencer.Get()) sequence->Play();
    if (multiplyPulse) {
        // A pulse still running is stopped first, so that two never scale the view at once.
        if (_pulse) _pulse->Kill();
        _pulse = _pulseScaleTweenPlayer.Play(sceneObject(), *multiplyPulse);
    }
    OnMultiplyDisplay(multiplier);
}

engine::RectTransform* RewardDisplayCtrl::GetCoinFlySourceAnchor() {
    return sceneObject()->GetComponent<engine::RectTransform>();
}

void RewardDisplayCtrl::OnDestroy() {
    // Stops the pulse with the view, so it does not go on scaling an object that is being
    // destroyed.
    if (_pulse) _pulse->Kill();
    _pulse = nullptr;
}

void RewardDisplayCtrl::LogIncorrectReward() const {
    std::string kind = "null";
    if (_reward) {
        const RewardDataModel& reward = *_reward;
        kind = engine::TypeName(typeid(reward));
    }
    engine::Log::Error("Incorrect reward display for reward " + kind);
}

}  // namespace lexiburst
