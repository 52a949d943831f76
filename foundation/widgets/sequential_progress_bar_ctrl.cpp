/*
 * Splits progress between two bar widgets and moves to the neighbouring bar number when the active
 * one fills or empties. ModifyProgress adds to a pending amount, HandOut gives the active bar as
 * much as it has room for, and that bar's filled or depleted event changes the number, resets the
 * pair and hands out the rest. With bars of size 1 and enough of them, 2.5 from empty fills two
 * bars and half of the third.
 */
#include "foundation/widgets/sequential_progress_bar_ctrl.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

namespace lexiburst {

namespace {

// Pending progress this small is what float sums leave behind, not progress.
constexpr float kNegligibleProgress = 1.1e-44f;

void DrawOnTop(ProgressBarCtrl& bar) {
    if (engine::SceneObject* object = bar.BarTargetObject()) object->SetAsLastSibling();
}

}  // namespace

ProgressBarCtrl* SequentialProgressBarCtrl::ActiveBar() const {
    // Parity picks the widget, so a step of one in the number swaps the two roles.
    return _currentBarNumber % 2 == 0 ? barOne.Get() : barTwo.Get();
}

ProgressBarCtrl* SequentialProgressBarCtrl::NonActiveBar() const {
    return _currentBarNumber % 2 == 0 ? barTwo.Get() : barOne.Get();
}

void SequentialProgressBarCtrl::OnEnable() {
    Subscribe(barOne.Get());
    Subscribe(barTwo.Get());
}

void SequentialProgressBarCtrl::Subscribe(ProgressBarCtrl* bar) {
    if (!bar) return;
    subscriptions() += bar->onBarFilled.Add([this] { BarFilled(); });
    subscriptions() += bar->onBarDepleted.Add([this] { BarDepleted(); });
}

void SequentialProgressBarCtrl::Initialise(int maxBars) {
    _currentBarNumber = 0;
    _maxBars = maxBars;
    if (barOne) barOne->SetTargetAmount(1.0f);
    if (barTwo) barTwo->SetTargetAmount(1.0f);
    UpdateCurrentBar();
}

void SequentialProgressBarCtrl::ModifyProgress(float amount, bool tween) {
    _currentPendingProgress += amount;
    HandOut(tween);
}

void SequentialProgressBarCtrl::UpdateCurrentBar() {
    onInitialiseNewBar.Raise();
    ProgressBarCtrl* one = barOne.Get();
    ProgressBarCtrl* two = barTwo.Get();
    if (one && two) {
        if (_currentBarNumber == 0) {
            two->SetCurrentAmount(0.0f);
            DrawOnTop(*one);
        } else if (_currentBarNumber % 2 == 1) {
            one->SetCurrentAmount(one->MaxAmount());  // the finished bar beneath
            two->SetCurrentAmount(0.0f);
            DrawOnTop(*two);
        } else {
            two->SetCurrentAmount(two->MaxAmount());
            one->SetCurrentAmount(0.0f);
            DrawOnTop(*one);
        }
        // Both bars were reset without an animation: each must be able to
        // fill or empty again when the hand-out next reaches it.
        one->ReArmBarEvents();
        two->ReArmBarEvents();
    }
    onBarSwapped.Raise();
}

void SequentialProgressBarCtrl::HandOut(bool tween) {
    ProgressBarCtrl* bar = ActiveBar();
    if (!bar) return;
    // On the last bar, once full, a gain has nowhere to carry over to; a loss still goes through.
    if (_currentBarNumber == _maxBars && bar->CurrentAmount() >= bar->MaxAmount() && _currentPendingProgress > 0.0f) {
        _currentPendingProgress = 0.0f;
        return;
    }
    // Room is signed like the progress: at 0.75 of 1, a gain has 0.25 and a loss has -0.75.
    const float room =
        _currentPendingProgress > 0.0f ? bar->MaxAmount() - bar->CurrentAmount() : -bar->CurrentAmount();
    if (std::fabs(_currentPendingProgress) > std::fabs(room)) {
        // Deducted before the bar moves, so a bar event raised during the call finds only the
        // remainder: 1.5 pending less a room of 0.25 leaves 1.25.
        _currentPendingProgress -= room;
        // The bar ends exactly full (or empty); its event carries on.
        bar->ModifyProgress(room, tween);
    } else {
        bar->ModifyProgress(_currentPendingProgress, tween);
        _currentPendingProgress = 0.0f;
    }
}

void SequentialProgressBarCtrl::BarFilled() {
    if (_currentBarNumber == _maxBars) {
        _currentPendingProgress = 0.0f;
        return;
    }
    _currentBarNumber = std::min(_currentBarNumber + 1, _maxBars);
    UpdateCurrentBar();
    onBarFilled.Raise();
    onBarNumberIncreased.Raise();
    // Comes last, so listeners hear of this bar before the remainder can fill the next.
    if (std::fabs(_currentPendingProgress) >= kNegligibleProgress) HandOut(true);
}

void SequentialProgressBarCtrl::BarDepleted() {
    if (_currentBarNumber == 0) {
        _currentPendingProgress = 0.0f;
        onBarDepleted.Raise();
        return;
    }
    _currentBarNumber = std::max(_currentBarNumber - 1, 0);
    UpdateCurrentBar();
    // Must follow UpdateCurrentBar, which empties the active widget for numbers above 0. Stepping
    // back from 3 to 2, barOne goes to 0 and then to 0.99 of its maximum.
    if (ProgressBarCtrl* bar = ActiveBar()) bar->SetCurrentAmount(bar->MaxAmount() * 0.99f);
    onBarDepleted.Raise();
    onBarNumberDecreased.Raise();
    if (std::fabs(_currentPendingProgress) >= kNegligibleProgress) HandOut(true);
}

}  // namespace lexiburst
