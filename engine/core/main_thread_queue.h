#pragma once

#include <cstddef>
#include <functional>
#include <thread>

namespace engine {

// Work handed to the main thread. Any thread may enqueue; the frame loop
// drains the queue once per frame (step 5), in order. Actions queued while
// draining run in the same drain. An action that throws is logged and ends
// that frame's drain; the actions behind it run next frame.
class MainThreadQueue {
public:
    using Action = std::function<void()>;

    static void Enqueue(Action action);
    static void Drain();
    static std::size_t PendingCount();
    static void Clear();

    static void SetMainThread(std::thread::id id);
    static std::thread::id MainThreadId();
    static bool IsMainThread();
};

}  // namespace engine
