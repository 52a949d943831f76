/*
 * Connects to the game server, retries until an answer settles the matter, and passes the result
 * on to the app information and remote configuration. Connect runs one retry loop that later
 * callers join; Reconnect lets the request under way finish and then goes through Connect, so that
 * changed data gets sent. Attempt makes one request, and HandleResponse decides whether the loop
 * ends. Three completion sources, for the loop, the attempt and the reconnect, tell callers what
 * is running, and the time of the last success holds back reconnects on resume and focus.
 */
#include "host_bridge/game_server/game_server.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/tasks/task_scheduler.h"
#include "host_bridge/game_server/game_server_constants.h"
#include "sdk/core/http/http_connection_extensions.h"
#include "sdk/core/http/http_status_code.h"
#include "sdk/core/logging/log_level.h"

namespace lexiburst {

namespace {

// The wait grows by this step with each failed attempt, up to the reconnection cooldown.
constexpr int BackoffStepMs = 10'000;

// The text remote configuration receives: the settings as JSON, or none when
// the answer had none.
std::optional<std::string> SettingsText(const engine::Json& settings) {
    if (settings.is_null() || settings.is_discarded()) return std::nullopt;
    return settings.dump();
}

}  // namespace

std::shared_ptr<bfn::ILogger<>> GetGameServerLogger(bfn::ILoggerFactory& loggerFactory) {
    return loggerFactory.GetLogger<GameServer>(bfn::LogTags{bfn::LoggingConstants::SdkTag, GameServerConstants::LogTag});
}

std::shared_ptr<GameServer> GameServer::Create(std::shared_ptr<IGameServerRequestBuilder> requestBuilder,
                                               std::shared_ptr<bfn::IHttpConnection> connection,
                                               std::shared_ptr<bfn::IRemoteConfigProvider> remoteConfigProvider,
                                               std::shared_ptr<bfn::IAppInfoProvider> appInfoProvider,
                                               std::shared_ptr<bfn::IAnalytics> analytics,
                                               bfn::IDateTimeProvider& dateTimeProvider,
                                               std::shared_ptr<bfn::IStartupTimeProvider> startupTimeProvider,
                                               bfn::ILoggerFactory& loggerFactory, bfn::ILifecycleEvents& lifecycleEvents,
                                               std::shared_ptr<bfn::IAttributionManager> attributionManager,
                                               std::shared_ptr<bfn::IAdvertisingIdManager> advertisingIdManager) {
    std::shared_ptr<GameServer> server(new GameServer());
    server->_requestBuilder = std::move(requestBuilder);
    server->_connection = std::move(connection);
    server->_remoteConfigProvider = std::move(remoteConfigProvider);
    server->_appInfoProvider = std::move(appInfoProvider);
    server->_analytics = std::move(analytics);
    // Kept as a plain pointer, so the date and time provider has to outlive the server.
    server->_dateTimeProvider = &dateTimeProvider;
    server->_startupTimeProvider = std::move(startupTimeProvider);
    server->_logger = GetGameServerLogger(loggerFactory);
    // Comes last because weak_from_this needs a shared_ptr that already owns the server, and
    // because the handlers use the members set above.
    server->Subscribe(lifecycleEvents, attributionManager.get(), advertisingIdManager.get());
    return server;
}

void GameServer::Subscribe(bfn::ILifecycleEvents& lifecycleEvents, bfn::IAttributionManager* attributionManager,
                           bfn::IAdvertisingIdManager* advertisingIdManager) {
    // The handlers hold the server weakly: a subscription does not keep it alive, and a handler
    // that fires after its release finds null and does nothing.
    const std::weak_ptr<GameServer> weak = weak_from_this();
    // Resume and focus reconnect only once a connection was asked for and the
    // last success is old enough; changes of the data the request carries
    // always do, joining what runs.
    _subscriptions += lifecycleEvents.AddApplicationPauseHandler([weak](bool paused) {
        const auto self = weak.lock();
        if (paused || !self || !self->_isConnectionExplicitlyInitiated || !self->HasReconnectionCooldownPassed()) return;
        self->LogInfo("Application resumed. Reconnecting.");
        self->Connect().Forget();
    });
    // Focus can come back right after a resume. The second Connect then joins the first while that
    // still runs, and after a success the cooldown check stands in its way.
    _subscriptions += lifecycleEvents.AddApplicationFocusHandler([weak](bool hasFocus) {
        const auto self = weak.lock();
        if (!hasFocus || !self || !self->_isConnectionExplicitlyInitiated || !self->HasReconnectionCooldownPassed()) return;
        self->LogInfo("Application focused. Reconnecting.");
        self->Connect().Forget();
    });
    if (attributionManager) {
        _subscriptions += attributionManager->AddAttributionChangedHandler([weak](const auto&) {
            const auto self = weak.lock();
            if (!self || !self->_isConnectionExplicitlyInitiated) return;
            self->LogInfo("Attribution changed. Reconnecting.");
            // Connect alone could join an attempt whose request was built before the change;
            // Reconnect waits that attempt out first. The cooldown is not checked here.
            self->Reconnect().Forget();
        });
    }
    if (advertisingIdManager) {
        _subscriptions += advertisingIdManager->AddAdvertisingIdChangedHandler([weak](const std::string&) {
            const auto self = weak.lock();
            if (!self || !self->_isConnectionExplicitlyInitiated) return;
            self->LogInfo("Advertising ID changed. Reconnecting.");
            self->Reconnect().Forget();
        });
    }
}

// Measured from the last success: failed attempts leave the time alone, so they do not hold back a
// resume or focus. The same cooldown also caps the wait between attempts in ConnectLoop.
bool GameServer::HasReconnectionCooldownPassed() const {
    return _dateTimeProvider->UtcNow() - _lastConnectionTime >= _maxReconnectionCooldown;
}

void GameServer::LogInfo(const std::string& line) const {
    if (const bfn::ILogHandler* info = _logger->Info()) info->Log(line);
}

// Returns true after waiting for work that someone else started, and false at once when there is
// no source or its task is already complete.
engine::Task<bool> GameServer::WaitIfPending(const std::shared_ptr<engine::TaskCompletionSource<>>& source) {
    if (!source) co_return false;
    // The source refers to a member that may be replaced during the wait, so the task is taken out
    // first and the source is not touched after the await.
    engine::Task<> task = source->GetTask();
    if (task.IsCompleted()) co_return false;
    LogInfo("Connection already in progress. Join the existing connection attempt");
    co_await task;
    co_return true;
}

// Raises the flag that lets the handlers reconnect from now on. The coroutine gets its own
// shared_ptr, which keeps the server alive for as long as the loop retries.
engine::Task<> GameServer::Connect() {
    _isConnectionExplicitlyInitiated = true;
    return ConnectLoop(shared_from_this());
}

engine::Task<> GameServer::ConnectLoop(std::shared_ptr<GameServer> self) {
    // A caller that joined a running loop is done when that loop ends and starts none of its own.
    if (co_await self->WaitIfPending(self->_connectionCompletion)) co_return;
    const auto connection = std::make_shared<engine::TaskCompletionSource<>>();
    self->_connectionCompletion = connection;
    if (!self->_connection) {
        // Nothing to connect to: the composer has said why.
        connection->SetResult();
        co_return;
    }
    int attempt = 0;
    for (;;) {
        ++attempt;
        // Each attempt has a completion apart from the loop's, so Reconnect can wait for the
        // request under way without waiting for the whole series of retries.
        const auto attemptCompletion = std::make_shared<engine::TaskCompletionSource<>>();
        self->_attemptCompletion = attemptCompletion;
        bool succeeded = false;
        try {
            succeeded = co_await Attempt(self, attempt);
        } catch (const std::exception& e) {
            // A fault after the answer (storing it, the event) still ends
            // only this attempt, so no caller waits on a dead loop.
            self->LogFailure(attempt, 0, e.what());
        }
        if (succeeded) {
            // Stored before the completions are set, so code they resume already sees the new
            // time.
            self->_lastConnectionTime = self->_dateTimeProvider->UtcNow();
            // The loop is marked complete before the attempt. A Reconnect waiting on the attempt
            // then finds no loop pending and starts a new one; in the other order it could join
            // this ending loop and send no new request.
            connection->SetResult();
            attemptCompletion->SetResult();
            co_return;
        }
        // Only the attempt is complete here. A waiting Reconnect goes on to Connect, joins this
        // loop, and its changed data can go out with the next attempt after the wait.
        attemptCompletion->SetResult();
        const auto cooldownMs = std::chrono::duration_cast<std::chrono::milliseconds>(self->_maxReconnectionCooldown).count();
        // With a cooldown of 25000 ms, attempts 1, 2 and 3 are followed by waits of 10000, 20000
        // and 25000 ms. The product is taken in 64 bits, so a long series of attempts cannot
        // overflow it.
        const std::int64_t waitMs = std::min<std::int64_t>(static_cast<std::int64_t>(BackoffStepMs) * attempt, cooldownMs);
        co_await engine::ScaledDelay(static_cast<int>(std::max<std::int64_t>(waitMs, 0)));
    }
}

engine::Task<> GameServer::Reconnect() {
    _isConnectionExplicitlyInitiated = true;
    return ReconnectCore(shared_from_this());
}

engine::Task<> GameServer::ReconnectCore(std::shared_ptr<GameServer> self) {
    // Several changes that arrive during one attempt share a single reconnect.
    if (co_await self->WaitIfPending(self->_reconnectCompletion)) co_return;
    const auto reconnect = std::make_shared<engine::TaskCompletionSource<>>();
    self->_reconnectCompletion = reconnect;
    // The result is ignored, since either way no attempt is running any more.
    co_await self->WaitIfPending(self->_attemptCompletion);
    // Cleared before connecting, so a change that arrives while the new request is out starts its
    // own reconnect instead of joining one that may carry old data. Callers that joined earlier
    // still wait on their task, which completes after Connect.
    self->_reconnectCompletion = nullptr;
    co_await self->Connect();
    reconnect->SetResult();
}

// Makes one request and returns true when the loop should stop. Exceptions from building or
// sending it become status 0 without data; those from the steps after it reach ConnectLoop, which
// counts the attempt as failed.
engine::Task<bool> GameServer::Attempt(std::shared_ptr<GameServer> self, int attempt) {
    const std::int64_t timeFromStartup = self->_startupTimeProvider ? self->_startupTimeProvider->GetTimeSinceManualStartupMs() : 0;
    const engine::DateTime requestStart = self->_dateTimeProvider->UtcNow();
    const std::optional<std::string> token = self->_appInfoProvider->GameServerToken();
    // A missing and an empty token both lead to the install call, whose answer brings the token
    // for later init calls.
    const bool install = !token || token->empty();

    std::int32_t statusCode = 0;
    std::string content;
    std::shared_ptr<InstallResponse> installData;
    std::shared_ptr<InitResponse> initData;
    std::shared_ptr<ErrorResponse> errorData;
    // A request that cannot be built or sent (no network, a refused port, a
    // failing plug-in) ends this attempt only: it counts as no response and
    // the loop retries.
    try {
        if (install) {
            InstallRequest request = co_await self->_requestBuilder->CreateInstallRequest();
            auto response = co_await bfn::HttpConnectionExtensions::Post<InstallRequest, InstallResponse, ErrorResponse>(
                *self->_connection, IGameServerRequestBuilder::InstallInitUri, std::move(request));
            statusCode = response.StatusCode();
            content = response.Content();
            // Data is taken from a successful answer only, while the error data below is kept
            // whatever the status, because HandleResponse needs it to tell the refusals apart.
            if (response.IsSuccessful()) installData = response.Data();
            errorData = response.ErrorData();
        } else {
            InitRequest request = co_await self->_requestBuilder->CreateInitRequest();
            auto response = co_await bfn::HttpConnectionExtensions::Post<InitRequest, InitResponse, ErrorResponse>(
                *self->_connection, IGameServerRequestBuilder::InitUri, std::move(request));
            statusCode = response.StatusCode();
            content = response.Content();
            if (response.IsSuccessful()) initData = response.Data();
            errorData = response.ErrorData();
        }
    } catch (const std::exception& e) {
        // Whatever was read before the exception is dropped, so a response that failed halfway
        // cannot pass for a success.
        statusCode = 0;
        content = e.what();
        installData = nullptr;
        initData = nullptr;
        errorData = nullptr;
    } catch (...) {
        statusCode = 0;
        content = "unknown error";
        installData = nullptr;
        initData = nullptr;
        errorData = nullptr;
    }

    const double elapsedMs =
        std::chrono::duration<double, std::milli>(self->_dateTimeProvider->UtcNow() - requestStart).count();
    const std::int64_t errorCode = errorData ? errorData->ErrorCode : 0;
    // Failed attempts are reported too; a request that threw goes out with status 0 and error code
    // 0.
    if (self->_analytics) {
        if (install)
            self->_analytics->SendHostInstallInitCallCompletedEvent(elapsedMs, statusCode, attempt, timeFromStartup, errorCode);
        else
            self->_analytics->SendHostInitCallCompletedEvent(elapsedMs, statusCode, attempt, timeFromStartup, errorCode);
    }
    // Install data exists only after a successful install answer, so a failed one leaves the
    // stored token alone.
    if (install && installData) self->_appInfoProvider->SetGameServerToken(installData->Token);
    // The install answer is read through its base class, so both calls share one handler. A null
    // pointer stays null in the cast and is treated as no data.
    const InitResponse* data = install ? static_cast<const InitResponse*>(installData.get()) : initData.get();
    co_return self->HandleResponse(attempt, statusCode, content, data, errorData.get());
}

// True ends the retry loop and sets the time of the last success; false makes the loop wait and
// try again.
bool GameServer::HandleResponse(int attempt, std::int32_t statusCode, const std::string& content, const InitResponse* data,
                                const ErrorResponse* error) {
    if (data && bfn::HttpStatusCodeExtensions::IsSuccess(statusCode)) {
        _appInfoProvider->SetUpdateRequest(data->UpdateRequest);
        _appInfoProvider->SetAccountInfo(data->Account);
        // Called even when the answer has no settings; remote configuration then receives no text.
        _remoteConfigProvider->HandleFetchedConfig(SettingsText(data->Settings));
        return true;
    }
    if (statusCode == 422 && error) {
        // With the token cleared, the next attempt takes the install path and asks for a new one,
        // instead of repeating an init call with the refused token.
        if (error->ErrorCode == GameServerErrorCodes::TokenIsEmpty || error->ErrorCode == GameServerErrorCodes::InvalidToken) {
            _appInfoProvider->SetGameServerToken(std::nullopt);
        } else if (error->ErrorCode == GameServerErrorCodes::UserBanned) {
            LogInfo("Failed to connect to Game Server. User is banned.");
            // A ban counts as settled: the loop stops retrying and its waiting callers are
            // released, although no account data or settings were applied.
            return true;
        }
    }
    LogFailure(attempt, statusCode, content);
    return false;
}

void GameServer::LogFailure(int attempt, std::int32_t statusCode, const std::string& response) {
    const std::string line = "Failed to connect to Game Server. Attempt: " + std::to_string(attempt) +
                             " Status code: " + bfn::HttpStatusCodeExtensions::ToStatusName(statusCode) +
                             ", Response: " + response;
    // A 422 answer is written at error level; other failures, including status 0 for a request
    // that got no response, go to the info level.
    const bfn::ILogHandler* handler = statusCode == 422 ? _logger->Error() : _logger->Info();
    if (handler) handler->Log(line);
}

}  // namespace lexiburst
