#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

enum class TaskStatus { Pending, RanToCompletion, Faulted, Cancelled };

namespace detail {

// The shared heart of a task: its outcome and what waits for it. It may be
// completed from any thread; only the first completion counts.
class TaskStateBase {
public:
    using Callback = std::function<void()>;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    TaskStatus Status() const;
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    // The fault or cancellation; empty while pending or after success.
    std::exception_ptr Exception() const;

    // Stores the callback for the completing thread, or returns false (and
    // keeps nothing) when the state has already completed. Callbacks run on
    // the completing thread, outside the lock: they must be short and
    // thread-safe, and never resume a coroutine directly.
    bool AddCallbackIfPending(Callback& callback);
    // As above, but runs the callback at once when already completed.
    void OnCompleted(Callback callback);

    bool TrySetException(std::exception_ptr error);
    bool TrySetCancelled(std::exception_ptr error = nullptr);
    // Canceled for an OperationCancelledException, faulted for anything else.
    bool TrySetFromException(std::exception_ptr error);

protected:
    // Throws the stored fault or cancellation, or std::logic_error while
    // pending; returns normally after success.
    void ThrowUnlessSucceeded() const;

    template <typename StoreResult>
    bool Complete(TaskStatus status, std::exception_ptr error, StoreResult&& store) {
        std::vector<Callback> callbacks;
        {
            std::lock_guard lock(_mutex);
            if (_status != TaskStatus::Pending) return false;
            store();
            _status = status;
            _exception = std::move(error);
            callbacks.swap(_callbacks);
        }
        for (auto& callback : callbacks) callback();
        return true;
    }

private:
    mutable std::mutex _mutex;
    TaskStatus _status = TaskStatus::Pending;
    std::exception_ptr _exception;
    std::vector<Callback> _callbacks;
};

template <typename T>
class TaskState final : public TaskStateBase {
public:
    bool TrySetResult(T value) {
        return Complete(TaskStatus::RanToCompletion, nullptr, [&] { _result.emplace(std::move(value)); });
    }
    // A copy, since any number of awaiters may read the same result. The
    // result never changes once set, so no lock is needed after the status
    // check (which synchronises with the completing thread).
    T GetResult() const {
        ThrowUnlessSucceeded();
        return *_result;
    }

private:
    std::optional<T> _result;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool TrySetResult() {
        return Complete(TaskStatus::RanToCompletion, nullptr, [] {});
    }
    void GetResult() const { ThrowUnlessSucceeded(); }
};

// Bumped by every reset of the task system: work handed to the main thread
// before a reset (worker results, fault reports) is dropped after it, so it
// never reaches the next test.
std::uint64_t TaskGeneration();
void AdvanceTaskGeneration();

// Logs a fire-and-forget task's fault on the main thread. Cancellation is an
// ordinary way to stop and is not logged.
void ReportForgottenFault(const TaskStateBase& state);

}  // namespace detail
}  // namespace engine
