/*
 * Animates one axis of a scroll view from its present normalised position to a target. Both public
 * methods lead to Tween, which keeps the running value in _currentPos and lets the tween read and
 * write it through lambdas.
 */
#include "foundation/scroll/tweenable_scroll_rect_ctrl.h"

#include "engine/tweens/tweens.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/math/ease_utils.h"

namespace lexiburst {

TweenableScrollRectCtrl::TweenableScrollRectCtrl() : ease(EaseUtils::OutQuint) {}

void TweenableScrollRectCtrl::TweenHorizontal(float target, std::function<void()> onComplete) {
    Tween(true, target, std::move(onComplete));
}

void TweenableScrollRectCtrl::TweenVertical(float target, std::function<void()> onComplete) {
    Tween(false, target, std::move(onComplete));
}

void TweenableScrollRectCtrl::Tween(bool horizontal, float target, std::function<void()> onComplete) {
    engine::ScrollRect* view = scrollRect.Get();
    if (!view) {
        // Nothing to move, but whoever waits for the end must still hear it.
        if (onComplete) onComplete();
        return;
    }
    _currentPos = horizontal ? view->horizontalNormalizedPosition() : view->verticalNormalizedPosition();
    auto write = [this, horizontal](float value) {
        _currentPos = value;
        // Looked up on each write, because the view may be destroyed while the tween runs.
        if (engine::ScrollRect* v = scrollRect.Get()) {
            if (horizontal)
                v->SetHorizontalNormalizedPosition(value);
            else
                v->SetVerticalNormalizedPosition(value);
        }
    };
    auto tween = engine::Tweens::To([this] { return _currentPos; }, write, target, tweenDuration);
    // The lambdas hold a bare this, hence the link to this component.
    tween->SetEase(ease).SetLink(*this).OnComplete([this, onComplete = std::move(onComplete)] {
        if (ResetToCachedOnTweenComplete) {
            // Cleared so that the restore happens once. It comes before onComplete, so an ease or
            // duration the callback sets for a following animation is not overwritten.
            ResetToCachedOnTweenComplete = false;
            RestoreCachedEaseValue();
            RestoreCachedDurationValue();
        }
        if (onComplete) onComplete();
    });
}

}  // namespace lexiburst
