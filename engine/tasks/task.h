#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tasks/coroutine_frames.h"
#include "engine/tasks/operation_cancelled_exception.h"
#include "engine/tasks/task_state.h"

// g++ 12 mishandles a temporary lambda with owning captures (strings,
// shared_ptr, Ref) written inside a co_await operand: it destroys the captures
// twice. Name the lambda (or the wait) first, then co_await it:
//   auto work = [text] { ... };
//   co_await RunOnWorker(work);
namespace engine {

// An awaited unit of work, as a C++20 coroutine:
//
//   engine::Task<int> CountWords(std::string path) {
//       auto text = co_await engine::RunOnWorker([path] { return ReadAll(path); });
//       co_await engine::Delay(100);
//       co_return Count(text);
//   }
//
// Calling a task coroutine runs its body at once, up to its first real
// suspension (an await of something not yet finished), and returns the task.
// After a suspension the body always goes on on the main thread, in frame
// step 5: the continuation is queued on the main-thread queue, never run
// inside the call that finished what it waited for. A task finished before
// or during a frame's step 5 (on any thread) resumes its awaiters in that
// step 5; one finished later in the frame or between frames, in the next.
// An already finished task is awaited without suspending.
//
// A result or exception reaches every awaiter (co_await rethrows it; each
// awaiter gets a copy of the result). A body that ends with
// OperationCancelledException makes the task canceled, and awaiting a
// canceled task throws OperationCancelledException. A task that nobody awaits
// is given up with Forget(), which logs its fault. Task is [[nodiscard]], so
// dropping one without either draws a warning. Copies share the same task. A
// default-constructed task is empty: it never completes, and awaiting it or
// reading its result throws std::logic_error.
//
// Task coroutines are started, awaited and resumed on the main thread only;
// awaiting a task inside anything but a task coroutine does not compile.
// Parameters are kept in the coroutine frame, so take them by value: a
// reference (or a lambda coroutine's captures) may be gone when the body
// resumes.
template <typename T = void>
class Task;

namespace detail {

class TaskPromiseBase {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    const std::shared_ptr<FrameLink>& Link() const { return _link; }

protected:
    TaskPromiseBase() = default;
    ~TaskPromiseBase() {
        if (_link) CoroutineFrames::Unregister(*_link);
    }
    void Track(std::coroutine_handle<> handle) { _link = CoroutineFrames::Register(handle); }

private:
    std::shared_ptr<FrameLink> _link;
};

// One suspension of a task coroutine: what its resumption must name.
struct Suspension {
    std::shared_ptr<FrameLink> link;
    std::uint64_t epoch = 0;
};

template <typename Promise>
Suspension BeginSuspension(std::coroutine_handle<Promise> awaiting) {
    static_assert(std::is_base_of_v<TaskPromiseBase, Promise>,
                  "engine task awaitables can be awaited inside engine::Task coroutines only");
    auto link = awaiting.promise().Link();
    const std::uint64_t epoch = link->epoch.fetch_add(1) + 1;
    return {std::move(link), epoch};
}

// Suspends the awaiting frame until the state completes; returns false when
// it already has, so that the frame goes on at once.
template <typename Promise>
bool SuspendUntilCompleted(TaskStateBase& state, std::coroutine_handle<Promise> awaiting) {
    TaskStateBase::Callback resume = [suspension = BeginSuspension(awaiting)] {
        CoroutineFrames::ResumeOnMainThread(suspension.link, suspension.epoch);
    };
    return state.AddCallbackIfPending(resume);
}

template <typename T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}
    bool await_ready() const { return _state->IsCompleted(); }
    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> awaiting) {
        return SuspendUntilCompleted(*_state, awaiting);
    }
    T await_resume() const { return _state->GetResult(); }

private:
    std::shared_ptr<TaskState<T>> _state;
};

// Waits for a task to finish however it finishes; never throws its outcome.
class CompletionAwaiter {
public:
    explicit CompletionAwaiter(std::shared_ptr<TaskStateBase> state) : _state(std::move(state)) {}
    bool await_ready() const { return _state->IsCompleted(); }
    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> awaiting) {
        return SuspendUntilCompleted(*_state, awaiting);
    }
    void await_resume() const {}

private:
    std::shared_ptr<TaskStateBase> _state;
};

template <typename T>
class TaskBase {
public:
    bool IsValid() const { return static_cast<bool>(_state); }
    // An empty task reads as pending.
    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Pending; }
    // True once finished in any way: success, fault or cancellation.
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }
    std::exception_ptr Exception() const { return _state ? _state->Exception() : nullptr; }

    // For code outside coroutines: the result of a finished task, or its
    // exception rethrown. Never waits: a pending task throws std::logic_error,
    // since the main thread waiting here could never let it finish.
    T GetResult() const { return RequireState()->GetResult(); }

    // Gives the task up: nobody will await it. When it faults (now or
    // later) the exception is logged on the main thread through
    // Log::Exception with no context, so the line is the exception's own
    // message. Cancellation is not logged. The task object becomes empty.
    void Forget() {
        auto state = std::move(_state);
        if (!state) return;
        // The callback is only ever called by the state itself, so a plain
        // pointer cannot dangle, and no reference cycle keeps it alive.
        const TaskStateBase* raw = state.get();
        state->OnCompleted([raw] { ReportForgottenFault(*raw); });
    }

    TaskAwaiter<T> operator co_await() const { return TaskAwaiter<T>(RequireState()); }

    // For the task system's building blocks.
    const std::shared_ptr<TaskState<T>>& State() const { return _state; }

protected:
    TaskBase() = default;
    explicit TaskBase(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

    const std::shared_ptr<TaskState<T>>& RequireState() const {
        if (!_state) throw std::logic_error("The task is empty.");
        return _state;
    }

    static std::shared_ptr<TaskState<T>> Faulted(std::exception_ptr error) {
        auto state = std::make_shared<TaskState<T>>();
        state->TrySetException(std::move(error));
        return state;
    }
    static std::shared_ptr<TaskState<T>> Cancelled() {
        auto state = std::make_shared<TaskState<T>>();
        state->TrySetCancelled();
        return state;
    }

    std::shared_ptr<TaskState<T>> _state;
};

template <typename T>
class TaskPromise : public TaskPromiseBase {
public:
    Task<T> get_return_object();
    void return_value(T value) { _state->TrySetResult(std::move(value)); }
    void unhandled_exception() { _state->TrySetFromException(std::current_exception()); }

private:
    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
public:
    Task<void> get_return_object();
    void return_void() { _state->TrySetResult(); }
    void unhandled_exception() { _state->TrySetFromException(std::current_exception()); }

private:
    std::shared_ptr<TaskState<void>> _state = std::make_shared<TaskState<void>>();
};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task : public detail::TaskBase<T> {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : detail::TaskBase<T>(std::move(state)) {}

    T Result() const { return this->GetResult(); }

    static Task FromResult(T value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult(std::move(value));
        return Task(std::move(state));
    }
    // A null exception is refused with std::invalid_argument.
    static Task FromException(std::exception_ptr error) { return Task(Task::Faulted(std::move(error))); }
    static Task FromCancelled() { return Task(Task::Cancelled()); }
};

template <>
class [[nodiscard]] Task<void> : public detail::TaskBase<void> {
public:
    using promise_type = detail::TaskPromise<void>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<void>> state) : detail::TaskBase<void>(std::move(state)) {}

    static Task CompletedTask() {
        auto state = std::make_shared<detail::TaskState<void>>();
        state->TrySetResult();
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) { return Task(Task::Faulted(std::move(error))); }
    static Task FromCancelled() { return Task(Task::Cancelled()); }
};

namespace detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object() {
    Track(std::coroutine_handle<TaskPromise>::from_promise(*this));
    return Task<T>(_state);
}

inline Task<void> TaskPromise<void>::get_return_object() {
    Track(std::coroutine_handle<TaskPromise>::from_promise(*this));
    return Task<void>(_state);
}

}  // namespace detail
}  // namespace engine
