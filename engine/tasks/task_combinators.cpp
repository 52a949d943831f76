/*
 * Awaits the tasks in list order without throwing their outcomes, so a task's failure surfaces
 * after the last.
 */
#include "engine/tasks/task_combinators.h"

namespace engine {

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const auto& task : tasks) {
        if (!task.IsValid()) throw std::logic_error("The task is empty.");
        co_await detail::CompletionAwaiter(task.State());
    }
    detail::ThrowFirstFailure(tasks);
}

}  // namespace engine
