#include "engine/core/main_thread_queue.h"

#include "engine/core/log.h"
#include "engine/core/reset_registry.h"

namespace engine {

namespace {
// Work queued by one test must never run in the next.
const bool kReset = ResetRegistry::Register([] { MainThreadQueue::Clear(); });
}  // namespace

void MainThreadQueue::Enqueue(Action action) {
    (void)kReset;
    if (!action) return;
    std::lock_guard lock(_mutex);
    _actions.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    for (;;) {
        Action next;
        {
            std::lock_guard lock(_mutex);
            if (_actions.empty()) return;
            next = std::move(_actions.front());
            _actions.pop_front();
        }
        try {
            next();
        } catch (...) {
            Log::Exception(std::current_exception(), "Main-thread action");
            return;
        }
    }
}

std::size_t MainThreadQueue::PendingCount() {
    std::lock_guard lock(_mutex);
    return _actions.size();
}

void MainThreadQueue::Clear() {
    std::deque<Action> dropped;
    {
        std::lock_guard lock(_mutex);
        dropped.swap(_actions);
    }
}

void MainThreadQueue::SetMainThread(std::thread::id id) {
    std::lock_guard lock(_mutex);
    _mainThread = id;
}

std::thread::id MainThreadQueue::MainThreadId() {
    std::lock_guard lock(_mutex);
    return _mainThread;
}

bool MainThreadQueue::IsMainThread() { return std::this_thread::get_id() == MainThreadId(); }

}  // namespace engine
