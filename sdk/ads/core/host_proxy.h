#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/text/date_time.h"
#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/ads/core/ads_config.h"
#include "sdk/ads/core/proxy.h"
#include "sdk/analytics/crash_reporting/crashlytics.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/analytics/pipeline/session_service.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/file_downloader/file_downloader_interface.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "sdk/core/remote_config/remote_config_data_source.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace bfn {

// The "ad_remote_config" record over the host's remote configuration.
// Making one registers the record (not required), so it must be made
// before remote configuration first reads its documents.
class HostRemoteConfigProxy final : public IRemoteConfigProxy {
public:
    // Throws std::invalid_argument without a provider.
    explicit HostRemoteConfigProxy(std::shared_ptr<IRemoteConfigProvider> remoteConfig);

    engine::NewSubscription AddUpdatedHandler(std::function<void()> handler) override;
    void RemoveUpdatedHandler(engine::EventToken token) override;
    engine::Task<> FetchingTask() override;
    std::shared_ptr<bfn::AdsConfig> AdsConfig() override;

private:
    std::shared_ptr<IRemoteConfigProvider> remoteConfig;
    engine::Event<> updated;
    std::unique_ptr<RemoteConfigDataSource<bfn::AdsConfig>> adsConfigDataSource;
    engine::Subscription configUpdated;
};

// The advertising id over the advertising-id manager.
class HostIDFAProxy final : public IIDFAProxy {
public:
    // How long Get waits for the platform.
    static constexpr int FetchTimeoutInMilliseconds = 10000;

    // Throws std::invalid_argument without a manager.
    explicit HostIDFAProxy(std::shared_ptr<IAdvertisingIdManager> advertisingIdManager);

    engine::NewSubscription AddUpdatedHandler(std::function<void()> handler) override;
    void RemoveUpdatedHandler(engine::EventToken token) override;
    engine::Task<std::string> Get() override;
    std::string Status() override;
    engine::Task<> RequestAuthorization() override;

private:
    std::shared_ptr<IAdvertisingIdManager> advertisingIdManager;
    engine::Event<> updated;
    engine::Subscription advertisingIdChanged;
};

// The host's services as the ads module sees them. Counts the seconds the
// app spends paused from its own construction on, by the date-time
// provider's clock.
class HostProxy final : public IProxy {
public:
    HostProxy(std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider, std::shared_ptr<IAppInfoProvider> appInfoProvider,
              ILifecycleEvents& lifecycleEvents, std::shared_ptr<IAdvertisingIdManager> advertisingIdManager,
              std::shared_ptr<ICrashlytics> crashlytics, std::shared_ptr<ISessionInfoProvider> sessionInfoProvider,
              std::shared_ptr<IFileDownloader> fileDownloader, std::shared_ptr<IAnalytics> analytics,
              IDateTimeProvider& dateTimeProvider);

    engine::NewSubscription AddSessionStartedHandler(SessionStartedHandler handler) override;
    void RemoveSessionStartedHandler(engine::EventToken token) override;
    // Listeners run before the pause clock moves; duration is always 0.
    engine::NewSubscription AddApplicationPausedHandler(ApplicationPausedHandler handler) override;
    void RemoveApplicationPausedHandler(engine::EventToken token) override;
    bool FirstStartup() override;
    std::optional<std::string> AppId() override;
    std::optional<std::string> GameServerExternalId() override;
    float TotalPauseTime() override;
    bool DebugMode() override;
    bool ProductionServerEnvironment() override;
    std::shared_ptr<IRemoteConfigProxy> RemoteConfig() override { return remoteConfig; }
    std::shared_ptr<IAnalytics> Analytics() override { return analytics; }
    std::shared_ptr<IIDFAProxy> IDFA() override { return idfa; }
    float LifetimeSessionLength(bool includeBackgroundTime) override;
    void SetCrashMetadata(const std::string& key, const std::string& value) override;
    // Does nothing: ad revenue reaches analytics through the ads events.
    void TrackAdRevenue(const engine::Decimal& revenue, const std::string& currencyCode, const std::string& mediation,
                        const std::string& networkName, const std::string& adUnitId, const std::string& adType) override;
    engine::Task<std::optional<std::string>> DownloadFile(const std::string& url) override;

    void OnApplicationPause(bool pause);

private:
    double SecondsOfRunningPause() const;

    std::shared_ptr<IAppInfoProvider> appInfoProvider;
    std::shared_ptr<ISessionInfoProvider> sessionInfoProvider;
    std::shared_ptr<ICrashlytics> crashlytics;
    std::shared_ptr<IFileDownloader> fileDownloader;
    std::shared_ptr<IAnalytics> analytics;
    IDateTimeProvider& dateTimeProvider;
    float totalPauseTime = 0.0f;
    std::optional<engine::DateTime> pauseDateTime;
    engine::Event<> sessionStarted;
    engine::Event<bool, float> applicationPaused;
    std::shared_ptr<HostRemoteConfigProxy> remoteConfig;
    std::shared_ptr<HostIDFAProxy> idfa;
    engine::Subscription sessionStartedSubscription;
    engine::Subscription applicationPauseSubscription;
};

}  // namespace bfn
