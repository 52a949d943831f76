#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/math/decimal.h"
#include "engine/tasks/task.h"

namespace bfn {

class AdsConfig;
class IAnalytics;

// Remote configuration as the ads module sees it.
class IRemoteConfigProxy {
public:
    virtual ~IRemoteConfigProxy() = default;
    // Updated: after every applied update of remote configuration.
    virtual engine::NewSubscription AddUpdatedHandler(std::function<void()> handler) = 0;
    virtual void RemoveUpdatedHandler(engine::EventToken token) = 0;
    // Completes once the first fetched configuration has been applied.
    virtual engine::Task<> FetchingTask() = 0;
    // The record under "ad_remote_config"; none when there is none.
    virtual std::shared_ptr<bfn::AdsConfig> AdsConfig() = 0;
};

// The advertising id as the ads module sees it.
class IIDFAProxy {
public:
    virtual ~IIDFAProxy() = default;
    // Updated: the advertising id changed (the new id is not passed on).
    virtual engine::NewSubscription AddUpdatedHandler(std::function<void()> handler) = 0;
    virtual void RemoveUpdatedHandler(engine::EventToken token) = 0;
    virtual engine::Task<std::string> Get() = 0;
    // "NotDetermined", "Restricted", "Denied" or "Authorized".
    virtual std::string Status() = 0;
    virtual engine::Task<> RequestAuthorization() = 0;
};

// The ads module's only view of the host's services.
class IProxy {
public:
    using SessionStartedHandler = std::function<void()>;
    using ApplicationPausedHandler = std::function<void(bool pause, float duration)>;

    virtual ~IProxy() = default;

    virtual engine::NewSubscription AddSessionStartedHandler(SessionStartedHandler handler) = 0;
    virtual void RemoveSessionStartedHandler(engine::EventToken token) = 0;
    // On every pause and resume of the app.
    virtual engine::NewSubscription AddApplicationPausedHandler(ApplicationPausedHandler handler) = 0;
    virtual void RemoveApplicationPausedHandler(engine::EventToken token) = 0;
    virtual bool FirstStartup() = 0;
    virtual std::optional<std::string> AppId() = 0;
    virtual std::optional<std::string> GameServerExternalId() = 0;
    // Seconds the app spent paused in this run, the running pause included.
    virtual float TotalPauseTime() = 0;
    virtual bool DebugMode() = 0;
    virtual bool ProductionServerEnvironment() = 0;
    virtual std::shared_ptr<IRemoteConfigProxy> RemoteConfig() = 0;
    virtual std::shared_ptr<IAnalytics> Analytics() = 0;
    virtual std::shared_ptr<IIDFAProxy> IDFA() = 0;
    // Lifetime play time in seconds, with or without time in the background.
    virtual float LifetimeSessionLength(bool includeBackgroundTime) = 0;
    virtual void SetCrashMetadata(const std::string& key, const std::string& value) = 0;
    virtual void TrackAdRevenue(const engine::Decimal& revenue, const std::string& currencyCode,
                                const std::string& mediation, const std::string& networkName,
                                const std::string& adUnitId, const std::string& adType) = 0;
    // The local path of the URL's file; none when it cannot be had.
    virtual engine::Task<std::optional<std::string>> DownloadFile(const std::string& url) = 0;
};

}  // namespace bfn
