/*
 * Adapts the host's services to the interfaces the ads module uses. The remote configuration and
 * advertising id proxies relay their provider's change event through an event of their own, and
 * HostProxy does the same for session starts and pauses. HostProxy also keeps the pause total that
 * DateTimeWithPause subtracts: finished pauses are summed, and a running one is added on reading.
 * The remote configuration and advertising id providers are required, while a missing optional
 * service gives a neutral answer.
 */
#include "sdk/ads/core/host_proxy.h"

#include <stdexcept>
#include <utility>

#include "sdk/core/remote_config/remote_config_registry.h"

namespace bfn {

HostRemoteConfigProxy::HostRemoteConfigProxy(std::shared_ptr<IRemoteConfigProvider> provider)
    : remoteConfig(std::move(provider)) {
    // Tests the member, because the parameter was emptied by the move above.
    if (!remoteConfig) throw std::invalid_argument("Value cannot be null. (Parameter 'remoteConfig')");
    RemoteConfigRegistry::Register<bfn::AdsConfig>(bfn::AdsConfig::Key, false);
    // The handler captures this, so the proxy must stay at its address while subscribed. Listeners
    // hang on the proxy's own event and never touch the provider.
    configUpdated = remoteConfig->AddConfigUpdatedHandler([this] { updated.Raise(); });
    adsConfigDataSource = std::make_unique<RemoteConfigDataSource<bfn::AdsConfig>>(remoteConfig);
}

engine::NewSubscription HostRemoteConfigProxy::AddUpdatedHandler(std::function<void()> handler) {
    return updated.Add(std::move(handler));
}
void HostRemoteConfigProxy::RemoveUpdatedHandler(engine::EventToken token) { updated.Remove(token); }
engine::Task<> HostRemoteConfigProxy::FetchingTask() { return remoteConfig->FetchedConfigAppliedTask(); }
// Loads anew on each call and may return null, which AdsConfigManager::UpdateConfig replaces with
// a default record.
std::shared_ptr<bfn::AdsConfig> HostRemoteConfigProxy::AdsConfig() { return adsConfigDataSource->Load().Result; }

HostIDFAProxy::HostIDFAProxy(std::shared_ptr<IAdvertisingIdManager> manager) : advertisingIdManager(std::move(manager)) {
    if (!advertisingIdManager) throw std::invalid_argument("Value cannot be null. (Parameter 'advertisingIdManager')");
    // The new id is not passed on; listeners learn only that it changed and ask Get for the value.
    advertisingIdChanged =
        advertisingIdManager->AddAdvertisingIdChangedHandler([this](const std::string&) { updated.Raise(); });
}

engine::NewSubscription HostIDFAProxy::AddUpdatedHandler(std::function<void()> handler) {
    return updated.Add(std::move(handler));
}
void HostIDFAProxy::RemoveUpdatedHandler(engine::EventToken token) { updated.Remove(token); }

engine::Task<std::string> HostIDFAProxy::Get() {
    return advertisingIdManager->FetchAdvertisingId(FetchTimeoutInMilliseconds, true);
}

std::string HostIDFAProxy::Status() { return ToString(advertisingIdManager->Status()); }

engine::Task<> HostIDFAProxy::RequestAuthorization() {
    // The manager lives for the run; the proxy keeps it alive meanwhile.
    std::shared_ptr<IAdvertisingIdManager> manager = advertisingIdManager;
    // The coroutine may outlive this proxy, so after the wait begins it relies on the local
    // pointer and not on a member.
    co_await manager->Authorize();
}

HostProxy::HostProxy(std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider,
                     std::shared_ptr<IAppInfoProvider> appInfo, ILifecycleEvents& lifecycleEvents,
                     std::shared_ptr<IAdvertisingIdManager> advertisingIdManager, std::shared_ptr<ICrashlytics> crash,
                     std::shared_ptr<ISessionInfoProvider> sessionInfo, std::shared_ptr<IFileDownloader> downloader,
                     std::shared_ptr<IAnalytics> analyticsService, IDateTimeProvider& dateTime)
    : appInfoProvider(std::move(appInfo)),
      sessionInfoProvider(std::move(sessionInfo)),
      crashlytics(std::move(crash)),
      fileDownloader(std::move(downloader)),
      analytics(std::move(analyticsService)),
      dateTimeProvider(dateTime) {
    // Both constructors throw on a null provider, so a HostProxy cannot be built without these
    // two.
    remoteConfig = std::make_shared<HostRemoteConfigProxy>(std::move(remoteConfigProvider));
    idfa = std::make_shared<HostIDFAProxy>(std::move(advertisingIdManager));
    // Without a session provider, sessionStarted is simply never raised; handlers can still be
    // added.
    if (sessionInfoProvider)
        sessionStartedSubscription = sessionInfoProvider->AddSessionStartedHandler([this] { sessionStarted.Raise(); });
    applicationPauseSubscription = lifecycleEvents.AddApplicationPauseHandler([this](bool pause) { OnApplicationPause(pause); });
}

engine::NewSubscription HostProxy::AddSessionStartedHandler(SessionStartedHandler handler) {
    return sessionStarted.Add(std::move(handler));
}
void HostProxy::RemoveSessionStartedHandler(engine::EventToken token) { sessionStarted.Remove(token); }
engine::NewSubscription HostProxy::AddApplicationPausedHandler(ApplicationPausedHandler handler) {
    return applicationPaused.Add(std::move(handler));
}
void HostProxy::RemoveApplicationPausedHandler(engine::EventToken token) { applicationPaused.Remove(token); }

bool HostProxy::FirstStartup() { return appInfoProvider && appInfoProvider->FirstStartup(); }
std::optional<std::string> HostProxy::AppId() { return appInfoProvider ? appInfoProvider->AppId() : std::nullopt; }
std::optional<std::string> HostProxy::GameServerExternalId() {
    return appInfoProvider ? appInfoProvider->ExternalId() : std::nullopt;
}
bool HostProxy::DebugMode() { return appInfoProvider && appInfoProvider->IsDebugMode(); }
bool HostProxy::ProductionServerEnvironment() {
    // A missing provider counts as production, whereas DebugMode and FirstStartup answer false in
    // that case.
    return !appInfoProvider || appInfoProvider->Environment() == Environment::Production;
}

double HostProxy::SecondsOfRunningPause() const {
    // No start time means that no pause is running.
    if (!pauseDateTime) return 0.0;
    const auto span = dateTimeProvider.UtcNow() - *pauseDateTime;
    return static_cast<double>(span.count()) / engine::DateTime::TicksPerSecond;
}

// Includes the pause still in progress: 12 seconds from finished pauses and 3 seconds into a
// running one give 15. The total thus grows during a pause and does not jump at resume.
float HostProxy::TotalPauseTime() { return totalPauseTime + static_cast<float>(SecondsOfRunningPause()); }

float HostProxy::LifetimeSessionLength(bool includeBackgroundTime) {
    if (!sessionInfoProvider) return 0.0f;
    auto ticks = sessionInfoProvider->LifetimeSessionDuration();
    // The session duration includes the breaks, so foreground time is what remains after taking
    // them off.
    if (!includeBackgroundTime) ticks -= sessionInfoProvider->LifetimeSessionBreakDuration();
    return static_cast<float>(static_cast<double>(ticks.count()) / engine::DateTime::TicksPerSecond);
}

void HostProxy::SetCrashMetadata(const std::string& key, const std::string& value) {
    if (crashlytics) crashlytics->SetMetadata(key, value);
}

void HostProxy::TrackAdRevenue(const engine::Decimal& /*revenue*/, const std::string& /*currencyCode*/,
                               const std::string& /*mediation*/, const std::string& /*networkName*/,
                               const std::string& /*adUnitId*/, const std::string& /*adType*/) {}

engine::Task<std::optional<std::string>> HostProxy::DownloadFile(const std::string& url) {
    // Gives a task that already holds "no file", so callers can await the result the same way with
    // or without a downloader.
    if (!fileDownloader) return engine::Task<std::optional<std::string>>::FromResult(std::nullopt);
    return fileDownloader->Download(url);
}

void HostProxy::OnApplicationPause(bool pause) {
    // Measured before the handlers run and before the start time is cleared, so the time handlers
    // take on resume is not counted as pause.
    const double running = SecondsOfRunningPause();
    // Raised before the state below changes: on resume, a handler that reads TotalPauseTime still
    // gets the ending pause as a running one, so its seconds are neither missing nor counted
    // twice.
    applicationPaused.Raise(pause, 0.0f);
    if (pause) {
        // A second report without a resume keeps the first start, so no
        // paused second goes uncounted.
        if (!pauseDateTime) pauseDateTime = dateTimeProvider.UtcNow();
    } else {
        pauseDateTime.reset();
        // Pause reports at seconds 10 and 15 and a resume at 30 add 20, counted from the first
        // report. A resume without a pause adds 0.
        totalPauseTime += static_cast<float>(running);
    }
}

}  // namespace bfn
