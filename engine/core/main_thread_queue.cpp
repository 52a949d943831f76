#include "engine/core/main_thread_queue.h"

#include <deque>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/reset_registry.h"

namespace engine {

namespace {
struct QueueState {
    std::mutex mutex;
    std::deque<MainThreadQueue::Action> actions;
    std::thread::id mainThread = std::this_thread::get_id();
};
// Built on first use, so a static initialiser of another file may queue work.
QueueState& Queue() {
    static QueueState state;
    return state;
}
// Built at the latest while the program starts, so the main thread is the
// one that runs the static initialisers.
const bool kQueueBuilt = (Queue(), true);
// Work queued by one test must never run in the next.
const bool kReset = ResetRegistry::Register([] { MainThreadQueue::Clear(); });
}  // namespace

void MainThreadQueue::Enqueue(Action action) {
    (void)kReset;
    (void)kQueueBuilt;
    if (!action) return;
    auto& queue = Queue();
    std::lock_guard lock(queue.mutex);
    queue.actions.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    auto& queue = Queue();
    for (;;) {
        Action next;
        {
            std::lock_guard lock(queue.mutex);
            if (queue.actions.empty()) return;
            next = std::move(queue.actions.front());
            queue.actions.pop_front();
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
    auto& queue = Queue();
    std::lock_guard lock(queue.mutex);
    return queue.actions.size();
}

void MainThreadQueue::Clear() {
    auto& queue = Queue();
    std::deque<Action> dropped;
    {
        std::lock_guard lock(queue.mutex);
        dropped.swap(queue.actions);
    }
}

void MainThreadQueue::SetMainThread(std::thread::id id) {
    auto& queue = Queue();
    std::lock_guard lock(queue.mutex);
    queue.mainThread = id;
}

std::thread::id MainThreadQueue::MainThreadId() {
    auto& queue = Queue();
    std::lock_guard lock(queue.mutex);
    return queue.mainThread;
}

bool MainThreadQueue::IsMainThread() { return std::this_thread::get_id() == MainThreadId(); }

}  // namespace engine
