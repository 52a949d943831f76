/*
 * Turns each frame's touches or mouse state into hover, press, drag, release and click calls on UI
 * objects. Process takes each pointer in turn, raycasts to refresh what lies under it, then passes
 * its data to Press, Move or Release. That data stays in a map between frames, which is how a
 * release knows what the press hit. Pointers that are no longer reported are released as
 * cancelled, sent their exit and erased.
 */
#include "engine/input/event_system.h"

#include <map>
#include <set>

#include "engine/core/reset_registry.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/ui_raycaster.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

struct RouterState {
    std::map<int, PointerEventData> pointers;
    Ref<SceneObject> selected;
};

RouterState& State() {
    static RouterState state;
    return state;
}

const bool kReset = ResetRegistry::Register([] { EventSystem::Reset(); });

// Tells the exit handler of the object the pointer was over that it left,
// unless the object it is over now has that same handler.
void SendExit(PointerEventData& data, SceneObject* previous, SceneObject* now) {
    SceneObject* left = EventSystem::GetEventHandler<IPointerExitHandler>(previous);
    // Two children that resolve to the same handler count as one target, so moving between them
    // sends no exit.
    if (left && left != EventSystem::GetEventHandler<IPointerExitHandler>(now))
        EventSystem::Execute<IPointerExitHandler>(left, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
}

void UpdateHover(PointerEventData& data) {
    const auto hits = EventSystem::RaycastAll(data.position);
    // Copied before pointerEnter is overwritten below; the exit handler then sees the new object
    // in the data and not the one it left.
    const Ref<SceneObject> previous = data.pointerEnter;
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    data.pointerEnter = data.pointerCurrentRaycast.object;
    SendExit(data, previous.Get(), data.pointerEnter.Get());
}

void Press(PointerEventData& data) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    SceneObject* hit = data.pointerCurrentRaycast.object.Get();

    // OnPointerDown runs before pointerPress and pointerDrag are set for this press.
    SceneObject* pressed = EventSystem::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // With no pointer-down handler, the nearest click handler counts as pressed, so that Release
    // can still match it and send the click.
    if (!pressed) pressed = EventSystem::GetEventHandler<IPointerClickHandler>(hit);
    // Checked after OnPointerDown, so an object that selects itself there stays selected. A press
    // on anything else, empty space included, clears the selection.
    if (pressed != EventSystem::currentSelectedGameObject()) EventSystem::SetSelectedGameObject(nullptr);

    const double now = Time::unscaledTime;
    data.clickCount = (pressed && data.pointerPress == pressed && now - data.clickTime < 0.3) ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    // The drag target is fixed at the press, so later movement goes to it even when the pointer is
    // over something else.
    data.pointerDrag = EventSystem::GetEventHandler<IDragHandler>(hit);
    if (SceneObject* drag = data.pointerDrag.Get())
        EventSystem::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void Move(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.Get();
    // A pointer that did not move this frame sends nothing, even in the middle of a drag.
    if (!drag || data.delta == Vector2{}) return;
    const float threshold = EventSystem::pixelDragThreshold;
    // The distance is measured from the press, not from the last frame, and compared as squares.
    // With a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and just begins the drag.
    if (!data.dragging &&
        (!data.useDragThreshold || (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold)) {
        // OnBeginDrag still sees dragging as false; the flag is set once it returns.
        EventSystem::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    // A drag taken by another object than the press ends the press: no click.
    if (SceneObject* pressed = data.pointerPress.Get(); pressed && pressed != drag) {
        EventSystem::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again because the handlers called above may have changed it.
    if ((drag = data.pointerDrag.Get()))
        EventSystem::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

// Sends pointer-up, then the click, then end-drag, and only afterwards clears the press, so the
// handlers can still read what was pressed and dragged.
void Release(PointerEventData& data, bool cancelled) {
    SceneObject* pressed = data.pointerPress.Get();
    EventSystem::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    SceneObject* clickHandler =
        EventSystem::GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.object.Get());
    // The click needs the handler now under the pointer to be the very object pressed.
    // pointerPress is tested again because OnPointerUp may have cleared it.
    if (!cancelled && pressed && pressed == clickHandler && data.eligibleForClick && data.pointerPress)
        EventSystem::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (SceneObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        EventSystem::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Once these are cleared, Process does not release the pointer a second time when it
    // disappears.
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
}

void ProcessTouch(const Touch& touch) {
    auto& data = State().pointers[touch.fingerId];
    data.pointerId = touch.fingerId;
    data.button = PointerButton::Left;
    // A new touch has no earlier position of its own, so its first delta is zero.
    data.delta = touch.phase == TouchPhase::Began ? Vector2{} : touch.position - data.position;
    data.position = touch.position;
    // Must come before the switch: Press and Release act on the raycast result stored here.
    UpdateHover(data);
    switch (touch.phase) {
        case TouchPhase::Began:
            Press(data);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            Move(data);
            break;
        case TouchPhase::Ended:
            // The last movement is delivered first, so it can still begin a drag, and with that
            // end the press, before the release is judged.
            Move(data);
            Release(data, false);
            break;
        case TouchPhase::Cancelled:
            Release(data, true);
            break;
    }
}

void ProcessMouse() {
    auto& data = State().pointers[EventSystem::kMousePointerId];
    const Vector2 position = Input::mousePosition();
    data.pointerId = EventSystem::kMousePointerId;
    data.button = PointerButton::Left;
    data.delta = position - data.position;
    data.position = position;
    UpdateHover(data);
    // Press zeroes the delta, so the Move below does nothing on the press frame.
    if (Input::GetMouseButtonDown(0)) Press(data);
    // The button already reads as not held on its release frame, so that frame is tested
    // separately to deliver the last movement.
    if (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0)) Move(data);
    if (Input::GetMouseButtonUp(0)) Release(data, false);
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
    (void)kReset;
    if (!enabled) return {};
    return RaycastUI(screenPosition);
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    const PointerEventData* data = GetPointerData(pointerId);
    return enabled && data && data->pointerEnter;
}

// The result points into the map and is valid only until Process or Reset drops that pointer.
const PointerEventData* EventSystem::GetPointerData(int pointerId) {
    auto& pointers = State().pointers;
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : &it->second;
}

SceneObject* EventSystem::currentSelectedGameObject() { return State().selected.Get(); }
void EventSystem::SetSelectedGameObject(SceneObject* object) { State().selected = object; }

void EventSystem::Process() {
    Canvas::ForceUpdateCanvases();
    auto& state = State();
    // Switching off forgets all pointers at once, without sending pointer-up, end-drag or exit.
    if (!enabled) {
        state.pointers.clear();
        return;
    }
    std::set<int> seen;
    const std::vector<Touch> touches = Input::touches();  // a handler may feed input
    // Touches take precedence over the mouse. If a finger lands while the mouse button is held,
    // the mouse is missing from seen and its press is cancelled below.
    if (!touches.empty()) {
        for (const Touch& touch : touches) {
            seen.insert(touch.fingerId);
            ProcessTouch(touch);
        }
    } else if (Input::mousePresent()) {
        seen.insert(kMousePointerId);
        ProcessMouse();
    }
    for (auto it = state.pointers.begin(); it != state.pointers.end();) {
        if (!seen.count(it->first)) {
            // A pointer that vanished mid-press lets go of what it held.
            if (it->second.pointerPress || it->second.pointerDrag) Release(it->second, true);
            // A lifted finger is still listed in the frame it ends, so its exit goes out on the
            // next one.
            SendExit(it->second, it->second.pointerEnter.Get(), nullptr);
            it = state.pointers.erase(it);
        } else {
            ++it;
        }
    }
}

void EventSystem::Reset() {
    State() = RouterState{};
    // These repeat the initial values in the header, so a change to one must be made in both.
    enabled = true;
    pixelDragThreshold = 10.0f;
}

}  // namespace engine
