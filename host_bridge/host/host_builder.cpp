/*
 * Brings the host up in one shared run and turns the outcome into a status, events and a shop
 * catalogue fetch. The first WaitForInitialization builds the host, subscribes to its remote
 * configuration, initialises it, starts the time-out and sets the log level. After that the
 * fetched-configuration handler marks the host online, while the time-out marks it offline if no
 * status is set by then; both end in StartShopCatalogFetch. Building, initialising and finishing
 * each catch and log their own exceptions so that the next stage still runs, which makes
 * _isInitialized, not the end of the task, the thing to test.
 */
#include "host_bridge/host/host_builder.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "foundation/config/remote_config_registrars.h"
#include "host_bridge/analytics/add_analytics_decorators_cmd.h"
#include "host_bridge/host/builder.h"
#include "host_bridge/host/host_events.h"
#include "host_bridge/host/host_state.h"
#include "leaderboards_shop/shop/catalog/shop_configuration_response.h"
#include "sdk/ads/core/revenue/revenue_configs.h"
#include "sdk/analytics/attribution/adjust_remote_config.h"
#include "sdk/analytics/sinks/analytics_remote_config.h"
#include "sdk/analytics/sinks/host_firebase_config.h"
#include "sdk/analytics/telemetry/telemetry_config_registrar.h"
#include "sdk/core/app_info/app_data.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/remote_config/sdk_remote_config_registrars.h"
#include "sdk/engagement/flow/localization_config_info.h"
#include "sdk/engagement/notifications/popup_trigger_config.h"
#include "sdk/engagement/notifications/push_notifications_popup_config.h"

namespace lexiburst {

void HostBuilder::Awake() {
    _instance = engine::Ref<HostBuilder>(this);
    engine::SceneManager::DontDestroyOnLoad(sceneObject());
    // Remote configuration only knows the record types registered before it
    // first reads its documents, which bring-up does; the host builder is the
    // first thing of the game's start-up that leads there.
    bfn::SdkRemoteConfigRegistrars::RegisterAll();
    GameRemoteConfigRegistrars::RegisterAll();
    bfn::LocalizationConfigInfoRegistrar::RegisterRemoteConfig();
    bfn::PopupTriggerConfigRegistrar::RegisterRemoteConfig();
    bfn::PushNotificationsPopupConfigRegistrar::RegisterRemoteConfig();
    bfn::AnalyticsRemoteConfigRegistrar::RegisterRemoteConfig();
    bfn::HostFirebaseConfigRegistrar::RegisterRemoteConfig();
    bfn::AdjustRemoteConfigRegistrar::RegisterRemoteConfig();
    bfn::AttributionConfigRegistrar::RegisterRemoteConfig();
    bfn::TelemetryConfigRegistrar::RegisterRemoteConfig();
    bfn::RevenueThresholdConfigRegistrar::RegisterRemoteConfig();
    bfn::TimeFrameConfigRegistrar::RegisterRemoteConfig();
    // The override table, read on first use, knows only the types named before.
    ShopConfigurationResponse::RegisterOverridable();
}

void HostBuilder::OnDestroy() {
    Unsubscribe();
    // Unsubscribe covers just the two configuration subscriptions; the scene handler captures this
    // as well, so it has to go too.
    _sceneLoaded.Reset();
    // A later builder may have put itself here in its Awake, and its reference must stay.
    if (_instance.Get() == this) _instance = nullptr;
}

engine::Task<bool> HostBuilder::WaitForInitialization() {
    if (_isInitialized) co_return true;
    // The builder can be destroyed while this coroutine is suspended, so members are read after
    // the wait only once self has been tested.
    const engine::Ref<HostBuilder> self(this);
    try {
        // The task stays stored after it ends, so a failed run is not repeated: later callers wait
        // on the finished task and get false again.
        if (!_initializationTask.IsValid()) _initializationTask = InitializeHostInternal();
        const engine::Task<> run = _initializationTask;
        co_await run;
        if (!self) co_return false;
        if (!_isInitialized) engine::Log::Error("[HostBuilder] Initialization task completed but IsInitialized is still false");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[HostBuilder] Error waiting for host initialization: ") + e.what());
        engine::Log::Exception(e);
    }
    // The catch path arrives here without a check of self, so self is tested before the member is
    // read.
    co_return self && _isInitialized;
}

// If hostFactory returns null, HostBuilt is not raised, the second stage throws at its first line,
// the time-out still starts, and the last stage throws for want of a logger factory, leaving
// _isInitialized false.
engine::Task<> HostBuilder::InitializeHostInternal() {
    try {
        if (hostFactory) {
            _host = hostFactory();
        } else {
            Builder builder;
            _host = builder.Build();
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[HostBuilder] Failed to build Host: ") + e.what());
        engine::Log::Exception(e);
    }
    // Listeners get a host that is built but not yet initialised, with its remote configuration
    // not yet subscribed to.
    if (_host) HostEvents::HostBuilt.Raise();

    try {
        if (!_host) throw std::logic_error("No host was built");
        // A missing provider throws here, which skips the decorators and the host's Initialize as
        // well.
        SubscribeToRemoteConfig();
        AddAnalyticsDecoratorsCmd::Execute(_host->Analytics());
        _host->Initialize();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[HostBuilder] Failed to initialize composers: ") + e.what());
        engine::Log::Exception(e);
    }

    // Started outside the try blocks so that the status still leaves None after a failed build.
    StartRoutine(HostInitialisationTimeout());

    try {
        bfn::ILoggerFactory* loggerFactory = _host ? _host->LoggerFactory() : nullptr;
        if (!loggerFactory) throw std::logic_error("The host has no logger factory");
        const auto appInfo = _host->AppInfoProvider();
        if (!appInfo) throw std::logic_error("The host has no app information");
        loggerFactory->Settings().SetLogLevel(appInfo->Environment() == bfn::Environment::Staging ? bfn::LogLevel::Info
                                                                                                   : bfn::LogLevel::Error);
        // Set before the remaining steps, so a failure in them is reported through this logger and
        // an earlier one through the engine log.
        _logger = loggerFactory->GetLogger<HostBuilder>();
        RegisterTelemetryNotifyGameIsPlayable();
        // Reached whenever the host has a logger factory and app information, even if the stage
        // before it threw.
        _isInitialized = true;
    } catch (const std::exception& e) {
        const std::string message = std::string("Failed to initialize Host: ") + e.what();
        if (_logger) {
            if (const auto* error = _logger->Error()) error->Log(message);
        } else {
            engine::Log::Error("[HostBuilder] " + message);
            engine::Log::Exception(e);
        }
    }
    co_return;
}

engine::Routine HostBuilder::HostInitialisationTimeout() {
    co_await engine::WaitForSeconds{HostInitialisationTimeoutSeconds};
    // With a fetch at 3 seconds the status is already online and the routine ends here at 5. With
    // a fetch at 8 seconds the offline event comes at 5 and the online event at 8.
    if (HostState::InitialisationStatus != ServerInitialisationType::None) co_return;
    // Written before the event so that listeners who read HostState see the new status.
    HostState::InitialisationStatus = ServerInitialisationType::InitialisedOffline;
    HostEvents::OnHostInitialisedOffline.Raise();
    StartShopCatalogFetch();
}

// The provider calls a handler added after its first fetch at once, inside
// the add; each handler then only notes that it ran, and is taken off right
// after the add.
void HostBuilder::SubscribeToRemoteConfig() {
    const auto provider = _host->RemoteConfigProvider();
    if (!provider) throw std::logic_error("The host has no remote-config provider");
    _configFetched = provider->AddConfigFetchedHandler([this] { RemoteConfigProviderOnConfigFetched(); });
    // When the handler ran inside the add, its own Reset came before this assignment, so the
    // subscription just stored has to be dropped here.
    if (_configFetchedHandled) _configFetched.Reset();
    _configUpdated = provider->AddConfigUpdatedHandler([this] { RemoteConfigProviderOnConfigUpdated(); });
    if (_configUpdatedHandled) _configUpdated.Reset();
}

void HostBuilder::RemoteConfigProviderOnConfigFetched() {
    if (_configFetchedHandled) return;
    _configFetchedHandled = true;
    _configFetched.Reset();
    // Applied before the status and the event, so listeners of the online event find the fetched
    // values in force.
    _host->RemoteConfigProvider()->ApplyFetchedConfig();
    // This may overwrite InitialisedOffline when the fetch comes after the time-out.
    HostState::InitialisationStatus = ServerInitialisationType::InitialisedOnline;
    HostEvents::OnHostInitialisedOnline.Raise();
    StartShopCatalogFetch();
}

void HostBuilder::RemoteConfigProviderOnConfigUpdated() {
    if (_configUpdatedHandled) return;
    _configUpdatedHandled = true;
    _configUpdated.Reset();
}

void HostBuilder::RegisterTelemetryNotifyGameIsPlayable() {
    if (_sceneLoaded) return;
    _sceneLoaded = engine::SceneManager::sceneLoaded.Add([this](engine::Scene&) {
        if (_host)
            if (const auto& telemetry = _host->Telemetry()) telemetry->NotifyGameIsPlayable();
        // Keep uses of the captured this above the Reset, which gives up the subscription holding
        // this handler; it makes the notice go out for the first scene load alone.
        _sceneLoaded.Reset();
        engine::Log::Info("[HostBuilder] TelemetryNotifyPlayableGame");
    });
}

void HostBuilder::StartShopCatalogFetch() {
    // The flag is set only past this check, so an offline call that finds no purchasing manager
    // leaves the later online call free to try again.
    if (_shopCatalogFetchStarted || !_host || !_host->PurchasingManager()) return;
    _shopCatalogFetchStarted = true;
    _host->PurchasingManager()->FetchCatalogAtStartUp().Forget();
}

void HostBuilder::Unsubscribe() {
    _configFetched.Reset();
    _configUpdated.Reset();
}

}  // namespace lexiburst
