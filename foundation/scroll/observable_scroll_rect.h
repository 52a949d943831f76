#pragma once

#include "engine/core/event.h"
#include "engine/ui/scroll_rect.h"

namespace lexiburst {

// A scroll view that tells listeners when the player starts and stops
// dragging it with the primary pointer.
class ObservableScrollRect : public engine::ScrollRect {
public:
    // The new dragging state.
    engine::Event<bool> IsDraggingChanged;

    bool IsDragging() const { return _isDragging; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    bool _isDragging = false;
};

}  // namespace lexiburst
