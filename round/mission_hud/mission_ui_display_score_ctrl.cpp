/*
 * Draws score progress as a ring with an end cap, beside the points left. The displayed fraction
 * is kept apart from the mission's and may lag behind it: RefreshProgress redraws the stored
 * fraction, while ModifyProgress, also run by each landing, tweens it up to the mission's current
 * one.
 */
#include "round/mission_hud/mission_ui_display_score_ctrl.h"

#include <algorithm>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lexiburst {

void MissionUIDisplayScoreCtrl::OnInitialise() {
    if (_mission) displayedProgressAmount = _mission->ProgressPercentage();
}

void MissionUIDisplayScoreCtrl::OnDisable() {
    if (_progressBarTween) _progressBarTween->Kill(false);
    _progressBarTween.reset();
}

// A fraction of 0.25 fills a quarter of the ring and turns the cap to -90 degrees. The number
// comes from the mission itself, so it does not follow the tween.
void MissionUIDisplayScoreCtrl::ShowFraction(float fraction) {
    if (engine::Image* bar = scoreProgressBar.Get()) bar->SetFillAmount(std::clamp(fraction, 0.0f, 1.0f));
    // The inner max keeps the upper bound from falling below 0, since std::clamp needs ordered
    // bounds.
    if (engine::Text* text = goalAmountText.Get(); text && _mission)
        text->text = std::to_string(std::clamp(_mission->ProgressLeft(), 0, std::max(0, _mission->TargetAmount())));
    if (engine::SceneObject* cap = scoreProgressBarEndCapRoot.Get()) {
        cap->transform().SetLocalEulerAngles({0.0f, 0.0f, -360.0f * std::clamp(fraction, 0.0f, 1.0f)});
        // Both ends are exclusive: with the default 0.05 the cap is hidden at 0.05, shown at 0.5
        // and hidden again at 1.
        cap->SetActive(endCapVisibleAtProgress < fraction && fraction < 1.0f);
    }
}

void MissionUIDisplayScoreCtrl::RefreshProgress() {
    ShowFraction(displayedProgressAmount);
    if (_mission) SetComplete(_mission->IsComplete());
}

// The amount is ignored because the mission already knows its progress. Several landings for one
// gain therefore do not add up, and the ring never runs backwards here.
void MissionUIDisplayScoreCtrl::ModifyProgress(int /*amount*/) {
    if (!_mission) return;
    const float target = _mission->ProgressPercentage();
    if (target <= displayedProgressAmount) return;
    // Two tweens would fight over the fraction. The new one starts from the value the old one had
    // reached.
    if (_progressBarTween) _progressBarTween->Kill(false);
    const engine::Ref<MissionUIDisplayScoreCtrl> self(this);
    auto tween = engine::Tweens::Virtual(displayedProgressAmount, target, progressBarTweenDuration, [self](float f) {
        if (MissionUIDisplayScoreCtrl* ctrl = self.Get()) {
            ctrl->displayedProgressAmount = f;
            ctrl->ShowFraction(f);
        }
    });
    tween->SetEase(EaseUtils::GetEaseFunction(progressBarEase));
    tween->SetLink(*this);
    tween->OnComplete([self] {
        // The complete look waits until the ring has finished filling.
        if (MissionUIDisplayScoreCtrl* ctrl = self.Get(); ctrl && ctrl->_mission)
            ctrl->SetComplete(ctrl->_mission->IsComplete());
    });
    _progressBarTween = tween;
    PlayGoalUpdatedAnimation();
}

void MissionUIDisplayScoreCtrl::OnIndicatorLanded() {
    PlayGoalUpdatedAnimation();
    ModifyProgress(1);
}

void MissionUIDisplayScoreCtrl::PlayGoalUpdatedAnimation() {
    if (MissionTileUiAnimationCtrl* animation = goalAnimation.Get()) animation->PlayGoalUpdated();
}

}  // namespace lexiburst
