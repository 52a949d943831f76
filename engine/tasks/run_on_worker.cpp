/*
 * Runs each piece of work on its own thread and hands the outcome back through the main-thread
 * queue. The map holds the threads not yet joined; whichever of Join and JoinAll takes a thread
 * out of it also joins it.
 */
#include "engine/tasks/run_on_worker.h"

#include <map>
#include <mutex>
#include <thread>

#include "engine/core/main_thread_queue.h"

namespace engine::detail {

namespace {

struct WorkerStore {
    std::mutex mutex;
    std::map<std::uint64_t, std::thread> threads;
    std::uint64_t nextId = 0;
};

WorkerStore& Store() {
    static WorkerStore store;
    return store;
}

void Join(std::uint64_t id) {
    std::thread thread;
    {
        auto& store = Store();
        std::lock_guard lock(store.mutex);
        auto it = store.threads.find(id);
        if (it == store.threads.end()) return;  // already joined by a reset
        thread = std::move(it->second);
        store.threads.erase(it);
    }
    thread.join();
}

}  // namespace

void WorkerThreads::Start(std::function<void()> work, std::function<void()> deliver) {
    auto& store = Store();
    // Held while the thread starts, so that its hand-over can never look it
    // up before it is stored.
    std::lock_guard lock(store.mutex);
    const auto id = ++store.nextId;
    // Compared again at hand-over: if the generation has changed by then, the thread is still
    // joined but deliver is skipped.
    const auto generation = TaskGeneration();
    store.threads.emplace(id, std::thread([work = std::move(work), deliver = std::move(deliver), id, generation] {
        work();
        MainThreadQueue::Enqueue([deliver, id, generation] {
            Join(id);
            if (generation == TaskGeneration()) deliver();
        });
    }));
}

void WorkerThreads::JoinAll() {
    std::map<std::uint64_t, std::thread> threads;
    {
        auto& store = Store();
        std::lock_guard lock(store.mutex);
        // Emptied under the lock but joined outside it, so long work does not block the store. A
        // hand-over that runs later finds no entry in Join.
        threads.swap(store.threads);
    }
    for (auto& [id, thread] : threads) thread.join();
}

// Includes threads whose work has ended but which are not yet joined.
std::size_t WorkerThreads::RunningCount() {
    auto& store = Store();
    std::lock_guard lock(store.mutex);
    return store.threads.size();
}

}  // namespace engine::detail
