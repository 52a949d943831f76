/*
 * Implements the parts of a task state that do not depend on its result type, together with the
 * reset generation and the logging of unawaited faults. Every way to finish goes through Complete,
 * which settles the outcome under the mutex and runs the stored callbacks after releasing it.
 */
#include "engine/tasks/task_state.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/tasks/operation_cancelled_exception.h"

namespace engine::detail {

namespace {

std::atomic<std::uint64_t>& Generation() {
    static std::atomic<std::uint64_t> generation{0};
    return generation;
}

// An exception_ptr can only be examined by rethrowing it. The pointer must not be null;
// TrySetFromException checks that first.
bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

TaskStatus TaskStateBase::Status() const {
    std::lock_guard lock(_mutex);
    return _status;
}

std::exception_ptr TaskStateBase::Exception() const {
    std::lock_guard lock(_mutex);
    return _exception;
}

// The check and the insertion share one lock, so a callback is either seen by the completing
// thread or refused. On refusal it has not been moved from, which lets OnCompleted still call it.
bool TaskStateBase::AddCallbackIfPending(Callback& callback) {
    std::lock_guard lock(_mutex);
    if (_status != TaskStatus::Pending) return false;
    _callbacks.push_back(std::move(callback));
    return true;
}

void TaskStateBase::OnCompleted(Callback callback) {
    if (!AddCallbackIfPending(callback)) callback();
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
    // A fault without an exception could never be rethrown to the awaiter.
    if (!error) throw std::invalid_argument("A task cannot fault without an exception.");
    return Complete(TaskStatus::Faulted, std::move(error), [] {});
}

bool TaskStateBase::TrySetCancelled(std::exception_ptr error) {
    // A canceled state needs an exception too, since ThrowUnlessSucceeded rethrows whatever is
    // stored.
    if (!error) error = std::make_exception_ptr(OperationCancelledException{});
    return Complete(TaskStatus::Cancelled, std::move(error), [] {});
}

bool TaskStateBase::TrySetFromException(std::exception_ptr error) {
    // A null error skips the test and is refused by TrySetException.
    if (error && IsCancellation(error)) return TrySetCancelled(std::move(error));
    return TrySetException(std::move(error));
}

void TaskStateBase::ThrowUnlessSucceeded() const {
    std::lock_guard lock(_mutex);
    switch (_status) {
        case TaskStatus::RanToCompletion: return;
        case TaskStatus::Pending: throw std::logic_error("The task has not completed yet.");
        case TaskStatus::Faulted:
        case TaskStatus::Cancelled: std::rethrow_exception(_exception);
    }
}

std::uint64_t TaskGeneration() { return Generation().load(); }
void AdvanceTaskGeneration() { Generation().fetch_add(1); }

void ReportForgottenFault(const TaskStateBase& state) {
    if (state.Status() != TaskStatus::Faulted) return;
    auto error = state.Exception();
    if (MainThreadQueue::IsMainThread()) {
        Log::Exception(error);
        return;
    }
    // The exception is captured rather than the state, which may be gone by then. A report queued
    // in generation 3 is dropped if a reset has made it 4.
    MainThreadQueue::Enqueue([error, generation = TaskGeneration()] {
        if (generation == TaskGeneration()) Log::Exception(error);
    });
}

}  // namespace engine::detail
