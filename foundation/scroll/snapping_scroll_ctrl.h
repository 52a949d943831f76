#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "foundation/records/snapping_scroll_data_model.h"
#include "foundation/scroll/observable_scroll_rect.h"
#include "foundation/scroll/tweenable_scroll_rect_ctrl.h"

namespace lexiburst {

// Divides a scroll view's range into evenly spaced slots, keeps track of the
// slot under the current position, eases the view onto that slot once the
// player has let go and the view has slowed down, and scrolls to a slot on
// request. The kinds below pick the axis.
class SnappingScrollCtrl : public engine::Behaviour {
public:
    struct ScrollRange {
        float min = 0.0f;
        float max = 0.0f;
        bool operator==(const ScrollRange&) const = default;
    };
    using CompletionCallback = std::function<void()>;

    engine::Ref<ObservableScrollRect> scrollRect;
    engine::Ref<TweenableScrollRectCtrl> tweenableScrollRectCtrl;
    SnappingScrollDataModel snappingScrollConfig;

    int TotalSlotAmount() const { return totalSlotAmount; }
    int CurrentSlotIndex() const { return currentSlotIndex; }
    // Ranges of normalised positions and their slots, in the order made.
    const std::vector<std::pair<ScrollRange, int>>& ScrollRanges() const { return scrollRanges; }

    virtual float NormalizedPosition() const = 0;
    virtual void SetNormalizedPosition(float value) = 0;
    virtual bool SnappingEnabled() const;
    virtual void SetSnappingEnabled(bool value) { canSnap = value; }
    virtual bool ScrollingEnabled() const;
    virtual void SetScrollingEnabled(bool value);
    virtual void RefreshScrollingEnabled() = 0;
    virtual void UpdateSnapping();
    virtual void TweenToPosition(float target, CompletionCallback onComplete) = 0;

    // A programmatic scroll is under way: the player cannot scroll and
    // nothing snaps.
    bool Scrolling() const { return scrolling; }
    void SetScrolling(bool value);

    void ConfigureSlots(int slotAmount, int startingSlotIndex);
    // Indices past the last slot go to the last one, below 0 to the first.
    void ScrollToSlotIndex(int slotIndex, CompletionCallback scrollComplete, bool shouldTween);
    engine::RoutineHandle ScrollToSlotAfterDelay(int slotIndex, CompletionCallback scrollComplete);
    float GetSlotNormalisedPosition(int slotIndex) const;

protected:
    void OnEnable() override;
    void Update() override { UpdateSnapping(); }

    void CalculateScrollRanges();
    void CalculateCurrentSlotIndex();
    void ScrollToSlotCompleted();

    int totalSlotAmount = 0;
    std::vector<std::pair<ScrollRange, int>> scrollRanges;
    int currentSlotIndex = 0;
    float scrollRectValue = 0.0f;
    bool canSnap = true;
    bool scrollingEnabled = true;
    bool canScroll = true;
    bool scrolling = false;
    std::vector<CompletionCallback> scrollToSlotCompleted;

private:
    engine::Routine ScrollAfterDelay(int slotIndex, CompletionCallback scrollComplete);
};

class HorizontalSnappingScrollCtrl : public SnappingScrollCtrl {
public:
    float NormalizedPosition() const override;
    void SetNormalizedPosition(float value) override;
    void RefreshScrollingEnabled() override;
    void TweenToPosition(float target, CompletionCallback onComplete) override;
};

class VerticalSnappingScrollCtrl : public SnappingScrollCtrl {
public:
    float NormalizedPosition() const override;
    void SetNormalizedPosition(float value) override;
    void RefreshScrollingEnabled() override;
    void TweenToPosition(float target, CompletionCallback onComplete) override;
};

}  // namespace lexiburst
