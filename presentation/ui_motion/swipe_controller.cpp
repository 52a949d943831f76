/*
 * Update turns the first touch, or mouse button 0, into Begin and Move calls. Begin sets the
 * origin and rearms detection; Move raises the events once the distance is passed, then stays
 * quiet until the next Begin. A swipe raises OnSwipeDetected first and the event of its direction
 * second.
 */
#include "presentation/ui_motion/swipe_controller.h"

#include <cmath>

#include "engine/input/input.h"
#include "foundation/input/is_input_over_ui_qry.h"

namespace lexiburst {

SwipeDirection SwipeController::DirectionOf(engine::Vector2 start, engine::Vector2 end) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    // From (0, 0), an end of (60, -40) is Right, while (60, 60) is a tie and falls through to Up.
    if (std::fabs(dx) > std::fabs(dy)) return dx > 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
    return dy > 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
}

void SwipeController::Update() {
    if (IsInputOverUiQry::Execute()) return;
    if (engine::Input::touchCount() > 0) {
        const engine::Touch& touch = engine::Input::GetTouch(0);
        switch (touch.phase) {
            case engine::TouchPhase::Began: Begin(touch.position); break;
            case engine::TouchPhase::Moved:
            // Ended counts as a move, so a flick that passes the distance only on its last event
            // is still reported.
            case engine::TouchPhase::Ended: Move(touch.position); break;
            default: break;
        }
        return;
    }
    if (engine::Input::GetMouseButtonDown(0))
        Begin(engine::Input::mousePosition());
    else if (engine::Input::GetMouseButton(0))
        Move(engine::Input::mousePosition());
}

void SwipeController::Begin(engine::Vector2 at) {
    startTouchPosition = at;
    swipeDetected = false;
}

void SwipeController::Move(engine::Vector2 at) {
    endTouchPosition = at;
    if (swipeDetected) return;
    // The distance must be exceeded: exactly 50 with the default does not count.
    if ((endTouchPosition - startTouchPosition).magnitude() <= minSwipeDistance) return;
    const SwipeDirection direction = DirectionOf(startTouchPosition, endTouchPosition);
    swipeDetected = true;
    OnSwipeDetected.Raise(startTouchPosition, endTouchPosition, direction);
    switch (direction) {
        case SwipeDirection::Up: OnSwipeUp.Raise(); break;
        case SwipeDirection::Down: OnSwipeDown.Raise(); break;
        case SwipeDirection::Left: OnSwipeLeft.Raise(); break;
        case SwipeDirection::Right: OnSwipeRight.Raise(); break;
    }
}

}  // namespace lexiburst
