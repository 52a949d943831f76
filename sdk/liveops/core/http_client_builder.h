#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/core/http/http_connection.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/live_ops_config.h"

namespace bfn::liveops {

// The connection every live-ops request goes through: the core's engine
// connection to the host's environment's server, with no key, token or
// extra headers. Without a server address (the desktop build ships none)
// the connection answers every request with status 0 and sends nothing, so
// the handlers back off as from an unreachable server.
class HttpClientBuilder {
public:
    // A launch argument naming the server for this run, in place of the
    // config's (the game's checks point it at a server of their own).
    static constexpr const char* ServerArgumentName = "liveops-server";

    HttpClientBuilder(LiveOpsEnvironment environment, std::shared_ptr<LiveOpsConfig> config,
                      std::shared_ptr<ILoggerFactory> loggerFactory);

    std::shared_ptr<IHttpConnection> CreateHttpConnection();
    std::optional<std::string> GetBaseUrl() const;

private:
    LiveOpsEnvironment _environment;
    std::shared_ptr<LiveOpsConfig> _config;
    std::shared_ptr<ILoggerFactory> _loggerFactory;
};

}  // namespace bfn::liveops
