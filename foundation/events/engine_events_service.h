#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/text/date_time.h"

namespace lexiburst {

// Per-frame and once-per-second events for subscribers that are not
// behaviours. The second event follows the UTC wall clock: at most one per
// frame, missed seconds are not replayed, and the first frame fires one.
// Initialize runs when the component wakes and Dispose when it is destroyed.
class EngineEventsService : public engine::Behaviour {
public:
    engine::Event<bool> OnApplicationFocusChanged;
    engine::Event<> OnUpdate;
    engine::Event<bool> FocusChanged;
    engine::Event<> EachSecond;
    engine::Event<> EachFrame;
    engine::DateTime lastTimedTickTime;  // the minimum date until the first tick
    engine::DateTime::Ticks eachSecondTimeDelta{engine::DateTime::TicksPerSecond};

    // Hangs the tick on OnUpdate (once, however often it is called).
    void Initialize();
    // Clears OnApplicationFocusChanged, EachFrame and EachSecond and takes the
    // tick off OnUpdate.
    void Dispose();

protected:
    void Awake() override { Initialize(); }
    void OnDestroy() override { Dispose(); }
    void Update() override { OnUpdate.Raise(); }
    void OnApplicationFocus(bool focused) override;

    // The wall clock the second event follows; tests give their own.
    virtual engine::DateTime UtcNow() const { return engine::DateTime::UtcNow(); }

private:
    void Tick();

    engine::Subscription _tick;
};

}  // namespace lexiburst
