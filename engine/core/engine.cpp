#include "engine/core/engine.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/frame_events.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/reset_registry.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "engine/resources/resources.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/storage/storage.h"
#include "engine/storage/stored_settings.h"
#include "engine/tasks/run_on_worker.h"
#include "engine/tasks/task_scheduler.h"

namespace engine {

namespace {
struct LoopState {
    std::shared_ptr<Clock> clock;
    double startRealTime = 0.0;
    double lastFrameRealTime = 0.0;
    double fixedAccumulator = 0.0;
    bool running = false;
    // What engine modules registered for their frame steps (see AddInputPoller).
    std::vector<std::function<void()>> inputPollers;
    std::vector<std::function<void()>> mainThreadPollers;
    std::function<void()> renderer;
};
LoopState& Loop() {
    static LoopState state;
    return state;
}

// Registered here, in a file every program links, so that no reset is lost
// to the linker dropping an unreferenced object file.
const bool kFrameEventsReset = ResetRegistry::Register([] {
    Application::Reset();
    Screen::Reset();
    FrameEvents::OnFixedStep.Clear();
    FrameEvents::OnUpdate.Clear();
    FrameEvents::OnAfterUpdate.Clear();
    FrameEvents::OnEndOfFrame.Clear();
});

template <typename Fn>
void Guarded(const char* where, const Fn& fn) {
    try {
        fn();
    } catch (...) {
        Log::Exception(std::current_exception(), where);
    }
}

void RunFixedSteps(double scaledDelta) {
    auto& loop = Loop();
    const double fixed = Time::fixedDeltaTime > 0 ? Time::fixedDeltaTime : 0.02;
    // Deltas arrive as doubles and the step as a float: the tolerance keeps
    // 0.05 + 0.05 from missing a 0.1 step.
    // A long stall must not turn into a burst of catch-up steps.
    loop.fixedAccumulator += std::min(scaledDelta, static_cast<double>(Time::maximumDeltaTime));
    while (loop.fixedAccumulator + 1e-6 >= fixed) {
        loop.fixedAccumulator -= fixed;
        Time::fixedTime += fixed;
        Time::inFixedTimeStep = true;
        World::RunFixedUpdate();
        Guarded("OnFixedStep", [] { FrameEvents::OnFixedStep.Raise(); });
        Time::inFixedTimeStep = false;
        RoutineScheduler::fixedStepCount += 1;
        RoutineScheduler::ResumeFixedStepWaits();
    }
}
}  // namespace

double Time::realtimeSinceStartup() {
    auto& loop = Loop();
    if (!loop.clock) return 0.0;
    return loop.clock->Now() - loop.startRealTime;
}

void Time::Reset() {
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    time = 0.0;
    unscaledTime = 0.0;
    fixedTime = 0.0;
    fixedDeltaTime = 0.02f;
    timeScale = 1.0f;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    inFixedTimeStep = false;
}

void Engine::Start(EngineOptions options) {
    auto& loop = Loop();
    loop.clock = options.clock ? options.clock : std::make_shared<SteadyClock>();
    loop.startRealTime = loop.clock->Now();
    loop.lastFrameRealTime = loop.startRealTime;
    loop.fixedAccumulator = 0.0;
    loop.running = true;
    (void)kFrameEventsReset;
    Time::Reset();
    StoredSettings::Unload();
    MainThreadQueue::SetMainThread(std::this_thread::get_id());
    if (!options.persistentDataPath.empty()) {
        Storage::SetPersistentDataPath(options.persistentDataPath);
        // Writes cut short by a crash or a kill leave their temporaries;
        // nobody else would ever remove them.
        if (const std::size_t removed = Storage::RemoveStaleTemporaries(options.persistentDataPath))
            Log::Info("[Storage] Removed " + std::to_string(removed) + " stale temporary files");
    }
    if (!options.resourceRoot.empty()) Resources::SetRoot(options.resourceRoot);
}

void Engine::Frame() {
    auto& loop = Loop();
    const double now = loop.clock->Now();
    const double realDelta = now - loop.lastFrameRealTime;
    loop.lastFrameRealTime = now;

    Time::frameCount += 1;
    Time::unscaledDeltaTime = static_cast<float>(realDelta);
    Time::unscaledTime += realDelta;
    const double scaledDelta = realDelta * static_cast<double>(Time::timeScale);
    Time::deltaTime = static_cast<float>(scaledDelta);
    Time::time += scaledDelta;
    RoutineScheduler::pastEndOfFrameStep = false;

    // 1. input, and web requests, so that updates see fresh results
    // By index: a poller may register another one while it runs.
    for (std::size_t i = 0; i < loop.inputPollers.size(); ++i) {
        const auto poll = loop.inputPollers[i];
        Guarded("Input", poll);
    }
    Guarded("Web requests", [] { WebRequest::PollAll(); });
    // 2. fixed steps
    RunFixedSteps(scaledDelta);
    // 3. updates
    World::RunUpdate();
    Guarded("OnUpdate", [] { FrameEvents::OnUpdate.Raise(); });
    // 4. routines
    RoutineScheduler::ResumeFrameWaits();
    // 5. scene loads in progress, task continuations, the main-thread queue
    Guarded("Scene load", [] { SceneManager::PollLoads(); });
    Guarded("Tasks", [] { TaskScheduler::PollFrame(); });
    for (std::size_t i = 0; i < loop.mainThreadPollers.size(); ++i) {
        const auto poll = loop.mainThreadPollers[i];
        Guarded("Main-thread poll", poll);
    }
    MainThreadQueue::Drain();
    // 6. late updates, then deferred work such as saves
    World::RunLateUpdate();
    Guarded("OnAfterUpdate", [] { FrameEvents::OnAfterUpdate.Raise(); });
    // 7. drawing
    if (loop.renderer) Guarded("Render", [&loop] { loop.renderer(); });
    // 8. end of frame
    RoutineScheduler::pastEndOfFrameStep = true;
    RoutineScheduler::ResumeEndOfFrameWaits();
    Guarded("OnEndOfFrame", [] { FrameEvents::OnEndOfFrame.Raise(); });
    // 9. free what was destroyed
    World::FreeDestroyed();
    StoredSettings::Save();
}

// Saves handed to workers just before quitting (a config that arrived in the
// last frames, say) still land: their continuations are run until nothing is
// left in flight, for a bounded time so a stuck worker cannot hold the exit.
void Engine::FinishPendingWork() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (detail::WorkerThreads::RunningCount() > 0 || MainThreadQueue::PendingCount() > 0) {
        MainThreadQueue::Drain();
        if (std::chrono::steady_clock::now() >= deadline) {
            Log::Warning("[Engine] Quitting with work still in flight");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Engine::Shutdown() {
    auto& loop = Loop();
    if (!loop.running) return;
    World::BroadcastQuit();
    Guarded("Quitting", [] { Application::quitting.Raise(); });
    FinishPendingWork();
    World::DestroyEverything();
    StoredSettings::Save();
    // Workers are joined and suspended task frames freed before what they use goes away.
    TaskScheduler::Reset();
    MainThreadQueue::Clear();
    loop.running = false;
}

void Engine::AddInputPoller(std::function<void()> poll) { Loop().inputPollers.push_back(std::move(poll)); }
void Engine::AddMainThreadPoller(std::function<void()> poll) { Loop().mainThreadPollers.push_back(std::move(poll)); }
void Engine::SetRenderer(std::function<void()> render) { Loop().renderer = std::move(render); }

bool Engine::IsRunning() { return Loop().running; }

Clock& Engine::GetClock() {
    auto& loop = Loop();
    if (!loop.clock) loop.clock = std::make_shared<SteadyClock>();
    return *loop.clock;
}

}  // namespace engine
