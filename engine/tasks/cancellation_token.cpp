/*
 * Runs registered callbacks once cancellation is requested, and lets a registration withdraw its
 * own. Source and tokens share one state; a registration refers to it weakly, with an id into the
 * callback map. One mutex guards the map and the running id, but Cancel calls the callbacks
 * outside it, so they may register or dispose on the same state. A linked source is a callback on
 * each cancellable parent token that cancels the linked state.
 */
#include "engine/tasks/cancellation_token.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/tasks/operation_cancelled_exception.h"

namespace engine {

namespace detail {

struct CancellationState {
    std::mutex mutex;
    std::condition_variable callbackEnded;
    std::atomic<bool> cancelled{false};
    // Ids only grow, so begin() is the oldest registration.
    std::map<std::uint64_t, std::function<void()>> callbacks;
    std::uint64_t nextId = 0;
    std::uint64_t runningId = 0;  // the callback Cancel is running now, 0 for none
    std::thread::id runningThread;

    void Cancel() {
        {
            std::lock_guard lock(mutex);
            // A second caller returns at once, even while the first is still running callbacks.
            if (cancelled.load()) return;
            cancelled.store(true);
            runningThread = std::this_thread::get_id();
        }
        for (;;) {
            std::function<void()> callback;
            {
                std::lock_guard lock(mutex);
                // Done at the top of each pass, so waiters on the last callback are woken too
                // before the empty check returns.
                runningId = 0;
                callbackEnded.notify_all();
                if (callbacks.empty()) return;
                auto first = callbacks.begin();
                runningId = first->first;
                callback = std::move(first->second);
                callbacks.erase(first);
            }
            try {
                callback();
            } catch (...) {
                Log::Exception(std::current_exception());
            }
            // Released before the disposer may go on, since the callback's
            // captures may refer to what the disposer frees.
            callback = nullptr;
        }
    }
};

}  // namespace detail

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        // Withdraws the callback held so far; overwriting the fields would leave it registered
        // with nobody able to dispose it.
        Dispose();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void CancellationTokenRegistration::Dispose() {
    auto state = _state.lock();
    _state.reset();
    const auto id = std::exchange(_id, 0);
    if (!state || id == 0) return;
    std::unique_lock lock(state->mutex);
    // Erased before its turn, so it never runs.
    if (state->callbacks.erase(id) > 0) return;
    if (state->runningId == id && state->runningThread != std::this_thread::get_id()) {
        // Waiting gives up the mutex, which Cancel needs to move on. The test is against this id,
        // not 0: when waiting for id 3, finding 4 already running ends the wait.
        state->callbackEnded.wait(lock, [&] { return state->runningId != id; });
    }
}

bool CancellationToken::IsCancellationRequested() const { return _state && _state->cancelled.load(); }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCancelledException{};
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback) return {};
    {
        std::lock_guard lock(_state->mutex);
        // Tested under the mutex Cancel sets it under, so a callback is either stored before the
        // draining starts or run below, never lost.
        if (!_state->cancelled.load()) {
            // The first id is 1, which keeps 0 free for none.
            const auto id = ++_state->nextId;
            _state->callbacks.emplace(id, std::move(callback));
            return CancellationTokenRegistration(_state, id);
        }
    }
    callback();
    return {};
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const { return _state && _state->cancelled.load(); }

void CancellationTokenSource::Cancel() {
    if (_state) _state->Cancel();
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    // Weak, so a long-lived parent token does not keep the linked state alive.
    const std::weak_ptr<detail::CancellationState> weak = linked._state;
    for (const auto& token : tokens) {
        if (!token.CanBeCancelled()) continue;
        linked._links.push_back(token.Register([weak] {
            if (auto state = weak.lock()) state->Cancel();
        }));
    }
    return linked;
}

}  // namespace engine
