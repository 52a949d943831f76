#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"
#include "foundation/scenes/progress_bar.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace lexiburst {

// A bar that shows an amount out of a full amount. It keeps the amount it is
// heading for (`currentAmount`) apart from the amount drawn now
// (`displayedAmount`), animates between the two, writes an optional progress
// text and tells listeners when an animation leaves it full or empty. The
// kinds below decide how the drawn amount becomes pixels.
class ProgressBarCtrl : public engine::Behaviour, public IProgressBar {
public:
    engine::Ref<engine::SceneObject> barTargetObject;
    float barValueAtStart = 0.0f;
    float barValueAtEnd = 0.0f;
    bool progressTextEnabled = false;
    bool progressPercentageEnabled = false;
    engine::Ref<engine::Text> progressText;
    engine::EaseFunction tweenEase;  // linear when unset
    float tweenDuration = 0.0f;

    engine::Event<> onTweenUpdated;
    engine::Event<> onTweenCompleted;
    engine::Event<> onBarFilled;
    engine::Event<> onBarDepleted;

    engine::SceneObject* BarTargetObject() const { return barTargetObject.Get(); }
    float DisplayedAmount() const { return displayedAmount; }
    float CurrentAmount() const override { return currentAmount; }
    float MaxAmount() const { return maxAmount; }
    bool Tweening() const { return _isTweening; }
    bool Filled() const { return currentAmount >= maxAmount; }

    virtual void SetProgressTextEnabled(bool enabled);
    // The full amount; the text follows.
    void SetTargetAmount(float max) override;
    // Stored as given, not clamped, and drawn at once; raises neither the
    // filled nor the depleted event.
    void SetCurrentAmount(float amount) override;
    virtual void SetTweenDuration(float seconds) { tweenDuration = seconds; }
    virtual void SetBarColour(engine::Color colour) = 0;
    // Stops an animation without completing it and draws the value at once.
    virtual void SetProgressBarValue(float value);

    // Clamped to 0..the full amount, then shown at once or animated.
    void UpdateCurrentAmount(float amount, bool tween) override;
    virtual void ModifyProgress(float delta, bool tween);
    void AnimateBarFromZeroToValue(float value);

    // The drawn value for an amount; the start value when the full amount is
    // 0 or less, which has no ratio.
    virtual float GetBarValueForAmount(float amount) const;

    // Lets the filled and depleted events fire again, for owners that reset
    // the bar with SetCurrentAmount (which re-arms nothing by itself).
    void ReArmBarEvents();

    // The text the progress text would show now.
    std::string ProgressString() const;

protected:
    void Awake() override;
    virtual void OnProgressBarValueSet() = 0;
    virtual void OnTweenUpdated();
    virtual void OnTweenUpdatedBarProgress() = 0;

    float maxAmount = 0.0f;
    float displayedAmount = 0.0f;
    float currentAmount = 0.0f;
    bool barFilledTriggered = false;
    bool barDepletedTriggered = false;

private:
    void UpdateProgressBar(float target, bool tween);
    void OnTweenCompleted();
    void OnBarFilled();
    void OnBarDepleted();
    void StopTween();
    void RefreshText();
    float ClampToRange(float amount) const;

    engine::TweenPtr _progressBarTween;
    bool _isTweening = false;
};

}  // namespace lexiburst
