#pragma once

#include <optional>
#include <string>

#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "sdk/core/http/http_method.h"
#include "sdk/core/http/http_response.h"

namespace bfn {

// One server: requests go to paths relative to its base URI and come back
// as raw status and body; an HTTP error status is never an error here.
class IHttpConnection {
public:
    virtual ~IHttpConnection() = default;

    // `data` is the body text (JSON by convention) or none. The response is
    // delivered on the main thread; canceling the token ends the wait with
    // engine::OperationCancelledException.
    virtual engine::Task<HttpResponse<>> Send(std::string path, std::optional<std::string> data, HttpMethod httpMethod,
                                              engine::CancellationToken cancellationToken = {}) = 0;

    // The same as Send, for every implementation alike.
    engine::Task<HttpResponse<>> TransmitJson(std::string path, std::optional<std::string> data, HttpMethod httpMethod,
                                              engine::CancellationToken cancellationToken = {}) {
        return Send(std::move(path), std::move(data), std::move(httpMethod), std::move(cancellationToken));
    }
};

}  // namespace bfn
