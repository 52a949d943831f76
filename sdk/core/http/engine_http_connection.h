#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/uri.h"
#include "sdk/core/http/http_connection.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

// Header names and values in the order they are set on each request.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// A connection that sends through the engine's web requests. Every request
// carries "Content-Type: application/json", then "Signature" with the key
// as it is, then "Authorization: Bearer <token>", then the additional
// headers, each only when given; a later header of the same name replaces
// an earlier one. Only POST and PUT carry a body, and only a non-empty one.
// At the Info level requests and responses are logged, with secret values
// masked; headers are never logged. Main thread only; several requests may
// run at once, and a connection may be dropped while its requests run.
class EngineHttpConnection final : public IHttpConnection {
public:
    // `baseUri` must be an absolute URI (engine::UriFormatError otherwise).
    // No factory means LoggerFactory::Default(). An empty key or token counts
    // as none. A base that is not https, and not on this machine, is warned
    // about once per process.
    explicit EngineHttpConnection(std::string_view baseUri, std::shared_ptr<ILoggerFactory> loggerFactory = nullptr,
                                  std::optional<std::string> signatureKey = std::nullopt,
                                  std::optional<std::string> authorizationToken = std::nullopt,
                                  std::optional<HttpHeaders> additionalHeaders = std::nullopt);

    // Throws engine::UriFormatError, before anything is sent or logged, for
    // a path that cannot be resolved against the base.
    engine::Task<HttpResponse<>> Send(std::string path, std::optional<std::string> data, HttpMethod httpMethod,
                                      engine::CancellationToken cancellationToken = {}) override;

    const engine::Uri& BaseUri() const { return _baseUri; }

private:
    std::shared_ptr<ILogger<>> _logger;
    engine::Uri _baseUri;
    std::optional<std::string> _signatureKey;
    std::optional<std::string> _authorizationToken;
    std::optional<HttpHeaders> _additionalHeaders;
};

}  // namespace bfn
