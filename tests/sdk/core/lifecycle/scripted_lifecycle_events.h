/*
 * Stands in for the application's lifecycle with three public events that a test raises directly,
 * so no engine frame has to run. Services subscribe through the interface, and each handler goes
 * into the event that the test later raises; the returned subscription leads back to the same
 * event for removal.
 */
#pragma once

#include <utility>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "sdk/core/lifecycle/lifecycle_events.h"

// Pause, focus and frame events that a test raises itself, frame by frame,
// for the services that follow the application's lifecycle.
namespace lifecycle_test {

class ScriptedLifecycleEvents final : public bfn::ILifecycleEvents {
public:
    engine::NewSubscription AddApplicationPauseHandler(bfn::ApplicationPauseEventHandler handler) override {
        return pause.Add(std::move(handler));
    }
    void RemoveApplicationPauseHandler(engine::EventToken token) override { pause.Remove(token); }
    engine::NewSubscription AddApplicationFocusHandler(bfn::ApplicationFocusEventHandler handler) override {
        return focus.Add(std::move(handler));
    }
    void RemoveApplicationFocusHandler(engine::EventToken token) override { focus.Remove(token); }
    engine::NewSubscription AddUpdateHandler(bfn::UpdateEventHandler handler) override {
        return update.Add(std::move(handler));
    }
    void RemoveUpdateHandler(engine::EventToken token) override { update.Remove(token); }
    // Ignores the wait and is already completed with true, so code that awaits it goes on without
    // any frame passing.
    engine::Task<bool> AsyncYieldInstruction(bfn::YieldInstruction) override { return engine::Task<bool>::FromResult(true); }

    engine::Event<bool> pause;
    engine::Event<bool> focus;
    engine::Event<float> update;
};

}  // namespace lifecycle_test
