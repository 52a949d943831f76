#include "sdk/core/lifecycle/tickable_service.h"

#include <cmath>

namespace bfn {

TickableService::TickableService(ILifecycleEvents& lifecycleEvents) {
    // The handler holds the state weakly, so a service that goes away before
    // the lifecycle source leaves nothing dangling behind.
    lifecycleEvents.AddUpdateHandler([weak = std::weak_ptr<State>(_state)](float deltaTime) {
        if (const auto state = weak.lock()) state->OnUpdate(deltaTime);
    });
}

engine::NewSubscription TickableService::AddSecondElapsedHandler(std::function<void()> handler) {
    return _state->secondElapsed.Add(std::move(handler));
}

void TickableService::RemoveSecondElapsedHandler(engine::EventToken token) { _state->secondElapsed.Remove(token); }

void TickableService::State::OnUpdate(float deltaTime) {
    timer += deltaTime * SecondsToMillisecondsMultiplier;
    if (timer < SecondsToMillisecondsMultiplier) return;
    timer = std::fmod(timer, SecondsToMillisecondsMultiplier);
    if (secondElapsed.HasHandlers()) secondElapsed.Raise();
}

}  // namespace bfn
