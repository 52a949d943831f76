/*
 * Lets the base scroll view handle each drag event first, then records and announces left-button
 * drags. Only the start needs an active component: a view disabled mid-drag still clears its flag
 * when the end event arrives.
 */
#include "foundation/scroll/observable_scroll_rect.h"

namespace lexiburst {

void ObservableScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect::OnBeginDrag(eventData);
    if (eventData.button != engine::PointerButton::Left || !isActiveAndEnabled()) return;
    _isDragging = true;
    IsDraggingChanged.Raise(true);
}

void ObservableScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect::OnEndDrag(eventData);
    if (eventData.button != engine::PointerButton::Left) return;
    _isDragging = false;
    IsDraggingChanged.Raise(false);
}

}  // namespace lexiburst
