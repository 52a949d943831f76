#include "engine/core/engine.h"

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/storage/storage.h"
#include "engine/tasks/task_scheduler.h"

namespace engine {

namespace {
struct LoopState {
    std::shared_ptr<Clock> clock;
    double startRealTime = 0.0;
    double lastFrameRealTime = 0.0;
    double fixedAccumulator = 0.0;
    bool running = false;
};
LoopState& Loop() {
    static LoopState state;
    return state;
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
    Time::Reset();
    MainThreadQueue::SetMainThread(std::this_thread::get_id());
    if (!options.persistentDataPath.empty()) Storage::SetPersistentDataPath(options.persistentDataPath);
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

    TaskScheduler::PollFrame();
    MainThreadQueue::Drain();
}

void Engine::Shutdown() {
    auto& loop = Loop();
    loop.running = false;
}

bool Engine::IsRunning() { return Loop().running; }

Clock& Engine::GetClock() {
    auto& loop = Loop();
    if (!loop.clock) loop.clock = std::make_shared<SteadyClock>();
    return *loop.clock;
}

}  // namespace engine
