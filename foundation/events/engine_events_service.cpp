#include "foundation/events/engine_events_service.h"

namespace lexiburst {

void EngineEventsService::Initialize() {
    if (_tickToken != 0) return;
    _tickToken = OnUpdate.Add([this] { Tick(); });
}

void EngineEventsService::Dispose() {
    OnApplicationFocusChanged.Clear();
    OnUpdate.Remove(_tickToken);
    _tickToken = 0;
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
    if (now - lastTimedTickTime >= eachSecondTimeDelta) {
        lastTimedTickTime = now;
        EachSecond.Raise();
    }
}

}  // namespace lexiburst
