/*
 * Declares the session object behind IGameServer together with the state its coroutines share. An
 * instance comes from Create, which takes its collaborators in one call, and Subscribe takes the
 * three sources of events that can bring a reconnect. The completion sources, the time of the last
 * connection and the explicit-connection flag are plain fields with no lock, so the main-thread
 * rule is what keeps them consistent between one co_await and the next. Game code reaches the
 * object through Connect, while the retry and reconnect steps stay private.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/subscription.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/text/date_time.h"
#include "host_bridge/game_server/game_server_interface.h"
#include "host_bridge/game_server/messages/game_server_request_builder.h"
#include "host_bridge/game_server/messages/game_server_responses.h"
#include "sdk/analytics/attribution/attribution_manager.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/device/startup_time_provider.h"
#include "sdk/core/http/http_connection.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "sdk/core/logging/logger.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace lexiburst {

class GameServer;

// A free function, so a caller can log under the session's logger before a GameServer exists; the
// composer does this while it creates the connection.
std::shared_ptr<bfn::ILogger<>> GetGameServerLogger(bfn::ILoggerFactory& loggerFactory);

// Registers the install on the first run, initialises a session on every
// start and hands the answer's settings to remote configuration. It retries
// without limit, joins a loop already running and reconnects on resume,
// focus, attribution and advertising-id changes once a connection has been
// asked for. Main thread only. Without a connection (no server configured)
// Connect completes at once and nothing is sent.
class GameServer final : public IGameServer, public std::enable_shared_from_this<GameServer> {
public:
    using TimeSpan = engine::DateTime::Ticks;

    // `connection` may be null, which is how the composer reports that there is no usable server.
    // The clock, the logger factory and the lifecycle events come in by reference, so ownership of
    // them stays with the caller.
    static std::shared_ptr<GameServer> Create(std::shared_ptr<IGameServerRequestBuilder> requestBuilder,
                                              std::shared_ptr<bfn::IHttpConnection> connection,
                                              std::shared_ptr<bfn::IRemoteConfigProvider> remoteConfigProvider,
                                              std::shared_ptr<bfn::IAppInfoProvider> appInfoProvider,
                                              std::shared_ptr<bfn::IAnalytics> analytics,
                                              bfn::IDateTimeProvider& dateTimeProvider,
                                              std::shared_ptr<bfn::IStartupTimeProvider> startupTimeProvider,
                                              bfn::ILoggerFactory& loggerFactory, bfn::ILifecycleEvents& lifecycleEvents,
                                              std::shared_ptr<bfn::IAttributionManager> attributionManager,
                                              std::shared_ptr<bfn::IAdvertisingIdManager> advertisingIdManager);

    engine::Task<> Connect() override;
    // Not part of IGameServer: code that holds the session through the interface can call Connect
    // but not this.
    engine::Task<> Reconnect();

    TimeSpan MaxReconnectionCooldown() const { return _maxReconnectionCooldown; }
    // Stored as given, with no range check; HasReconnectionCooldownPassed is the matching query.
    void SetMaxReconnectionCooldown(TimeSpan value) { _maxReconnectionCooldown = value; }
    bool HasReconnectionCooldownPassed() const;

private:
    // Private, so an instance cannot be put on the stack or built by std::make_shared.
    // shared_from_this needs a shared_ptr that already owns the object, and Create hands out
    // exactly that.
    GameServer() = default;
    // Kept apart from the constructor, where shared_from_this would still throw because no
    // shared_ptr owns the object yet. The two managers arrive as raw pointers and no field here
    // keeps them.
    void Subscribe(bfn::ILifecycleEvents& lifecycleEvents, bfn::IAttributionManager* attributionManager,
                   bfn::IAdvertisingIdManager* advertisingIdManager);

    // Static with `self` by value: a coroutine copies such a parameter into its frame, so the
    // GameServer stays alive across each co_await even if its last outside holder lets go. The
    // same holds for ReconnectCore and Attempt.
    static engine::Task<> ConnectLoop(std::shared_ptr<GameServer> self);
    static engine::Task<> ReconnectCore(std::shared_ptr<GameServer> self);
    static engine::Task<bool> Attempt(std::shared_ptr<GameServer> self, int attempt);
    engine::Task<bool> WaitIfPending(const std::shared_ptr<engine::TaskCompletionSource<>>& source);
    // `data` and `error` are pointers, so either can be absent. The attempt number travels as an
    // argument, as in Attempt and LogFailure, because no field stores it.
    bool HandleResponse(int attempt, std::int32_t statusCode, const std::string& content, const InitResponse* data,
                        const ErrorResponse* error);
    void LogFailure(int attempt, std::int32_t statusCode, const std::string& response);
    void LogInfo(const std::string& line) const;

    std::shared_ptr<IGameServerRequestBuilder> _requestBuilder;
    // Null when no server is usable, so it has to be tested before a request is sent.
    std::shared_ptr<bfn::IHttpConnection> _connection;
    std::shared_ptr<bfn::IRemoteConfigProvider> _remoteConfigProvider;
    std::shared_ptr<bfn::IAppInfoProvider> _appInfoProvider;
    std::shared_ptr<bfn::IAnalytics> _analytics;
    // Borrowed: the provider must outlive this object.
    bfn::IDateTimeProvider* _dateTimeProvider = nullptr;
    std::shared_ptr<bfn::IStartupTimeProvider> _startupTimeProvider;
    std::shared_ptr<bfn::ILogger<>> _logger;
    // This source and the two after it start null, before any attempt, connection or reconnect has
    // begun.
    std::shared_ptr<engine::TaskCompletionSource<>> _attemptCompletion;
    std::shared_ptr<engine::TaskCompletionSource<>> _connectionCompletion;
    std::shared_ptr<engine::TaskCompletionSource<>> _reconnectCompletion;
    // Starts at the smallest date, so before the first connection no realistic current time lies
    // within 120 seconds of it.
    engine::DateTime _lastConnectionTime = engine::DateTime::MinValue();
    TimeSpan _maxReconnectionCooldown = std::chrono::seconds(120);
    bool _isConnectionExplicitlyInitiated = false;
    // Declared last and therefore destroyed first: the subscriptions end while the fields above,
    // which handlers may use, still exist.
    engine::SubscriptionSet _subscriptions;
};

}  // namespace lexiburst
