#include "engine/net/web_request_task.h"

#include <stdexcept>

#include "engine/tasks/operation_cancelled_exception.h"
#include "engine/tasks/task_scheduler.h"

namespace engine {

Task<> SendWebRequestAsync(std::shared_ptr<WebRequest> request, CancellationToken cancellationToken) {
    if (!request) throw std::invalid_argument("no web request to send");
    if (!request->IsDone() && cancellationToken.IsCancellationRequested()) {
        request->Abort();
        throw OperationCancelledException();
    }
    if (!request->IsSent()) request->Send();
    // The request itself moves on in WebRequest::PollAll, once per frame;
    // this only watches it and the token.
    while (!request->IsDone()) {
        co_await Yield();
        if (!request->IsDone() && cancellationToken.IsCancellationRequested()) {
            request->Abort();
            throw OperationCancelledException();
        }
    }
}

}  // namespace engine
