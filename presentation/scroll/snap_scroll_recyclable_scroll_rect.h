#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "foundation/math/ease_utils.h"
#include "foundation/scroll/recyclable_scroll_rect.h"

namespace lexiburst {

// A recyclable list that comes to rest on a cell once it has slowed down,
// scrolls to an item over time or jumps to it, and tells when the user
// starts and stops dragging it.
class SnapScrollRecyclableScrollRect : public RecyclableScrollRect {
public:
    bool snappingEnabled = true;
    float scrollDuration = 0.75f;
    EaseUtils::EaseType scrollEase = EaseUtils::EaseType::Linear;
    // Content units per second below which snapping starts.
    int maxMagnitudeForSnap = 1250;
    int snapSpeed = 10;
    engine::Event<bool> IsDraggingChanged;

    bool IsDragging() const { return isDragging; }
    bool Scrolling() const { return scrolling; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void Initialize() override;
    bool SnappingEnabled() const override;
    void SetSnappingEnabled(bool enabled) override;
    void GoToIndex(int index) override;
    ICell* GetCellFromDataIndex(int dataIndex) override;
    // The index is clamped to the list; the completion is called once the
    // item is in place, unless another scroll takes over first.
    void ScrollToIndex(int index, std::function<void()> scrollComplete = {});

    void LateUpdate() override;

private:
    struct HeldFlags {
        bool horizontal = false;
        bool vertical = false;
    };
    static engine::Routine ScrollRoutine(engine::Ref<SnapScrollRecyclableScrollRect> self, int index,
                                         std::function<void()> scrollComplete);
    void EndScroll();

    bool isDragging = false;
    bool _snappingEnabled = true;
    bool _canSnap = true;
    bool scrolling = false;
    HeldFlags _heldFlags;
    engine::RoutineHandle _scrollRoutine;
};

}  // namespace lexiburst
