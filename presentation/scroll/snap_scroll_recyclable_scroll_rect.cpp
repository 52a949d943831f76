/*
 * Adds dragging state, snapping and scrolling to an index on top of the recycling scroll view.
 * GoToIndex jumps at once, while ScrollToIndex runs an eased routine on a shared host and turns
 * off the user's scroll axes until it ends. LateUpdate pulls a slow, undragged list towards its
 * nearest cell, but not during such a scroll. Every way of ending a scroll on a living view must
 * pass through EndScroll, or the axes stay off and snapping stays blocked.
 */
#include "presentation/scroll/snap_scroll_recyclable_scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/input/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "foundation/waits/coroutine_helper.h"

namespace lexiburst {

namespace {

// The tolerance is relative: 1000 and 1000.0005 match, as 0.0005 is below 0.001. Against 0 it
// shrinks with the value, so even 0.001 doesn't count as zero.
bool Approximately(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace

void SnapScrollRecyclableScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    RecyclableScrollRect::OnBeginDrag(eventData);
    if (eventData.button != engine::PointerButton::Left || !IsScrollActive()) return;
    isDragging = true;
    IsDraggingChanged.Raise(true);
}

void SnapScrollRecyclableScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    RecyclableScrollRect::OnEndDrag(eventData);
    // Unlike the start, the end doesn't ask whether scrolling is active, so a drag can't stay
    // flagged if scrolling was switched off meanwhile. Listeners may therefore hear false without
    // an earlier true.
    if (eventData.button != engine::PointerButton::Left) return;
    isDragging = false;
    IsDraggingChanged.Raise(false);
}

void SnapScrollRecyclableScrollRect::Initialize() {
    RecyclableScrollRect::Initialize();
    // The setting is copied here; changing it later has no effect until the next Initialize,
    // whereas SetSnappingEnabled works at any time.
    _snappingEnabled = snappingEnabled;
}

bool SnapScrollRecyclableScrollRect::SnappingEnabled() const { return _snappingEnabled && _canSnap && !scrolling; }

void SnapScrollRecyclableScrollRect::SetSnappingEnabled(bool enabled) { _canSnap = enabled; }

// The index is passed on unclamped, unlike in ScrollRoutine.
void SnapScrollRecyclableScrollRect::GoToIndex(int index) {
    class RecyclingSystem* system = recyclingSystem();
    engine::RectTransform* box = content.Get();
    if (!system || !box) return;
    StopMovement();
    box->SetAnchoredPosition(box->anchoredPosition() + system->DistanceToIndex(index));
    SetPrevPosition(prevPosition() + system->OnValueChangedListener({}));
    SetPrevPosition(box->anchoredPosition());
}

// Searches just the cells the recycler holds now, so an item without one gives null.
ICell* SnapScrollRecyclableScrollRect::GetCellFromDataIndex(int dataIndex) {
    const class RecyclingSystem* system = recyclingSystem();
    if (!system) return nullptr;
    for (const CellContainer& container : system->cellContainers())
        if (ICell* cell = container.cell.Get(); cell && container.dataIndex == dataIndex) return cell;
    return nullptr;
}

// A new scroll replaces a running one, and the replaced scroll's completion callback is not
// called.
void SnapScrollRecyclableScrollRect::ScrollToIndex(int index, std::function<void()> scrollComplete) {
    if (scrolling) {
        // The stopped scroll never reaches its end, so its held flags come back here.
        if (CoroutineHelper::Exists()) CoroutineHelper::Instance().StopRoutine(_scrollRoutine);
        EndScroll();
    }
    if (!recyclingSystem()) return;
    _scrollRoutine = CoroutineHelper::Instance().StartRoutine(
        ScrollRoutine(engine::Ref<SnapScrollRecyclableScrollRect>(this), index, std::move(scrollComplete)));
}

void SnapScrollRecyclableScrollRect::EndScroll() {
    horizontal = _heldFlags.horizontal;
    vertical = _heldFlags.vertical;
    scrolling = false;
}

// On the shared host, so it holds the view weakly: a view destroyed
// mid-scroll ends the scroll quietly.
engine::Routine SnapScrollRecyclableScrollRect::ScrollRoutine(engine::Ref<SnapScrollRecyclableScrollRect> self,
                                                             int index, std::function<void()> scrollComplete) {
    SnapScrollRecyclableScrollRect* view = self.Get();
    if (!view || !view->content.Get()) co_return;
    const int count = view->DataSource ? view->DataSource->GetItemCount() : 0;
    view->scrolling = true;
    // Saved before both are cleared, because EndScroll restores from here.
    view->_heldFlags = {view->horizontal, view->vertical};
    view->horizontal = false;
    view->vertical = false;
    view->StopMovement();
    // An empty list has no item to go to: the scroll is over at once.
    class RecyclingSystem* system = view->recyclingSystem();
    const bool isVertical = system->isVertical();
    // With 10 items, index 12 goes to item 9 and index -1 to item 0.
    const engine::Vector2 distance = count > 0 ? system->DistanceToIndex(std::clamp(index, 0, count - 1))
                                               : engine::Vector2{};
    const float total = isVertical ? distance.y : distance.x;
    if (Approximately(total, 0.0f)) {
        view->EndScroll();
        if (scrollComplete) scrollComplete();
        co_return;
    }
    float elapsed = 0.0f;
    float moved = 0.0f;
    while (elapsed < view->scrollDuration) {
        engine::RectTransform* box = view->content.Get();
        // A missing content still ends the scroll properly and calls back, unlike a missing view
        // below.
        if (!box) break;
        elapsed += engine::Time::deltaTime;
        const float progress = std::clamp(elapsed / view->scrollDuration, 0.0f, 1.0f);
        const float eased = std::clamp(EaseUtils::Ease(view->scrollEase, progress), 0.0f, 1.0f);
        // Adds only what is new since the last frame: for a total of 200, eased values of 0.25 and
        // then 0.6 give steps of 50 and 70. Position changes made by other code between frames are
        // thus kept.
        const float step = total * eased - moved;
        box->SetAnchoredPosition(box->anchoredPosition() +
                                 (isVertical ? engine::Vector2{0.0f, step} : engine::Vector2{step, 0.0f}));
        moved = total * eased;
        co_await engine::NextFrame{};
        // The view may have been destroyed during the wait, so the old pointer must not be used
        // before this lookup.
        view = self.Get();
        if (!view) co_return;
    }
    // Ends before the callback, so a callback that starts another scroll finds none running and
    // doesn't stop this routine from inside itself.
    view->EndScroll();
    if (scrollComplete) scrollComplete();
}

void SnapScrollRecyclableScrollRect::LateUpdate() {
    RecyclableScrollRect::LateUpdate();
    class RecyclingSystem* system = recyclingSystem();
    if (!system || !SnappingEnabled() || isDragging) return;
    const float limit = static_cast<float>(maxMagnitudeForSnap);
    // Compares squares to avoid a root: with a limit of 50, a speed of 40 gives 1600 < 2500 and
    // snaps.
    if (velocity().sqrMagnitude() < limit * limit) {
        StopMovement();
        system->MoveTowardsNearestCell(static_cast<float>(snapSpeed));
    }
}

}  // namespace lexiburst
