#pragma once

#include <memory>

#include "engine/net/web_request.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"

namespace engine {

// Ties a request to the scope of the coroutine that made it: whichever way
// that scope ends (a return, an exception, the task abandoned), the
// transfer is freed and no callback outlives its owner.
struct ReleaseWebRequestOnExit {
    std::shared_ptr<WebRequest> request;
    ~ReleaseWebRequestOnExit() {
        if (request) request->Release();
    }
};

// Sends the request (unless it was sent already) and completes once it is
// done, whatever its result: an HTTP error status or a failed connection is
// an ordinary completion, to be read from the request. The token is checked
// once per frame; when it is canceled first, the request is aborted and the
// task ends canceled (awaiting it throws OperationCancelledException). An
// already canceled token sends nothing. Main thread only.
Task<> SendWebRequestAsync(std::shared_ptr<WebRequest> request, CancellationToken cancellationToken = {});

}  // namespace engine
