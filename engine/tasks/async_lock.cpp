/*
 * A lock for coroutines that queues waiters instead of blocking their thread. An awaiter first
 * tries to take the lock, then either takes it or queues under one mutex hold; a release hands it
 * straight to the oldest waiter.
 */
#include "engine/tasks/async_lock.h"

#include <deque>
#include <mutex>

namespace engine {

namespace detail {

struct AsyncLockState : std::enable_shared_from_this<AsyncLockState> {
    std::mutex mutex;
    bool held = false;
    // Filled only while held is true.
    std::deque<Suspension> waiters;

    bool TryAcquire() {
        std::lock_guard lock(mutex);
        if (held) return false;
        held = true;
        return true;
    }

    void Release() {
        // Declared outside the block so that the resume runs with the mutex unlocked; its callback
        // calls Release, which locks it again.
        Suspension next;
        {
            std::lock_guard lock(mutex);
            if (waiters.empty()) {
                held = false;
                return;
            }
            next = std::move(waiters.front());
            waiters.pop_front();
        }
        // The slot stays held for the waiter; one that is gone by the time
        // its turn comes passes it on.
        CoroutineFrames::ResumeOnMainThread(std::move(next.link), next.epoch,
                                            [self = shared_from_this()] { self->Release(); });
    }
};

}  // namespace detail

AsyncLock::Releaser& AsyncLock::Releaser::operator=(Releaser&& other) noexcept {
    if (this != &other) {
        Release();
        _state = std::move(other._state);
    }
    return *this;
}

void AsyncLock::Releaser::Release() {
    if (auto state = std::move(_state)) state->Release();
}

bool AsyncLock::Awaiter::await_ready() { return _state->TryAcquire(); }

bool AsyncLock::Awaiter::SuspendUnlessFree(detail::Suspension suspension) {
    std::lock_guard lock(_state->mutex);
    // Checked again because the holder may have released since await_ready failed; queueing then
    // would leave nobody to wake this waiter.
    if (!_state->held) {
        _state->held = true;
        return false;
    }
    _state->waiters.push_back(std::move(suspension));
    return true;
}

AsyncLock::AsyncLock() : _state(std::make_shared<detail::AsyncLockState>()) {}

bool AsyncLock::IsLocked() const {
    std::lock_guard lock(_state->mutex);
    return _state->held;
}

}  // namespace engine
