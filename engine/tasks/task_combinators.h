#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/tasks/task.h"

namespace engine {

namespace detail {

// After every task has finished: the first fault in list order, else the
// first cancellation, is thrown.
template <typename T>
void ThrowFirstFailure(const std::vector<Task<T>>& tasks) {
    for (const auto& task : tasks)
        if (task.IsFaulted()) std::rethrow_exception(task.Exception());
    for (const auto& task : tasks)
        if (task.IsCancelled()) std::rethrow_exception(task.Exception());
}

}  // namespace detail

// Completes once every task has finished, with the results in list order.
// When any faulted, it faults with the first fault in list order (after all
// have finished); else when any was canceled, it is canceled. An empty list
// gives an empty result at once; an empty task in the list faults it with
// std::logic_error.
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    for (const auto& task : tasks) {
        if (!task.IsValid()) throw std::logic_error("The task is empty.");
        co_await detail::CompletionAwaiter(task.State());
    }
    detail::ThrowFirstFailure(tasks);
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const auto& task : tasks) results.push_back(task.GetResult());
    co_return results;
}

Task<> WhenAll(std::vector<Task<>> tasks);

// Completes with the index of the first task to finish, in any way (a
// faulted or canceled one counts; read it through the list). When several
// have already finished, the lowest index wins. An empty list or an empty
// task is refused with std::invalid_argument.
template <typename T>
Task<std::size_t> WhenAny(const std::vector<Task<T>>& tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task.");
    for (const auto& task : tasks)
        if (!task.IsValid()) throw std::invalid_argument("WhenAny was given an empty task.");
    auto winner = std::make_shared<detail::TaskState<std::size_t>>();
    for (std::size_t i = 0; i < tasks.size() && !winner->IsCompleted(); ++i) {
        tasks[i].State()->OnCompleted([winner, i] { winner->TrySetResult(i); });
    }
    return Task<std::size_t>(std::move(winner));
}

}  // namespace engine
