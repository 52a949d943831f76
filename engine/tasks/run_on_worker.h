#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/tasks/task.h"

namespace engine {

namespace detail {

// The threads behind RunOnWorker: one std::thread per call, joined on the
// main thread as soon as its result has been handed over, or by the task
// system's reset (which waits for the work to end).
struct WorkerThreads {
    // Runs work on a new thread, then queues deliver for the main thread.
    static void Start(std::function<void()> work, std::function<void()> deliver);
    static void JoinAll();
    static std::size_t RunningCount();
};

template <typename R>
struct WorkerResult {
    std::optional<R> value;
};
template <>
struct WorkerResult<void> {};

template <typename F, typename R>
class WorkerJob {
public:
    WorkerJob(F fn, std::shared_ptr<TaskState<R>> state) : _fn(std::move(fn)), _state(std::move(state)) {}

    // On the worker thread. The function object is destroyed there too, so
    // whatever it captured never ends its life on the main thread by chance.
    void Run() {
        try {
            if constexpr (std::is_void_v<R>) {
                (*_fn)();
            } else {
                _result.value.emplace((*_fn)());
            }
        } catch (...) {
            _error = std::current_exception();
        }
        _fn.reset();
    }

    // On the main thread, once Run has ended.
    void Deliver() {
        if (_error) {
            _state->TrySetFromException(_error);
        } else if constexpr (std::is_void_v<R>) {
            _state->TrySetResult();
        } else {
            _state->TrySetResult(std::move(*_result.value));
        }
    }

private:
    std::optional<F> _fn;
    std::shared_ptr<TaskState<R>> _state;
    WorkerResult<R> _result;
    std::exception_ptr _error;
};

}  // namespace detail

// Runs fn on a worker thread and gives its result (or exception) back as a
// task that completes on the main thread, in frame step 5. fn must not touch
// scene objects or game state: hand it a snapshot. It must end by itself (pass
// it a cancellation token to stop it early), since the task system's reset
// waits for it. An OperationCancelledException from fn makes the task
// canceled.
template <typename F>
auto RunOnWorker(F fn) -> Task<std::invoke_result_t<std::decay_t<F>&>> {
    using R = std::invoke_result_t<std::decay_t<F>&>;
    auto state = std::make_shared<detail::TaskState<R>>();
    auto job = std::make_shared<detail::WorkerJob<std::decay_t<F>, R>>(std::move(fn), state);
    detail::WorkerThreads::Start([job] { job->Run(); }, [job] { job->Deliver(); });
    return Task<R>(std::move(state));
}

}  // namespace engine
