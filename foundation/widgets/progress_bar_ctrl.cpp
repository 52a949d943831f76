/*
 * Turns amounts into a drawn value, at once or through a tween, and raises the bar's events.
 * UpdateCurrentAmount and ModifyProgress clamp the goal and pass it to UpdateProgressBar, where
 * instant and animated changes share the same update and completion steps. SetCurrentAmount takes
 * the shorter way through SetProgressBarValue, which raises no events. One tween at most is kept,
 * and it is stopped before another value takes over.
 */
#include "foundation/widgets/progress_bar_ctrl.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/text/invariant_text.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/text.h"

namespace lexiburst {

namespace {

// Whole units toward zero, written without a sign for values in (-1, 0).
std::string Truncated(float value) {
    // NaN and infinity have no integer value, and converting them would be undefined.
    if (!std::isfinite(value)) return "0";
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

}  // namespace

void ProgressBarCtrl::Awake() { SetProgressTextEnabled(progressTextEnabled); }

void ProgressBarCtrl::SetProgressTextEnabled(bool enabled) {
    progressTextEnabled = enabled;
    engine::Text* text = progressText.Get();
    if (!text) return;
    // Cleared here because RefreshText writes nothing while the text is disabled.
    text->text.clear();
    if (engine::SceneObject* object = text->sceneObject()) object->SetActive(enabled);
    RefreshText();
}

void ProgressBarCtrl::SetTargetAmount(float max) {
    maxAmount = max;
    RefreshText();
}

void ProgressBarCtrl::SetCurrentAmount(float amount) {
    currentAmount = amount;
    SetProgressBarValue(amount);
}

void ProgressBarCtrl::SetProgressBarValue(float value) {
    // Stopped first, or the tween's next step would overwrite the value.
    StopTween();
    displayedAmount = value;
    RefreshText();
    OnProgressBarValueSet();
}

float ProgressBarCtrl::ClampToRange(float amount) const {
    // A full amount below 0 would make an empty range; nothing is above 0 then.
    return std::clamp(amount, 0.0f, std::max(maxAmount, 0.0f));
}

void ProgressBarCtrl::UpdateCurrentAmount(float amount, bool tween) {
    currentAmount = ClampToRange(amount);
    UpdateProgressBar(currentAmount, tween);
}

void ProgressBarCtrl::ModifyProgress(float delta, bool tween) {
    // Adds to the goal, not the drawn amount, so quick calls add up: at 10 of 100, +20 and then
    // +30 in mid-animation head for 60.
    currentAmount = ClampToRange(currentAmount + delta);
    UpdateProgressBar(currentAmount, tween);
}

void ProgressBarCtrl::AnimateBarFromZeroToValue(float value) {
    SetCurrentAmount(0.0f);
    ModifyProgress(value, true);
}

float ProgressBarCtrl::GetBarValueForAmount(float amount) const {
    const float ratio = maxAmount > 0.0f ? std::clamp(amount / maxAmount, 0.0f, 1.0f) : 0.0f;
    // With start 0.2 and end 0.8, 50 of 200 gives a ratio of 0.25 and a value of 0.35. The end may
    // lie below the start.
    return barValueAtStart + (barValueAtEnd - barValueAtStart) * ratio;
}

void ProgressBarCtrl::ReArmBarEvents() {
    barFilledTriggered = false;
    barDepletedTriggered = false;
}

void ProgressBarCtrl::StopTween() {
    if (_progressBarTween) {
        // Moved out first, so the member is already empty while Kill runs.
        auto tween = std::move(_progressBarTween);
        tween->Kill(false);
    }
    _isTweening = false;
}

void ProgressBarCtrl::UpdateProgressBar(float target, bool tween) {
    StopTween();
    if (!tween) {
        displayedAmount = target;
        OnTweenUpdated();
        OnTweenCompleted();
        return;
    }
    _isTweening = true;
    // Starts from the drawn amount, so a replaced animation continues without a jump.
    auto animation = engine::Tweens::To([this] { return displayedAmount; },
                                        [this](float value) { displayedAmount = value; }, target, tweenDuration);
    // The completion callback holds the tween weakly; a shared pointer would make the tween keep
    // itself alive.
    animation->SetEase(tweenEase)
        .SetLink(*this)
        .OnUpdate([this] { OnTweenUpdated(); })
        .OnComplete([this, weak = std::weak_ptr<engine::Tween>(animation)] {
            // A callback of a tween already replaced by a newer one must not
            // end the newer one's run.
            if (_progressBarTween != weak.lock()) return;
            // Cleared before completion is reported, so a tween started by a listener is kept.
            _progressBarTween.reset();
            OnTweenCompleted();
        });
    _progressBarTween = std::move(animation);
}

void ProgressBarCtrl::OnTweenUpdated() {
    OnTweenUpdatedBarProgress();
    RefreshText();
    onTweenUpdated.Raise();
}

void ProgressBarCtrl::OnTweenCompleted() {
    onTweenCompleted.Raise();
    RefreshText();
    // Full is tested first, so a bar with amount 0 of 0 counts as filled, not depleted.
    if (displayedAmount >= maxAmount) {
        OnBarFilled();
    } else if (displayedAmount <= 0.0f) {
        OnBarDepleted();
    } else {
        // Coming to rest between the ends lets both events fire again.
        ReArmBarEvents();
    }
    // A listener above may have started a new animation of this bar.
    if (!_progressBarTween) _isTweening = false;
}

void ProgressBarCtrl::OnBarFilled() {
    if (barFilledTriggered) return;
    // Armed off before the event, so a listener that re-arms the bar (or
    // fills it again) while the event runs is not undone afterwards.
    barFilledTriggered = true;
    RefreshText();
    onBarFilled.Raise();
}

void ProgressBarCtrl::OnBarDepleted() {
    if (barDepletedTriggered) return;
    barDepletedTriggered = true;
    RefreshText();
    onBarDepleted.Raise();
}

std::string ProgressBarCtrl::ProgressString() const {
    if (progressPercentageEnabled) {
        const float percent = maxAmount > 0.0f ? displayedAmount / maxAmount * 100.0f : 0.0f;
        return Truncated(percent) + "%";
    }
    return Truncated(displayedAmount) + "/" + engine::FormatInvariant(maxAmount);
}

void ProgressBarCtrl::RefreshText() {
    if (!progressTextEnabled) return;
    if (engine::Text* text = progressText.Get()) text->text = ProgressString();
}

}  // namespace lexiburst
