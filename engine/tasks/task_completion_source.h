#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "engine/tasks/task.h"

namespace engine {

namespace detail {

template <typename T>
class TaskCompletionSourceBase {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    // A null exception is refused with std::invalid_argument.
    bool TrySetException(std::exception_ptr error) { return _state->TrySetException(std::move(error)); }
    void SetException(std::exception_ptr error) { TrySetException(std::move(error)); }
    bool TrySetCancelled() { return _state->TrySetCancelled(); }
    void SetCancelled() { TrySetCancelled(); }

protected:
    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
};

}  // namespace detail

// A task that code finishes by hand. The first result, fault or cancellation
// wins; later ones are ignored (the Try forms say whether theirs counted).
// Any thread may finish it; awaiters still resume on the main thread. Copies
// share the same task.
template <typename T = void>
class TaskCompletionSource : public detail::TaskCompletionSourceBase<T> {
public:
    bool TrySetResult(T value) { return this->_state->TrySetResult(std::move(value)); }
    void SetResult(T value) { TrySetResult(std::move(value)); }
};

template <>
class TaskCompletionSource<void> : public detail::TaskCompletionSourceBase<void> {
public:
    bool TrySetResult() { return _state->TrySetResult(); }
    void SetResult() { TrySetResult(); }
};

}  // namespace engine
