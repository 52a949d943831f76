/*
 * Gives telemetry its view of the host through small interfaces: ads, lifecycle, remote
 * configuration, start-up figures, analytics and a logger. HostTelemetryProxy holds one object for
 * each and hands out shared pointers, so a caller can keep a helper beyond the proxy's life. The
 * helpers that relay events pair private engine::Event members with subscriptions to the host.
 * Those subscriptions are declared after the events they feed, and that order matters when a
 * helper is destroyed.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "sdk/ads/core/ad_manager_interface.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/analytics/telemetry/telemetry_config.h"
#include "sdk/analytics/telemetry/telemetry_proxy.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/device/startup_time_provider.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/remote_config_data_source.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace bfn {

// The ad manager's show events, without their arguments.
class HostTelemetryAdsHelper final : public ITelemetryAdsHelper {
public:
    // Throws std::invalid_argument without an ad manager.
    explicit HostTelemetryAdsHelper(std::shared_ptr<IAdManager> adManager);

    engine::NewSubscription AddAdWillBeShownHandler(std::function<void()> handler) override;
    // Takes the token that AddAdWillBeShownHandler of this same helper gave; the two ad events
    // keep separate handlers.
    void RemoveAdWillBeShownHandler(engine::EventToken token) override;
    engine::NewSubscription AddAdWasShownHandler(std::function<void()> handler) override;
    void RemoveAdWasShownHandler(engine::EventToken token) override;

private:
    // Shared ownership keeps the manager alive while the helper is subscribed to it. Declared
    // first, it is released last.
    std::shared_ptr<IAdManager> _adManager;
    engine::Event<> _adWillBeShown;
    engine::Event<> _adWasShown;
    // For the helper's life, which is the run's: it goes first.
    engine::Subscription _willBeShownSubscription;
    engine::Subscription _wasShownSubscription;
};

// For a host without an ad manager: its events never come.
class NullTelemetryAdsHelper final : public ITelemetryAdsHelper {
public:
    // Accepts and keeps the handler, but the class has no code that raises the event.
    engine::NewSubscription AddAdWillBeShownHandler(std::function<void()> handler) override;
    void RemoveAdWillBeShownHandler(engine::EventToken token) override;
    engine::NewSubscription AddAdWasShownHandler(std::function<void()> handler) override;
    void RemoveAdWasShownHandler(engine::EventToken token) override;

private:
    engine::Event<> _adWillBeShown;
    engine::Event<> _adWasShown;
};

// The host's lifecycle events, passed on with their values.
class HostTelemetryLifecycleHelper final : public ITelemetryLifecycleHelper {
public:
    // Keeps a reference to the argument, so the caller must make sure it outlives the helper.
    explicit HostTelemetryLifecycleHelper(ILifecycleEvents& lifecycleEvents);

    engine::NewSubscription AddApplicationPauseHandler(std::function<void(bool paused)> handler) override;
    void RemoveApplicationPauseHandler(engine::EventToken token) override;
    engine::NewSubscription AddApplicationFocusHandler(std::function<void(bool focus)> handler) override;
    void RemoveApplicationFocusHandler(engine::EventToken token) override;
    engine::NewSubscription AddUpdateHandler(std::function<void(float deltaTime)> handler) override;
    void RemoveUpdateHandler(engine::EventToken token) override;
    // Passed directly to the host, with the host's task as the result.
    engine::Task<bool> AsyncYieldInstruction(YieldInstruction instruction) override;

private:
    // Not owned. It is used after construction too, by AsyncYieldInstruction.
    ILifecycleEvents& _lifecycleEvents;
    // Pause and focus have the same event type, so the compiler would not notice if they were
    // swapped; true means paused here and focused in the next one.
    engine::Event<bool> _applicationPause;
    engine::Event<bool> _applicationFocus;
    engine::Event<float> _update;
    // Members are destroyed in reverse order, so the three subscriptions go before the events
    // their handlers raise. Moving them above the events would turn that round.
    engine::Subscription _pauseSubscription;
    engine::Subscription _focusSubscription;
    engine::Subscription _updateSubscription;
};

// The "telemetry" record of remote configuration, with no default: every
// update of remote configuration, whatever it changed, raises
// TelemetryConfigUpdated with the record of that moment, or none.
class HostTelemetryRemoteConfig final : public ITelemetryRemoteConfig {
public:
    // Throws std::invalid_argument without a provider.
    explicit HostTelemetryRemoteConfig(std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider);

    // Can be null when there is no record, so test the result before use.
    std::shared_ptr<const ITelemetryConfigData> Config() const override;
    // The event is raised only by later updates; a caller that needs the present record reads
    // Config() as well.
    engine::NewSubscription AddTelemetryConfigUpdatedHandler(TelemetryConfigUpdatedHandler handler) override;
    void RemoveTelemetryConfigUpdatedHandler(engine::EventToken token) override;

private:
    std::shared_ptr<IRemoteConfigProvider> _remoteConfigProvider;
    // Has to exist before the subscription below is made, since the update handler loads through
    // it.
    std::shared_ptr<RemoteConfigDataSource<TelemetryConfig>> _dataSource;
    // Carries the record itself, which may be null, so handlers must allow for that.
    engine::Event<std::shared_ptr<const ITelemetryConfigData>> _telemetryConfigUpdated;
    // Declared last and so destroyed first, while the event and the data source its handler uses
    // still exist.
    engine::Subscription _configUpdatedSubscription;
};

// Whether this is the install's first run, read once, and the process's age.
class HostTelemetryStartupProvider final : public ITelemetryStartupInfoProvider {
public:
    // Either provider may be null. The first is only read during the call, so it is taken by
    // reference and not kept.
    HostTelemetryStartupProvider(const std::shared_ptr<IAppInfoProvider>& appInfoProvider,
                                 std::shared_ptr<IStartupTimeProvider> startupTimeProvider);

    // Fixed at construction: a later change in the app info provider does not show here.
    bool FirstStartup() const override { return _firstStartup; }
    // -1 without a start-up time provider.
    std::int64_t GetTimeFromStartup() const override;

private:
    bool _firstStartup = false;
    // May be null; GetTimeFromStartup tests it on each call.
    std::shared_ptr<IStartupTimeProvider> _startupTimeProvider;
};

// Telemetry's surroundings over the host's services.
class HostTelemetryProxy final : public ITelemetryProxy {
public:
    // The ad manager, app info and start-up time providers may be null; the remote configuration
    // provider may not. The lifecycle events must outlive the lifecycle helper, which keeps a
    // reference, whereas the logger factory is used only during construction.
    HostTelemetryProxy(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IAdManager> adManager,
                       std::shared_ptr<IAppInfoProvider> appInfoProvider, ILifecycleEvents& lifecycleEvents,
                       ILoggerFactory& loggerFactory, std::shared_ptr<IStartupTimeProvider> startupTimeProvider,
                       std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider);

    // Returned as it was handed in, with no null check on the way.
    std::shared_ptr<IAnalytics> Analytics() const override { return _analytics; }
    std::shared_ptr<ITelemetryAdsHelper> AdsHelper() const override { return _adsHelper; }
    std::shared_ptr<ITelemetryLifecycleHelper> LifecycleHelper() const override { return _lifecycleHelper; }
    std::shared_ptr<ILogger<>> Logger() const override { return _logger; }
    std::shared_ptr<ITelemetryRemoteConfig> RemoteConfig() const override { return _remoteConfig; }
    std::shared_ptr<ITelemetryStartupInfoProvider> StartupInfoProvider() const override { return _startupInfoProvider; }

private:
    std::shared_ptr<IAnalytics> _analytics;
    // Holds either the relaying helper or the one without events, and is not null once
    // construction succeeds.
    std::shared_ptr<ITelemetryAdsHelper> _adsHelper;
    std::shared_ptr<ITelemetryLifecycleHelper> _lifecycleHelper;
    std::shared_ptr<ILogger<>> _logger;
    std::shared_ptr<ITelemetryRemoteConfig> _remoteConfig;
    std::shared_ptr<ITelemetryStartupInfoProvider> _startupInfoProvider;
};

}  // namespace bfn
