#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "engine/core/reset_registry.h"
#include "foundation/singletons/singleton.h"

namespace lexiburst {

// Where worker threads hand work back to the main thread. The actions go to
// the engine's main-thread queue, which the frame loop drains every frame in
// enqueue order (actions enqueued while draining run in the same frame; one
// that throws ends that frame's drain and the rest run the next frame).
// Enqueue is static so that a worker never needs a scene object to reach it.
class MainThreadDispatcherCtrl : public Singleton<MainThreadDispatcherCtrl> {
public:
    // Any thread. Empty actions are dropped.
    static void Enqueue(std::function<void()> action);

    // The calling thread is the recorded main thread (the engine's, until a
    // dispatcher wakes and records its own).
    static bool IsMainThread();
    static std::thread::id EngineMainThreadId();

protected:
    void Awake() override;

private:
    // Read from any thread; "no thread" until a dispatcher wakes.
    static inline std::atomic<std::thread::id> engineMainThreadId{};
    static inline const bool _threadReset =
        engine::ResetRegistry::Register([] { engineMainThreadId.store(std::thread::id{}); });
};

}  // namespace lexiburst
