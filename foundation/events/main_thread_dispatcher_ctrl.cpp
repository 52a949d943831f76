/*
 * Hands actions to the engine's main-thread queue and answers whether the caller is on the main
 * thread, using the thread id recorded when a dispatcher wakes.
 */
#include "foundation/events/main_thread_dispatcher_ctrl.h"

#include <utility>

#include "engine/core/main_thread_queue.h"

namespace lexiburst {

void MainThreadDispatcherCtrl::Enqueue(std::function<void()> action) {
    if (!action) return;
    engine::MainThreadQueue::Enqueue(std::move(action));
}

bool MainThreadDispatcherCtrl::IsMainThread() { return std::this_thread::get_id() == EngineMainThreadId(); }

std::thread::id MainThreadDispatcherCtrl::EngineMainThreadId() {
    (void)_threadReset;
    // Loaded once into a local, so the test and the returned id agree even if another thread
    // stores a new value in between.
    const std::thread::id recorded = engineMainThreadId.load();
    return recorded == std::thread::id{} ? engine::MainThreadQueue::MainThreadId() : recorded;
}

void MainThreadDispatcherCtrl::Awake() {
    Singleton::Awake();
    engineMainThreadId.store(std::this_thread::get_id());
}

}  // namespace lexiburst
