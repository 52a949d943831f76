/*
 * Sends JSON requests to one base address and returns the status and body as an HttpResponse,
 * error statuses included. The constructor fixes the address, keys and headers and warns when the
 * address is not encrypted; Send then resolves a path against it, builds a request, logs it with
 * redaction, awaits it and logs the answer. The set of addresses already warned about is shared by
 * all connections in the process and guarded by a mutex.
 */
#include "sdk/core/http/engine_http_connection.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>

#include "engine/core/reset_registry.h"
#include "engine/net/web_request.h"
#include "engine/net/web_request_task.h"
#include "sdk/core/http/http_connection_handlers.h"
#include "sdk/core/http/http_constants.h"
#include "sdk/core/http/http_log_redaction.h"
#include "sdk/core/http/http_status_code.h"

namespace bfn {

namespace {

// A static inside a function is created on first use, so the mutex and the set are ready even for
// a call made during static initialisation.
std::mutex& WarnedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::set<std::string>& WarnedBaseUris() {
    static std::set<std::string> warned;
    return warned;
}

// After a registry reset each address can be warned about once more.
const bool kWarnedReset = engine::ResetRegistry::Register([] {
    std::lock_guard lock(WarnedMutex());
    WarnedBaseUris().clear();
});

bool IsLoopbackHost(const std::string& host) {
    return host == "localhost" || host == "[::1]" || host == "::1" || host.rfind("127.", 0) == 0;
}

// Signature keys and tokens would cross the network readable by anyone on
// the way, so a plain-text server is worth a line, but not one per request.
void WarnIfNotEncrypted(const engine::Uri& baseUri, const ILogger<>& logger) {
    (void)kWarnedReset;
    if (baseUri.Scheme() == "https" || IsLoopbackHost(baseUri.Host())) return;
    // Looked up before the address is recorded, so a logger with warnings off does not use up the
    // one warning.
    const ILogHandler* warning = logger.Warning();
    if (!warning) return;
    const std::string text = baseUri.ToString();
    {
        // The lock ends with this block, so the log handler runs without it.
        std::lock_guard lock(WarnedMutex());
        if (!WarnedBaseUris().insert(text).second) return;
    }
    warning->Log("Base URI " + text + " does not use https: requests, their signature and tokens are sent unencrypted");
}

// The base as written in log lines: with at least "/" as its path, so that
// base and path read as one address.
std::string BaseUriLogText(const engine::Uri& baseUri) {
    // A base that ends in its host, joined with the path "v1/items", would otherwise read as one
    // run-together name.
    std::string text = baseUri.ToString();
    if (baseUri.HasAuthority() && baseUri.Path().empty() && !baseUri.HasQuery() && !baseUri.HasFragment()) text += "/";
    return text;
}

bool HasText(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

EngineHttpConnection::EngineHttpConnection(std::string_view baseUri, std::shared_ptr<ILoggerFactory> loggerFactory,
                                           std::optional<std::string> signatureKey,
                                           std::optional<std::string> authorizationToken,
                                           std::optional<HttpHeaders> additionalHeaders)
    : _logger(HttpLoggerFactoryExtensions::GetHttpLogger(loggerFactory ? *loggerFactory : *LoggerFactory::Default())),
      _baseUri(engine::Uri::ParseAbsolute(baseUri)),
      _signatureKey(std::move(signatureKey)),
      _authorizationToken(std::move(authorizationToken)),
      _additionalHeaders(std::move(additionalHeaders)) {
    WarnIfNotEncrypted(_baseUri, *_logger);
}

engine::Task<HttpResponse<>> EngineHttpConnection::Send(std::string path, std::optional<std::string> data,
                                                        HttpMethod httpMethod,
                                                        engine::CancellationToken cancellationToken) {
    // Only locals are used once the request is waiting: the connection may
    // be gone by the time the answer comes.
    const std::string target = _baseUri.Resolve(path).ToString();
    auto request = engine::WebRequest::Create(target, httpMethod.Method());
    const engine::ReleaseWebRequestOnExit release{request};
    // A copy of the shared pointer, which keeps the logger alive for the response line even if the
    // connection is destroyed during the await.
    const std::shared_ptr<ILogger<>> logger = _logger;
    const std::string baseText = BaseUriLogText(_baseUri);

    request->SetRequestHeader("Content-Type", "application/json");
    if (HasText(_signatureKey)) request->SetRequestHeader("Signature", *_signatureKey);
    if (HasText(_authorizationToken)) request->SetRequestHeader("Authorization", "Bearer " + *_authorizationToken);
    if (_additionalHeaders)
        for (const auto& [name, value] : *_additionalHeaders) request->SetRequestHeader(name, value);

    if (const ILogHandler* info = logger->Info()) {
        info->Log("Request " + httpMethod.Method() + " \"" + baseText + HttpLogRedaction::RedactQuery(path) + "\"\n" +
                  HttpLogRedaction::RedactBody(data.value_or("")) + "\n");
    }

    // Data passed with any method other than POST or PUT is not sent.
    const bool carriesBody = httpMethod == HttpMethod::Post() || httpMethod == HttpMethod::Put();
    if (carriesBody && HasText(data)) request->SetBody(std::string_view(*data));

    // Called once headers and body are set, so handlers see the request complete.
    HttpConnectionHandlers::RequestStarted(*request);
    // The steady clock is unaffected by changes to the system time during the request.
    const auto started = std::chrono::steady_clock::now();
    co_await engine::SendWebRequestAsync(request, cancellationToken);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    HttpConnectionHandlers::RequestFinished(*request);

    const auto code = static_cast<std::int32_t>(request->ResponseCode());
    std::string body = request->ResponseText();
    if (const ILogHandler* info = logger->Info()) {
        info->Log("Response " + httpMethod.Method() + " \"" + baseText + HttpLogRedaction::RedactQuery(path) + "\" " +
                  std::to_string(code) + " " + HttpStatusCodeExtensions::ToStatusName(code) +
                  " time: " + std::to_string(elapsed.count()) + " ms\n" + HttpLogRedaction::RedactBody(body));
    }
    // The body is moved out here, so it has to be logged first.
    co_return HttpResponse<>(code, std::move(body));
}

}  // namespace bfn
