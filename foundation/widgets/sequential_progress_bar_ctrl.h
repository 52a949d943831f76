#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "foundation/widgets/progress_bar_ctrl.h"

namespace lexiburst {

// A run of bars shown with two bar widgets that take turns: one bar is one
// unit of progress, and progress beyond a bar's room carries over to the next
// bar once the current one has filled (or, going back, emptied). The bar
// number runs from 0 to the number of bars; past the last full bar further
// progress is dropped.
class SequentialProgressBarCtrl : public engine::Behaviour {
public:
    engine::Ref<ProgressBarCtrl> barOne;
    engine::Ref<ProgressBarCtrl> barTwo;

    engine::Event<> onBarFilled;
    engine::Event<> onBarDepleted;
    engine::Event<> onBarSwapped;
    engine::Event<> onInitialiseNewBar;
    engine::Event<> onBarNumberIncreased;
    engine::Event<> onBarNumberDecreased;

    int CurrentBarNumber() const { return _currentBarNumber; }
    float CurrentPendingProgress() const { return _currentPendingProgress; }
    void SetCurrentPendingProgress(float value) { _currentPendingProgress = value; }
    // barOne on even bar numbers, barTwo on odd ones.
    ProgressBarCtrl* ActiveBar() const;
    ProgressBarCtrl* NonActiveBar() const;

    void Initialise(int maxBars);
    // Progress in bars; negative goes back.
    void ModifyProgress(float amount, bool tween);

protected:
    void OnEnable() override;

private:
    void UpdateCurrentBar();
    void HandOut(bool tween);
    void BarFilled();
    void BarDepleted();
    void Subscribe(ProgressBarCtrl* bar);

    int _currentBarNumber = 0;
    int _maxBars = 0;
    float _currentPendingProgress = 0.0f;
};

}  // namespace lexiburst
