/*
 * Runs the start-up steps as a frame-by-frame routine and reports the outcome through a completion
 * source used by Initialise, Run and the guard. Run configures the steps, starts the asynchronous
 * ones, takes the others in list order, then waits for those that must yield and for the minimum
 * time. The loading bar follows elapsed time, not the number of finished steps.
 */
#include "foundation/start_up/initialisation_ctrl.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/time.h"
#include "foundation/scenes/scene_loading_elements_manager.h"
#include "foundation/scenes/scene_management_events.h"

namespace lexiburst {

namespace {

// Cancels the run's task when the routine is dropped before it finished (its
// object was destroyed or deactivated), so that nobody awaits it forever.
struct CancelUnlessFinished {
    engine::TaskCompletionSource<> completion;
    // The Try form leaves an outcome set earlier untouched, so this matters only for an unfinished
    // run.
    ~CancelUnlessFinished() { completion.TrySetCancelled(); }
};

}  // namespace

engine::Task<> InitialisationCtrl::Initialise() {
    engine::TaskCompletionSource<> completion;
    const auto handle = StartRoutine(Run(completion));
    // Run can fail before its first wait, leaving the routine stopped but the task faulted; only a
    // stop without an outcome means it never started.
    if (!handle.IsRunning() && !completion.GetTask().IsCompleted())
        completion.TrySetException(
            std::make_exception_ptr(std::logic_error("[InitialisationCtrl] The run cannot start while inactive")));
    return completion.GetTask();
}

double InitialisationCtrl::Elapsed() const { return engine::Time::realtimeSinceStartup() - startTime; }

void InitialisationCtrl::UpdateProgress() {
    // With a minimum of 4 seconds, 1 second gives 0.25. A minimum of zero counts as full, which
    // also avoids the division.
    const double progress = minimumInitialisationTime > 0.0f ? Elapsed() / minimumInitialisationTime : 1.0;
    SceneLoadingElementsManager::UpdateLoadingElementProgress(this, static_cast<float>(progress));
}

// The raw pointers are good only until the next wait, as a step may be destroyed between frames;
// Run asks for a fresh list each time.
std::vector<InitialisationStepCtrl*> InitialisationCtrl::LiveSteps() const {
    std::vector<InitialisationStepCtrl*> steps;
    for (const auto& step : initialisationSteps) {
        if (!step) throw std::logic_error("[InitialisationCtrl] A start-up step is missing");
        steps.push_back(step.Get());
    }
    return steps;
}

engine::Routine InitialisationCtrl::Run(engine::TaskCompletionSource<> completion) {
    // Lives in the coroutine's frame, so dropping the routine midway runs its destructor.
    CancelUnlessFinished guard{completion};
    try {
        startTime = engine::Time::realtimeSinceStartup();
        SceneLoadingElementsManager::AddLoadingElement(this);
        SceneManagementEvents::SetSceneLoadingBarActive.Raise(true);
        co_await engine::NextFrame{};

        for (auto* step : LiveSteps()) step->Configure();
        for (auto* step : LiveSteps())
            if (step->Async()) step->Initialise();
        // Walks the refs instead of LiveSteps because this loop spans frames, and a ref shows when
        // its step is gone.
        for (const auto& ref : initialisationSteps) {
            if (!ref) throw std::logic_error("[InitialisationCtrl] A start-up step is missing");
            if (ref->Async()) continue;
            ref->Initialise();
            while (true) {
                if (!ref) throw std::logic_error("[InitialisationCtrl] A start-up step was destroyed while running");
                // Tested before waiting, so a step that completes inside Initialise costs no extra
                // frame.
                if (ref->Complete()) break;
                UpdateProgress();
                co_await engine::NextFrame{};
            }
        }
        while (true) {
            const auto steps = LiveSteps();
            // An asynchronous step without mustYield does not hold up the run.
            const bool waiting = std::any_of(steps.begin(), steps.end(),
                                             [](const InitialisationStepCtrl* s) { return s->MustYield() && !s->Complete(); });
            if (!waiting) break;
            UpdateProgress();
            co_await engine::NextFrame{};
        }
        while (Elapsed() < minimumInitialisationTime) {
            UpdateProgress();
            co_await engine::NextFrame{};
        }
        for (auto* step : LiveSteps()) step->Unconfigure();

        initialisationComplete.Raise();
        SceneLoadingElementsManager::UpdateLoadingElementProgress(this, 1.0f);
        SceneLoadingElementsManager::RemoveLoadingElement(this);
        co_await engine::WaitForEndOfFrame{};
        completion.TrySetResult();
    } catch (...) {
        completion.TrySetException(std::current_exception());
    }
}

}  // namespace lexiburst
