#pragma once

namespace lexiburst {

// What the scene loading bar needs of a progress bar widget: a full amount,
// the amount it heads for, and a way to head for a new one.
class IProgressBar {
public:
    virtual ~IProgressBar() = default;
    virtual void SetTargetAmount(float maxAmount) = 0;
    // Jumps there, without animation.
    virtual void SetCurrentAmount(float amount) = 0;
    // Heads there, clamped to 0..the full amount; animated when asked.
    virtual void UpdateCurrentAmount(float amount, bool tween) = 0;
    // The amount the bar is heading for.
    virtual float CurrentAmount() const = 0;
};

}  // namespace lexiburst
