#pragma once

#include <optional>
#include <string>

#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"

namespace bfn {

// One URL's download as everyone who asked for it waits on it: the local
// path, or none. Only the first result counts.
class FileDownloadTask {
public:
    engine::Task<std::optional<std::string>> Task() const { return _taskCompletionSource.GetTask(); }
    bool TrySetResult(std::optional<std::string> path) { return _taskCompletionSource.TrySetResult(std::move(path)); }

private:
    engine::TaskCompletionSource<std::optional<std::string>> _taskCompletionSource;
};

}  // namespace bfn
