/*
 * Adapts the host's services to the interfaces telemetry works with. The ads, lifecycle and remote
 * configuration helpers subscribe to the host in their constructors and raise events of their own,
 * so telemetry's handlers are held by the helper and not by the host's service. HostTelemetryProxy
 * builds all the helpers in its constructor. A missing ad manager is replaced by a helper that
 * raises nothing, while a missing remote configuration provider makes the construction throw.
 */
#include "sdk/analytics/telemetry/host_telemetry_proxy.h"

#include <stdexcept>
#include <utility>

#include "sdk/analytics/telemetry/logger_helper.h"
#include "sdk/core/logging/log_level.h"

namespace bfn {

HostTelemetryAdsHelper::HostTelemetryAdsHelper(std::shared_ptr<IAdManager> adManager)
    : _adManager(std::move(adManager)) {
    // Tests the member, as the parameter has been moved from, and does so before the first use
    // below.
    if (!_adManager) throw std::invalid_argument("Value cannot be null. (Parameter 'adManager')");
    // The lambda captures this, so the subscription must not outlive the helper. The event
    // arguments are dropped here.
    _wasShownSubscription = _adManager->AdWasShown.Add([this](const AdWasShownEventArgs&) { _adWasShown.Raise(); });
    _willBeShownSubscription =
        _adManager->AdWillBeShown.Add([this](const AdWillBeShownEventArgs&) { _adWillBeShown.Raise(); });
}

// The handler joins the helper's own event, so the token returned belongs to this helper and means
// nothing to the ad manager.
engine::NewSubscription HostTelemetryAdsHelper::AddAdWillBeShownHandler(std::function<void()> handler) {
    return _adWillBeShown.Add(std::move(handler));
}
void HostTelemetryAdsHelper::RemoveAdWillBeShownHandler(engine::EventToken token) { _adWillBeShown.Remove(token); }
engine::NewSubscription HostTelemetryAdsHelper::AddAdWasShownHandler(std::function<void()> handler) {
    return _adWasShown.Add(std::move(handler));
}
void HostTelemetryAdsHelper::RemoveAdWasShownHandler(engine::EventToken token) { _adWasShown.Remove(token); }

// Handlers are stored although nothing raises the event, so callers get a real subscription and
// can remove it just as with an ad manager.
engine::NewSubscription NullTelemetryAdsHelper::AddAdWillBeShownHandler(std::function<void()> handler) {
    return _adWillBeShown.Add(std::move(handler));
}
void NullTelemetryAdsHelper::RemoveAdWillBeShownHandler(engine::EventToken token) { _adWillBeShown.Remove(token); }
engine::NewSubscription NullTelemetryAdsHelper::AddAdWasShownHandler(std::function<void()> handler) {
    return _adWasShown.Add(std::move(handler));
}
void NullTelemetryAdsHelper::RemoveAdWasShownHandler(engine::EventToken token) { _adWasShown.Remove(token); }

HostTelemetryLifecycleHelper::HostTelemetryLifecycleHelper(ILifecycleEvents& lifecycleEvents)
    : _lifecycleEvents(lifecycleEvents) {
    // Each host event is raised again with its value unchanged. The lambdas capture this, which
    // ties the three subscriptions to the helper's life.
    _focusSubscription = _lifecycleEvents.AddApplicationFocusHandler([this](bool focus) { _applicationFocus.Raise(focus); });
    _pauseSubscription = _lifecycleEvents.AddApplicationPauseHandler([this](bool paused) { _applicationPause.Raise(paused); });
    _updateSubscription = _lifecycleEvents.AddUpdateHandler([this](float deltaTime) { _update.Raise(deltaTime); });
}

engine::NewSubscription HostTelemetryLifecycleHelper::AddApplicationPauseHandler(std::function<void(bool)> handler) {
    return _applicationPause.Add(std::move(handler));
}
void HostTelemetryLifecycleHelper::RemoveApplicationPauseHandler(engine::EventToken token) {
    _applicationPause.Remove(token);
}
engine::NewSubscription HostTelemetryLifecycleHelper::AddApplicationFocusHandler(std::function<void(bool)> handler) {
    return _applicationFocus.Add(std::move(handler));
}
void HostTelemetryLifecycleHelper::RemoveApplicationFocusHandler(engine::EventToken token) {
    _applicationFocus.Remove(token);
}
engine::NewSubscription HostTelemetryLifecycleHelper::AddUpdateHandler(std::function<void(float)> handler) {
    return _update.Add(std::move(handler));
}
void HostTelemetryLifecycleHelper::RemoveUpdateHandler(engine::EventToken token) { _update.Remove(token); }

// Goes straight to the host and not through an event of the helper, so the host's lifecycle object
// must still exist when this is called.
engine::Task<bool> HostTelemetryLifecycleHelper::AsyncYieldInstruction(YieldInstruction instruction) {
    return _lifecycleEvents.AsyncYieldInstruction(std::move(instruction));
}

HostTelemetryRemoteConfig::HostTelemetryRemoteConfig(std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider)
    : _remoteConfigProvider(std::move(remoteConfigProvider)) {
    // Must precede the two steps below: the data source is built on the provider, and the
    // subscription dereferences it.
    if (!_remoteConfigProvider) throw std::invalid_argument("Value cannot be null. (Parameter 'remoteConfigProvider')");
    // Made before the subscription, because the update handler calls Config(), which dereferences
    // the data source.
    _dataSource = std::make_shared<RemoteConfigDataSource<TelemetryConfig>>(_remoteConfigProvider);
    _configUpdatedSubscription =
        _remoteConfigProvider->AddConfigUpdatedHandler([this] { _telemetryConfigUpdated.Raise(Config()); });
}

// Asks the data source on each call and keeps no copy here, so two calls around an update can give
// different records.
std::shared_ptr<const ITelemetryConfigData> HostTelemetryRemoteConfig::Config() const {
    return _dataSource->Load().Result;
}

engine::NewSubscription HostTelemetryRemoteConfig::AddTelemetryConfigUpdatedHandler(
    TelemetryConfigUpdatedHandler handler) {
    return _telemetryConfigUpdated.Add(std::move(handler));
}
void HostTelemetryRemoteConfig::RemoveTelemetryConfigUpdatedHandler(engine::EventToken token) {
    _telemetryConfigUpdated.Remove(token);
}

// Without an app info provider the run counts as not the first. That provider is used only during
// construction, while the start-up time provider is kept for later calls.
HostTelemetryStartupProvider::HostTelemetryStartupProvider(const std::shared_ptr<IAppInfoProvider>& appInfoProvider,
                                                           std::shared_ptr<IStartupTimeProvider> startupTimeProvider)
    : _firstStartup(appInfoProvider && appInfoProvider->FirstStartup()),
      _startupTimeProvider(std::move(startupTimeProvider)) {}

std::int64_t HostTelemetryStartupProvider::GetTimeFromStartup() const {
    return _startupTimeProvider ? _startupTimeProvider->GetTimeSinceProcessLaunchMs() : -1;
}

HostTelemetryProxy::HostTelemetryProxy(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IAdManager> adManager,
                                       std::shared_ptr<IAppInfoProvider> appInfoProvider,
                                       ILifecycleEvents& lifecycleEvents, ILoggerFactory& loggerFactory,
                                       std::shared_ptr<IStartupTimeProvider> startupTimeProvider,
                                       std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider)
    : _analytics(std::move(analytics)) {
    // The choice is made here because HostTelemetryAdsHelper throws on null; with the substitute,
    // callers of AdsHelper() need no null test.
    if (adManager) {
        _adsHelper = std::make_shared<HostTelemetryAdsHelper>(std::move(adManager));
    } else {
        _adsHelper = std::make_shared<NullTelemetryAdsHelper>();
    }
    _lifecycleHelper = std::make_shared<HostTelemetryLifecycleHelper>(lifecycleEvents);
    _logger = loggerFactory.GetLogger(LogTags{LoggingConstants::SdkTag, LoggerHelper::ModuleTag});
    // Throws on a null provider, and the proxy is then not created; the members built so far are
    // released.
    _remoteConfig = std::make_shared<HostTelemetryRemoteConfig>(std::move(remoteConfigProvider));
    _startupInfoProvider = std::make_shared<HostTelemetryStartupProvider>(appInfoProvider, std::move(startupTimeProvider));
}

}  // namespace bfn
