/*
 * Drives its timed events from its own OnUpdate: Initialize hangs Tick there, and Tick raises
 * EachFrame before it looks at the clock.
 */
#include "foundation/events/engine_events_service.h"

namespace lexiburst {

void EngineEventsService::Initialize() {
    if (_tick) return;
    _tick = OnUpdate.Add([this] { Tick(); });
}

void EngineEventsService::Dispose() {
    OnApplicationFocusChanged.Clear();
    _tick.Reset();
    EachFrame.Clear();
    EachSecond.Clear();
}

void EngineEventsService::OnApplicationFocus(bool focused) {
    FocusChanged.Raise(focused);
    OnApplicationFocusChanged.Raise(focused);
}

void EngineEventsService::Tick() {
    EachFrame.Raise();
    const engine::DateTime now = UtcNow();
    // The next second counts from the frame that fired, not from a fixed grid. After a tick at
    // 10.0 s, a frame at 10.9 does nothing, one at 11.2 fires, and the next is due from 12.2.
    if (now - lastTimedTickTime >= eachSecondTimeDelta) {
        lastTimedTickTime = now;
        EachSecond.Raise();
    }
}

}  // namespace lexiburst
