/*
 * Translates between slots and normalised scroll positions, and moves the view to a slot by
 * snapping or on request. ConfigureSlots builds the ranges; value changes then keep
 * currentSlotIndex up to date, and Update eases the view towards that slot. ScrollToSlotIndex
 * raises the scrolling flag, which suspends tracking, snapping and player scrolling until
 * ScrollToSlotCompleted lowers it and runs the waiting callbacks. The horizontal and vertical
 * classes bind the position, the enabled state and the tween to their own axis.
 */
#include "foundation/scroll/snapping_scroll_ctrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace lexiburst {

namespace {
// Closer than this to its target, a position counts as there.
constexpr float kSnapTolerance = 0.01f;
}  // namespace

bool SnappingScrollCtrl::SnappingEnabled() const { return snappingScrollConfig.enabled && canSnap && !scrolling; }

// The view holds only a copy of this answer, so a change to any of the three flags takes effect at
// the next RefreshScrollingEnabled.
bool SnappingScrollCtrl::ScrollingEnabled() const { return scrollingEnabled && canScroll && !scrolling; }

void SnappingScrollCtrl::SetScrollingEnabled(bool value) {
    canScroll = value;
    RefreshScrollingEnabled();
}

void SnappingScrollCtrl::SetScrolling(bool value) {
    scrolling = value;
    RefreshScrollingEnabled();
}

void SnappingScrollCtrl::OnEnable() {
    if (ObservableScrollRect* view = scrollRect.Get()) {
        subscriptions() += view->onValueChanged.Add([this](engine::Vector2) {
            // Slots passed during a programmatic scroll do not become current;
            // ScrollToSlotCompleted looks the slot up once at the end.
            if (!scrolling) CalculateCurrentSlotIndex();
        });
    }
}

float SnappingScrollCtrl::GetSlotNormalisedPosition(int slotIndex) const {
    const int n = totalSlotAmount;
    if (n < 2) return 0.0f;
    // Slots sit at index / (n - 1), so with 5 slots index 3 is at 0.75. A single slot would divide
    // by zero, hence the early 0.
    return static_cast<float>(std::clamp(slotIndex, 0, n - 1)) / static_cast<float>(n - 1);
}

void SnappingScrollCtrl::CalculateScrollRanges() {
    const int n = totalSlotAmount;
    if (n <= 0) return;
    scrollRanges.clear();
    if (n == 1) {
        scrollRanges.push_back({{0.0f, 1.0f}, 0});
        return;
    }
    if (n == 2) {
        scrollRanges.push_back({{0.0f, 0.5f}, 0});
        scrollRanges.push_back({{0.5f, 1.0f}, 1});
        return;
    }
    // Here s is the gap between slots and h half of it, which centres each inner range on its slot
    // and leaves the two outer ones half as wide. With 5 slots s is 0.25 and h is 0.125: slot 0
    // covers 0 to 0.125, slot 1 covers 0.125 to 0.375, and slot 4 covers 0.875 to 1.
    const float s = 1.0f / static_cast<float>(n - 1);
    const float h = s / 2.0f;
    scrollRanges.push_back({{0.0f, h}, 0});
    for (int i = 1; i <= n - 2; ++i)
        scrollRanges.push_back({{h + s * static_cast<float>(i - 1), h + s * static_cast<float>(i)}, i});
    scrollRanges.push_back({{1.0f - h, 1.0f}, n - 1});
}

void SnappingScrollCtrl::CalculateCurrentSlotIndex() {
    const float position = NormalizedPosition();
    scrollRectValue = position;
    int found = -1;
    // On a shared boundary the later, higher slot wins.
    for (const auto& [range, slot] : scrollRanges)
        if (range.min <= position && position <= range.max) found = slot;
    // A position outside the ranges, such as one scrolled past 0 or 1, leaves the last slot
    // current.
    if (found >= 0) currentSlotIndex = found;
}

void SnappingScrollCtrl::ConfigureSlots(int slotAmount, int startingSlotIndex) {
    totalSlotAmount = slotAmount;
    // The ranges must be ready before the position is written, since a value change looks its slot
    // up in them.
    CalculateScrollRanges();
    currentSlotIndex = startingSlotIndex;
    SetNormalizedPosition(GetSlotNormalisedPosition(startingSlotIndex));
}

void SnappingScrollCtrl::UpdateSnapping() {
    if (!SnappingEnabled()) return;
    if (const ObservableScrollRect* view = scrollRect.Get()) {
        if (view->IsDragging()) return;
        const float limit = static_cast<float>(snappingScrollConfig.maxMagnitudeForSnap);
        // Snapping waits for the view to slow below the limit, so it does not fight a fling. Both
        // sides are squared to avoid a square root.
        if (view->velocity().sqrMagnitude() >= limit * limit) return;
    }
    const float position = NormalizedPosition();
    const float target = GetSlotNormalisedPosition(currentSlotIndex);
    const float distance = std::fabs(position - target);
    if (distance <= kSnapTolerance) return;
    // Adding 1 keeps the step from dying away near the target. At distance 0.5, snapSpeed 10 and a
    // 0.02 s frame, t is 1.5 * 10 * 0.02 = 0.3, a move of 0.15. The clamp prevents overshooting on
    // a long frame.
    const float t = std::clamp((distance + 1.0f) * snappingScrollConfig.snapSpeed * engine::Time::deltaTime, 0.0f, 1.0f);
    SetNormalizedPosition(position + (target - position) * t);
}

void SnappingScrollCtrl::ScrollToSlotIndex(int slotIndex, CompletionCallback scrollComplete, bool shouldTween) {
    scrolling = true;
    RefreshScrollingEnabled();
    // Queued before the move, because a jump completes within this call and would otherwise miss
    // its own callback.
    if (scrollComplete) scrollToSlotCompleted.push_back(std::move(scrollComplete));
    const float target = totalSlotAmount < 2 ? 0.0f : GetSlotNormalisedPosition(slotIndex);
    if (totalSlotAmount >= 2 && shouldTween && std::fabs(NormalizedPosition() - target) > kSnapTolerance) {
        TweenToPosition(target, [this] { ScrollToSlotCompleted(); });
        return;
    }
    SetNormalizedPosition(target);
    // ScrollToSlotCompleted works the slot out again from the position, so this value lasts only
    // if no range matches.
    currentSlotIndex = slotIndex;
    ScrollToSlotCompleted();
}

void SnappingScrollCtrl::ScrollToSlotCompleted() {
    CalculateCurrentSlotIndex();
    // Lowered before the callbacks run; afterwards, it would wipe the flag of a scroll that a
    // callback had just begun.
    scrolling = false;
    RefreshScrollingEnabled();
    // A callback may start the next scroll, whose callbacks wait for its end.
    auto callbacks = std::move(scrollToSlotCompleted);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    scrollToSlotCompleted.clear();
    for (const auto& callback : callbacks) callback();
}

engine::RoutineHandle SnappingScrollCtrl::ScrollToSlotAfterDelay(int slotIndex, CompletionCallback scrollComplete) {
    return StartRoutine(ScrollAfterDelay(slotIndex, std::move(scrollComplete)));
}

// The parameters are taken by value because the coroutine outlives the call that started it.
engine::Routine SnappingScrollCtrl::ScrollAfterDelay(int slotIndex, CompletionCallback scrollComplete) {
    // Raised before the wait, so the player cannot scroll and nothing snaps during the delay
    // either.
    scrolling = true;
    RefreshScrollingEnabled();
    co_await engine::WaitForSeconds{snappingScrollConfig.scrollDelay};
    ScrollToSlotIndex(slotIndex, std::move(scrollComplete), true);
}

// The two axes.

float HorizontalSnappingScrollCtrl::NormalizedPosition() const {
    const ObservableScrollRect* view = scrollRect.Get();
    return view ? view->horizontalNormalizedPosition() : 0.0f;
}

void HorizontalSnappingScrollCtrl::SetNormalizedPosition(float value) {
    if (ObservableScrollRect* view = scrollRect.Get()) view->SetHorizontalNormalizedPosition(value);
}

void HorizontalSnappingScrollCtrl::RefreshScrollingEnabled() {
    if (ObservableScrollRect* view = scrollRect.Get()) view->horizontal = ScrollingEnabled();
}

void HorizontalSnappingScrollCtrl::TweenToPosition(float target, CompletionCallback onComplete) {
    if (TweenableScrollRectCtrl* tweener = tweenableScrollRectCtrl.Get()) {
        tweener->TweenHorizontal(target, std::move(onComplete));
        return;
    }
    // Without a tweener the view jumps, but the callback must still run: ScrollToSlotIndex depends
    // on it to end the scrolling state.
    SetNormalizedPosition(target);
    if (onComplete) onComplete();
}

float VerticalSnappingScrollCtrl::NormalizedPosition() const {
    const ObservableScrollRect* view = scrollRect.Get();
    return view ? view->verticalNormalizedPosition() : 0.0f;
}

void VerticalSnappingScrollCtrl::SetNormalizedPosition(float value) {
    if (ObservableScrollRect* view = scrollRect.Get()) view->SetVerticalNormalizedPosition(value);
}

void VerticalSnappingScrollCtrl::RefreshScrollingEnabled() {
    if (ObservableScrollRect* view = scrollRect.Get()) view->vertical = ScrollingEnabled();
}

void VerticalSnappingScrollCtrl::TweenToPosition(float target, CompletionCallback onComplete) {
    if (TweenableScrollRectCtrl* tweener = tweenableScrollRectCtrl.Get()) {
        tweener->TweenVertical(target, std::move(onComplete));
        return;
    }
    // The same jump as on the horizontal axis, with the callback run for the same reason.
    SetNormalizedPosition(target);
    if (onComplete) onComplete();
}

}  // namespace lexiburst
