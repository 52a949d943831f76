/*
 * Keeps timed waits and frame yields in one mutex-guarded store, where each entry shares its task
 * state with the Task given to the caller. New waits are added from the calling side, and the
 * per-frame poll moves the due ones out under the lock and completes them after letting it go.
 * Cancellation completes the shared state directly and leaves the entry for the next poll to sweep
 * out. Reset joins the workers, then empties the store and destroys coroutine frames in rounds
 * until neither has anything left.
 */
#include "engine/tasks/task_scheduler.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/core/reset_registry.h"
#include "engine/core/time.h"
#include "engine/tasks/coroutine_frames.h"
#include "engine/tasks/run_on_worker.h"

namespace engine {

namespace {

// Frame deltas summed on a clock (say 60 steps of 1/60 s) miss a round due
// time by a few ulps; without this a delay could complete a frame late.
constexpr double kDueTolerance = 1e-9;

struct DelayEntry {
    double due = 0.0;
    bool scaled = false;  // due on Time::time rather than real time
    std::uint64_t order = 0;
    std::shared_ptr<detail::TaskState<void>> state;
    CancellationTokenRegistration registration;
};

struct YieldEntry {
    int frame = 0;
    std::shared_ptr<detail::TaskState<void>> state;
};

struct Pending {
    std::mutex mutex;
    std::vector<DelayEntry> delays;
    std::vector<YieldEntry> yields;
    std::uint64_t nextOrder = 0;
};

Pending& Store() {
    static Pending pending;
    return pending;
}

const bool kReset = ResetRegistry::Register([] { TaskScheduler::Reset(); });

}  // namespace

namespace {

Task<> StartDelay(int milliseconds, bool scaled, CancellationToken cancellationToken) {
    (void)kReset;
    // This is a plain function, not a coroutine, so the exception reaches the caller directly
    // instead of being stored in a task. The order of the checks matters: a negative count throws
    // even with a canceled token, and 0 ms with a canceled token gives a canceled task.
    if (milliseconds < 0) throw std::invalid_argument("A delay cannot be negative.");
    if (cancellationToken.IsCancellationRequested()) return Task<>::FromCancelled();
    if (milliseconds == 0) return Task<>::CompletedTask();

    auto state = std::make_shared<detail::TaskState<void>>();
    DelayEntry entry;
    entry.scaled = scaled;
    // Dividing by 1000.0 keeps the fraction: 1500 ms asked for at 10.0 s is due at 11.5 s.
    entry.due = (scaled ? Time::time : Time::realtimeSinceStartup()) + milliseconds / 1000.0;
    entry.state = state;
    if (cancellationToken.CanBeCancelled()) {
        // The callback holds the state weakly, so a long-lived token does not keep finished waits
        // alive.
        const std::weak_ptr<detail::TaskState<void>> weak = state;
        entry.registration = cancellationToken.Register([weak] {
            if (auto s = weak.lock()) s->TrySetCancelled();
        });
    }
    auto& store = Store();
    std::lock_guard lock(store.mutex);
    entry.order = ++store.nextOrder;
    store.delays.push_back(std::move(entry));
    return Task<>(std::move(state));
}

}  // namespace

Task<> Delay(int milliseconds, CancellationToken cancellationToken) {
    return StartDelay(milliseconds, false, std::move(cancellationToken));
}

Task<> ScaledDelay(int milliseconds, CancellationToken cancellationToken) {
    return StartDelay(milliseconds, true, std::move(cancellationToken));
}

Task<> Yield() {
    (void)kReset;
    auto state = std::make_shared<detail::TaskState<void>>();
    auto& store = Store();
    std::lock_guard lock(store.mutex);
    // The poll releases only entries from an earlier frame, so a yield made in frame 7 sits
    // through a poll of frame 7 and completes in frame 8.
    store.yields.push_back({Time::frameCount, state});
    return Task<>(std::move(state));
}

void TaskScheduler::PollFrame() {
    const double now = Time::realtimeSinceStartup();
    const double scaledNow = Time::time;
    const int frame = Time::frameCount;
    std::vector<DelayEntry> finished;
    std::vector<YieldEntry> yields;
    auto& store = Store();
    {
        std::lock_guard lock(store.mutex);
        // Entries that must keep waiting move to the front. A canceled entry leaves whatever its
        // due time. IsCompleted takes the state's mutex while the store's is held, so no code may
        // take them in the opposite order; completion keeps to this by running callbacks after
        // unlocking.
        auto split = std::stable_partition(store.delays.begin(), store.delays.end(), [now, scaledNow](const DelayEntry& e) {
            const double at = e.scaled ? scaledNow : now;
            return !(e.state->IsCompleted() || at + kDueTolerance >= e.due);
        });
        std::move(split, store.delays.end(), std::back_inserter(finished));
        store.delays.erase(split, store.delays.end());

        auto yieldSplit = std::stable_partition(store.yields.begin(), store.yields.end(),
                                                [frame](const YieldEntry& e) { return e.frame >= frame; });
        std::move(yieldSplit, store.yields.end(), std::back_inserter(yields));
        store.yields.erase(yieldSplit, store.yields.end());
    }
    // Completed outside the lock: completion queues continuations, and
    // disposing a registration may wait for a canceling thread.
    std::stable_sort(finished.begin(), finished.end(), [](const DelayEntry& a, const DelayEntry& b) {
        // Two delays due at the same moment complete in the order they were started.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // A state canceled earlier, or since the partition, ignores this call, because only the first
    // completion counts.
    for (auto& entry : finished) entry.state->TrySetResult();
    for (auto& entry : yields) entry.state->TrySetResult();
}

void TaskScheduler::Reset() {
    // Workers first: their work may use the locals of a suspended coroutine.
    detail::WorkerThreads::JoinAll();
    // Advanced after the join, so whatever the workers queued up to their end still carries the
    // old generation and is dropped.
    detail::AdvanceTaskGeneration();
    auto& store = Store();
    // Destroying a frame may run destructors that start new waits, so go on
    // until nothing is left.
    for (;;) {
        std::vector<DelayEntry> delays;
        std::vector<YieldEntry> yields;
        {
            std::lock_guard lock(store.mutex);
            // Swapped out so that the entries are destroyed without the lock, which code run by
            // their destruction may need. Their states are dropped, not completed, so no callback
            // runs from here.
            delays.swap(store.delays);
            yields.swap(store.yields);
        }
        delays.clear();
        yields.clear();
        detail::CoroutineFrames::DestroyAll();
        bool waitsLeft = false;
        {
            std::lock_guard lock(store.mutex);
            waitsLeft = !store.delays.empty() || !store.yields.empty();
        }
        if (!waitsLeft && detail::CoroutineFrames::Count() == 0) break;
    }
}

std::size_t TaskScheduler::PendingDelayCount() {
    auto& store = Store();
    std::lock_guard lock(store.mutex);
    return store.delays.size();
}

}  // namespace engine
