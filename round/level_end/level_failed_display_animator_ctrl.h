#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/tweens/tween.h"
#include "foundation/math/ease_utils.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace lexiburst {

class SequencerCtrl;

// Switches the failed panel between its revive look and its failed look:
// the failed look shows failedObjectsToEnable, hides failedObjectsToDisable,
// opens a spacer above the footer, grows the footer by the same amount and
// fades the missions left undone in.
class LevelFailedDisplayAnimatorCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> spacerObject;
    engine::Ref<engine::RectTransform> footerObject;
    float footerDefaultSize = 0.0f;
    float resizeAdditive = 0.0f;
    float resizeDuration = 0.0f;  // scene values; none animate by default
    EaseUtils::EaseType resizeEase = EaseUtils::EaseType::OutQuad;
    engine::Ref<engine::CanvasGroup> missionDisplay;
    float missionDisplayFadeDuration = 0.0f;
    float missionDisplayFadeDurationDelay = 0.0f;
    std::vector<engine::Ref<engine::SceneObject>> failedObjectsToEnable;
    std::vector<engine::Ref<engine::SceneObject>> failedObjectsToDisable;
    engine::Ref<SequencerCtrl> sequencer;
    engine::Ref<SequencerCtrl> sequencerNoRevive;
    bool pendingNoReviveSequence = false;

    // The revive look.
    void ResetDisplay();
    // The failed look at once; its sequence plays when the panel next shows.
    void SetDisplayToLevelFailed();
    // The failed look, animated; ends after the resize and the sequence.
    engine::Routine AnimateToLevelFailed();

protected:
    void OnEnable() override;
    void OnDestroy() override { KillTweens(); }

private:
    void ShowFailed(bool failed);
    void SetSpacer(float height);
    void SetFooter(float height);
    void SetMissionAlpha(float alpha);
    void KillTweens();

    std::vector<engine::TweenPtr> _tweens;
};

}  // namespace lexiburst
