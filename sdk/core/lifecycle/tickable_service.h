#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "sdk/core/lifecycle/lifecycle_events.h"

namespace bfn {

class ITickableService {
public:
    virtual ~ITickableService() = default;
    // Raised on the main thread once per second of scaled time.
    virtual engine::NewSubscription AddSecondElapsedHandler(std::function<void()> handler) = 0;
    virtual void RemoveSecondElapsedHandler(engine::EventToken token) = 0;
};

// Turns the lifecycle's per-frame updates into a once-per-second tick. A
// frame of several seconds still gives one tick: whole seconds beyond the
// first are dropped and only the sub-second remainder carries over. The
// tick stops while the time scale is zero.
class TickableService final : public ITickableService {
public:
    static constexpr float SecondsToMillisecondsMultiplier = 1000.0f;

    // Listens to the lifecycle's updates for as long as both exist.
    explicit TickableService(ILifecycleEvents& lifecycleEvents);

    engine::NewSubscription AddSecondElapsedHandler(std::function<void()> handler) override;
    void RemoveSecondElapsedHandler(engine::EventToken token) override;

    // Milliseconds gathered towards the next tick.
    float Timer() const { return _state->timer; }

private:
    struct State {
        float timer = 0.0f;
        engine::ThreadSafeEvent<> secondElapsed;
        void OnUpdate(float deltaTime);
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace bfn
