#pragma once

#include <coroutine>
#include <memory>

#include "engine/tasks/task.h"

namespace engine {

namespace detail {
struct AsyncLockState;
}

// A lock with one slot for task coroutines:
//
//   auto releaser = co_await _lock.LockAsync();
//   ...   // one coroutine at a time here; released when releaser dies
//
// A free lock is taken at once, without suspending. Otherwise waiters are
// served in arrival order: a release hands the slot straight to the first
// waiter (nobody can slip in between), which resumes on the main thread in
// frame step 5. A waiter destroyed by a reset passes the slot on.
class AsyncLock {
public:
    class [[nodiscard]] Releaser {
    public:
        Releaser() = default;
        Releaser(Releaser&& other) noexcept = default;
        Releaser& operator=(Releaser&& other) noexcept;
        Releaser(const Releaser&) = delete;
        Releaser& operator=(const Releaser&) = delete;
        ~Releaser() { Release(); }
        // Releasing twice does nothing.
        void Release();

    private:
        friend class AsyncLock;
        explicit Releaser(std::shared_ptr<detail::AsyncLockState> state) : _state(std::move(state)) {}
        std::shared_ptr<detail::AsyncLockState> _state;
    };

    class Awaiter {
    public:
        bool await_ready();
        template <typename Promise>
        bool await_suspend(std::coroutine_handle<Promise> awaiting) {
            return SuspendUnlessFree(detail::BeginSuspension(awaiting));
        }
        Releaser await_resume() { return Releaser(_state); }

    private:
        friend class AsyncLock;
        explicit Awaiter(std::shared_ptr<detail::AsyncLockState> state) : _state(std::move(state)) {}
        bool SuspendUnlessFree(detail::Suspension suspension);
        std::shared_ptr<detail::AsyncLockState> _state;
    };

    AsyncLock();
    AsyncLock(const AsyncLock&) = delete;
    AsyncLock& operator=(const AsyncLock&) = delete;

    [[nodiscard]] Awaiter LockAsync() { return Awaiter(_state); }
    bool IsLocked() const;

private:
    std::shared_ptr<detail::AsyncLockState> _state;
};

}  // namespace engine
