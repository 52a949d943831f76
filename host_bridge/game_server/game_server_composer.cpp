/*
 * Builds the game-server session from the host's services and starts it. The constructor first
 * makes the identity providers and the request builder that uses them, then tries to open a
 * connection, and passes both to GameServer::Create. A missing or unusable server address becomes
 * a null connection instead of an exception, so the session object exists either way. Nothing is
 * sent from the constructor itself; Initialize makes the first Connect call and has to come after
 * it.
 */
#include "host_bridge/game_server/game_server_composer.h"

#include <exception>
#include <string>
#include <utility>

#include "host_bridge/game_server/game_server_constants.h"
#include "host_bridge/game_server/identity/app_set_data_provider.h"
#include "host_bridge/game_server/identity/cross_promotion_data_provider.h"
#include "host_bridge/game_server/messages/game_server_request_builder.h"
#include "sdk/core/app_info/app_data.h"
#include "sdk/core/http/engine_http_connection.h"
#include "sdk/core/serialization/json_serializer.h"

namespace lexiburst {

namespace {

// The connection, or none when the environment has no usable server
// address: a start without a server must not take bring-up down.
std::shared_ptr<bfn::IHttpConnection> CreateConnection(bfn::ILoggerFactory& loggerFactory,
                                                       const bfn::IAppInfoProvider& appInfoProvider,
                                                       const bfn::ILogger<>& logger) {
    // Used in the two log messages only; the address itself comes from GameRuntimeUri.
    const std::string environment = bfn::EnvironmentName(appInfoProvider.Environment());
    const std::optional<std::string> baseUri = appInfoProvider.GameRuntimeUri();
    if (!baseUri) {
        // A handler can be null, so it is tested first, and the message text is put together only
        // when there is one to take it. A missing address is logged as information, an unusable
        // one below as an error.
        if (const bfn::ILogHandler* info = logger.Info())
            info->Log("Game Server: no game server configured for the " + environment + " environment.");
        return nullptr;
    }
    // Covers the construction of the connection. A std::exception ends here as a log line and a
    // null result; anything of another type would pass through to the constructor's caller.
    try {
        // The factory outlives the host; the connection only borrows it.
        const std::shared_ptr<bfn::ILoggerFactory> borrowed(std::shared_ptr<void>{}, &loggerFactory);
        // `borrowed` has no owner behind it, so copies of it held by the connection never delete
        // the factory. The host version goes in as a header at construction, so callers need not
        // add it to each request.
        return std::make_shared<bfn::EngineHttpConnection>(
            *baseUri, borrowed, appInfoProvider.SignatureKey(), std::nullopt,
            bfn::HttpHeaders{{GameServerConstants::HostVersionHeader, GameServerConstants::HostVersion}});
    } catch (const std::exception& e) {
        if (const bfn::ILogHandler* error = logger.Error())
            error->Log("Game Server: the server address of the " + environment +
                       " environment cannot be used; nothing is sent: " + e.what());
        return nullptr;
    }
}

}  // namespace

GameServerComposer::GameServerComposer(bfn::ILoggerFactory& loggerFactory, bfn::IDateTimeProvider& dateTimeProvider,
                                       std::shared_ptr<bfn::IDeviceInfoProvider> deviceInfoProvider,
                                       std::shared_ptr<bfn::IAppInfoProvider> appInfoProvider,
                                       std::shared_ptr<bfn::IStartupTimeProvider> startupTimeProvider,
                                       std::shared_ptr<bfn::ISessionInfoProvider> sessionInfoProvider,
                                       std::shared_ptr<bfn::IAdvertisingIdManager> advertisingIdManager,
                                       std::shared_ptr<bfn::IRemoteConfigProvider> remoteConfigProvider,
                                       std::shared_ptr<bfn::IAnalytics> analytics, bfn::ILifecycleEvents& lifecycleEvents,
                                       std::shared_ptr<bfn::IAttributionManager> attributionManager) {
    const auto serializer = std::make_shared<const bfn::JsonSerializer>();
    const auto crossPromotionDataProvider = CrossPromotionDataProvider::Create(loggerFactory, serializer);
    const auto appSetIdProvider = AppSetDataProvider::Create();
    // The advertising-id manager, app info and attribution manager are copied because the session
    // needs them again below. The session and device info providers are moved, this being their
    // last use.
    const auto requestBuilder = std::make_shared<GameServerRequestBuilder>(
        advertisingIdManager, crossPromotionDataProvider, appSetIdProvider, std::move(sessionInfoProvider),
        std::move(deviceInfoProvider), appInfoProvider, attributionManager);
    const auto logger = GetGameServerLogger(loggerFactory);
    // Has to run before the next statement, which moves appInfoProvider away; dereferencing it
    // afterwards would be dereferencing null.
    auto connection = CreateConnection(loggerFactory, *appInfoProvider, *logger);
    // The namespace is spelled out because inside this class plain GameServer names the member
    // function, not the type.
    _gameServer = lexiburst::GameServer::Create(requestBuilder, std::move(connection), std::move(remoteConfigProvider),
                                                std::move(appInfoProvider), std::move(analytics), dateTimeProvider,
                                                std::move(startupTimeProvider), loggerFactory, lifecycleEvents,
                                                std::move(attributionManager), std::move(advertisingIdManager));
}

// Forget drops the task, so Initialize returns while the connection may still be retrying. Waiting
// here could hold up the host's start without limit.
void GameServerComposer::Initialize() { _gameServer->Connect().Forget(); }

}  // namespace lexiburst
