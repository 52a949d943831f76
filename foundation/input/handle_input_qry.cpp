/*
 * Picks one of three callbacks from the phase of touch 0 and calls at most one per execution;
 * further fingers are ignored.
 */
#include "foundation/input/handle_input_qry.h"

#include "engine/input/input.h"

namespace lexiburst {

void HandleInputQry::Execute(const PositionCallback& onStartTracking, const PositionCallback& onTrackMovement,
                             const PositionCallback& onEndTracking) {
    if (engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    // Stays null if the phase matches no case. The call below checks this and also whether the
    // chosen function is empty, because calling an empty std::function throws.
    const PositionCallback* callback = nullptr;
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            callback = &onStartTracking;
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            callback = &onTrackMovement;
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            callback = &onEndTracking;
            break;
    }
    if (callback && *callback) (*callback)(touch.position);
}

}  // namespace lexiburst
