/*
 * Chooses the connection for live-ops requests: the server named at launch comes first, then the
 * config's address for the environment, and failing both a connection that answers without
 * sending. The caller gets a connection object in each case and sees a missing server only as a
 * failed answer.
 */
#include "sdk/liveops/core/http_client_builder.h"

#include <utility>

#include "sdk/core/http/engine_http_connection.h"
#include "sdk/core/platform/command_line.h"
#include "sdk/liveops/core/live_ops_logging.h"

namespace bfn::liveops {

namespace {

const char* EnvironmentName(LiveOpsEnvironment environment) {
    switch (environment) {
        case LiveOpsEnvironment::Production: return "Production";
        case LiveOpsEnvironment::Staging: return "Staging";
        case LiveOpsEnvironment::Development: return "Development";
    }
    return "Unknown";
}

class OfflineConnection final : public IHttpConnection {
public:
    // The task is already complete when returned, so awaiting it does not wait; the arguments and
    // the cancellation token are ignored, and the body is empty.
    engine::Task<HttpResponse<>> Send(std::string, std::optional<std::string>, HttpMethod,
                                      engine::CancellationToken) override {
        return engine::Task<HttpResponse<>>::FromResult(HttpResponse<>(0, std::string()));
    }
};

}  // namespace

HttpClientBuilder::HttpClientBuilder(LiveOpsEnvironment environment, std::shared_ptr<LiveOpsConfig> config,
                                     std::shared_ptr<ILoggerFactory> loggerFactory)
    : _environment(environment), _config(std::move(config)), _loggerFactory(std::move(loggerFactory)) {}

// Looks at the config only. When a launch argument names the server, this still gives the config's
// address, not the one in use.
std::optional<std::string> HttpClientBuilder::GetBaseUrl() const {
    if (!_config) return std::nullopt;
    return _config->UrlForEnvironment(static_cast<int>(_environment));
}

std::shared_ptr<IHttpConnection> HttpClientBuilder::CreateHttpConnection() {
    const auto liveOpsLogger = LiveOpsLoggerFactoryExtensions::GetLiveOpsLogger(*_loggerFactory);
    // An argument that is present but empty counts as not given and falls through to the config.
    if (const auto server = CommandLine::Find(ServerArgumentName); server && !server->empty()) {
        if (const ILogHandler* info = liveOpsLogger->Info())
            info->Log("Using --liveops-server override \"" + *server + "\"");
        return std::make_shared<EngineHttpConnection>(*server, _loggerFactory);
    }
    const std::optional<std::string> url = GetBaseUrl();
    // A missing config, a missing address and an empty address all end here.
    if (!url || url->empty()) {
        if (const ILogHandler* info = liveOpsLogger->Info())
            info->Log(std::string("No live-ops server URL for environment ") + EnvironmentName(_environment) +
                      "; live-ops requests stay offline.");
        return std::make_shared<OfflineConnection>();
    }
    return std::make_shared<EngineHttpConnection>(*url, _loggerFactory);
}

}  // namespace bfn::liveops
