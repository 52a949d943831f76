/*
 * Gives the game one object from which to reach the SDK's services without knowing the composers
 * behind them. The constructor fills the private members, the accessors only read them, and
 * Initialize is a separate step that the owner calls afterwards. Handles come in two forms: shared
 * pointers, which a caller may copy and keep, and raw pointers, which are only borrowed. No method
 * replaces a handle once the constructor is done.
 */
#pragma once

#include <memory>

#include "host_bridge/game_server/game_server_composer.h"
#include "host_bridge/host/host_composer_table.h"
#include "host_bridge/host/purchasing_manager.h"
#include "host_bridge/host/remote_config_data_source_provider.h"
#include "host_bridge/host/rewards_manager.h"
#include "sdk/ads/core/ads_composer.h"
#include "sdk/analytics/attribution/attribution_composer.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/analytics/crash_reporting/crashlytics_composer.h"
#include "sdk/analytics/pipeline/session_composer.h"
#include "sdk/analytics/telemetry/telemetry_composer.h"
#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/app_info/data_regulations_info_provider.h"
#include "sdk/engagement/flow/i2loc_service.h"
#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/deep_links/deep_links.h"
#include "sdk/core/device/device_info_provider.h"
#include "sdk/core/device/startup_time_provider.h"
#include "sdk/core/file_downloader/file_downloader_interface.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "sdk/core/lifecycle/tickable_service.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"
#include "sdk/engagement/haptics_consent_support/google_cmp_composer.h"
#include "sdk/engagement/haptics_consent_support/haptic_feedback_composer.h"
#include "sdk/engagement/haptics_consent_support/zendesk_composer.h"
#include "sdk/engagement/notifications/native_popup_composer.h"
#include "sdk/engagement/notifications/popups_composer.h"
#include "sdk/engagement/notifications/push_notifications_composer.h"
#include "sdk/liveops/core/live_ops_composer.h"

namespace lexiburst {

// The finished registry of the SDK's services for the game: each service is
// taken once, when the host is made, from the composer of its row. Services
// a module does not provide yet read as none. Lives for the whole run.
class Host {
public:
    // Throws std::out_of_range when a composer row is missing.
    explicit Host(HostComposerTable composers);

    // Initialises the composers in table order. With the host logger's
    // Warning level on, each is timed and logged; an exception stops the walk
    // (the composers after it stay uninitialised) and goes to the caller.
    void Initialize();

    // The table the host was made with, kept because Initialize walks it after the services have
    // been taken.
    const HostComposerTable& Composers() const { return _composers; }

    // The shared pointer accessors return a reference to the host's member. Test the pointer
    // before use, since a service may be none, and copy it if it must outlive the host.
    const std::shared_ptr<bfn::IAnalytics>& Analytics() const { return _analytics; }
    const std::shared_ptr<bfn::IHapticFeedback>& HapticFeedback() const { return _hapticFeedback; }
    const std::shared_ptr<IGameServer>& GameServer() const { return _gameServer; }
    const std::shared_ptr<bfn::ITelemetry>& Telemetry() const { return _telemetry; }
    const std::shared_ptr<bfn::II2LocService>& I2LocService() const { return _i2LocService; }
    const std::shared_ptr<bfn::IAttributionManager>& AttributionManager() const { return _attributionManager; }
    // Borrowed, so the caller must not delete it. It is taken from a reference in the constructor
    // and is therefore never null on a finished host.
    bfn::ILoggerFactory* LoggerFactory() const { return _loggerFactory; }
    const std::shared_ptr<bfn::IFileDownloader>& FileDownloader() const { return _fileDownloader; }
    // Borrowed in the same way. The purchasing manager is given this same clock.
    bfn::IDateTimeProvider* DateTimeProvider() const { return _dateTimeProvider; }
    const std::shared_ptr<bfn::IDeepLinks>& DeepLinks() const { return _deepLinks; }
    const std::shared_ptr<bfn::liveops::LiveOps>& LiveOps() const { return _liveOps; }
    const std::shared_ptr<bfn::INativePopup>& NativePopup() const { return _nativePopup; }
    const std::shared_ptr<bfn::IAdvertisingIdManager>& AdvertisingIdManager() const { return _advertisingIdManager; }
    // Borrowed from the lifecycle composer, as is the tickable service.
    bfn::ILifecycleEvents* LifecycleEvents() const { return _lifecycleEvents; }
    bfn::ITickableService* TickableService() const { return _tickableService; }
    const std::shared_ptr<bfn::IAppInfoProvider>& AppInfoProvider() const { return _appInfoProvider; }
    const std::shared_ptr<bfn::IDeviceInfoProvider>& DeviceInfoProvider() const { return _deviceInfoProvider; }
    const std::shared_ptr<bfn::IDataRegulationsInfoProvider>& DataRegulationsInfoProvider() const {
        return _dataRegulationsInfoProvider;
    }
    const std::shared_ptr<bfn::IStartupTimeProvider>& StartupTimeProvider() const { return _startupTimeProvider; }
    const std::shared_ptr<bfn::IPushNotifications>& PushNotifications() const { return _pushNotifications; }
    const std::shared_ptr<bfn::IGoogleCmpManager>& GoogleCmpManager() const { return _googleCmpManager; }
    const std::shared_ptr<bfn::ICrashlytics>& Crashlytics() const { return _crashlytics; }
    const std::shared_ptr<bfn::IZendeskManager>& ZendeskManager() const { return _zendeskManager; }
    const std::shared_ptr<bfn::IRemoteConfigProvider>& RemoteConfigProvider() const { return _remoteConfigProvider; }
    // The popup manager and its debugger come from the same composer.
    const std::shared_ptr<bfn::IPopupManager>& PopupManager() const { return _popupManager; }
    const std::shared_ptr<bfn::IPopupManagerDebugger>& PopupManagerDebugger() const { return _popupManagerDebugger; }
    const std::shared_ptr<IRemoteConfigDataSourceProvider>& RemoteConfigDataSourceProvider() const {
        return _remoteConfigDataSourceProvider;
    }
    const std::shared_ptr<bfn::ISessionService>& SessionService() const { return _sessionService; }
    const std::shared_ptr<bfn::ISessionInfoProvider>& SessionInfoProvider() const { return _sessionInfoProvider; }
    const std::shared_ptr<bfn::IAdManager>& AdManager() const { return _adManager; }
    // The shop's catalogue, pictures and prices.
    const std::shared_ptr<lexiburst::PurchasingManager>& PurchasingManager() const { return _purchasingManager; }
    // Where granted shop items arrive.
    const std::shared_ptr<IRewardsManager>& RewardsManager() const { return _rewardsManager; }

    // Goes with the SDK's general tag on the host's logger, so its lines can be told from those of
    // other parts.
    static constexpr const char* LogTag = "Host";
    // Decides only the level of the log line. A composer that takes longer is neither stopped nor
    // skipped, and with the Warning level off nothing is measured against it.
    static constexpr double SlowComposerMilliseconds = 100.0;

private:
    // Declared first and so destroyed last: the services and managers below are released while the
    // table still exists.
    HostComposerTable _composers;
    // Comes from the default logger factory and not from _loggerFactory, which is still null while
    // the initialiser list runs.
    std::shared_ptr<bfn::ILogger<>> _logger;

    // The members from here on are assigned in the constructor's body, so they start out null. A
    // new service needs a member, an accessor and an assignment there; without the assignment its
    // accessor quietly gives none.
    std::shared_ptr<bfn::IAnalytics> _analytics;
    std::shared_ptr<bfn::IHapticFeedback> _hapticFeedback;
    std::shared_ptr<IGameServer> _gameServer;
    std::shared_ptr<bfn::ITelemetry> _telemetry;
    std::shared_ptr<bfn::II2LocService> _i2LocService;
    std::shared_ptr<bfn::IAttributionManager> _attributionManager;
    // A raw pointer has no null default of its own, unlike the shared pointers around it, hence
    // the explicit nullptr here and on the other borrowed services.
    bfn::ILoggerFactory* _loggerFactory = nullptr;
    std::shared_ptr<bfn::IFileDownloader> _fileDownloader;
    bfn::IDateTimeProvider* _dateTimeProvider = nullptr;
    std::shared_ptr<bfn::IDeepLinks> _deepLinks;
    // Shared with the purchasing manager, which receives it on construction, so it has to be set
    // before that manager is made.
    std::shared_ptr<bfn::liveops::LiveOps> _liveOps;
    std::shared_ptr<bfn::INativePopup> _nativePopup;
    std::shared_ptr<bfn::IAdvertisingIdManager> _advertisingIdManager;
    bfn::ILifecycleEvents* _lifecycleEvents = nullptr;
    bfn::ITickableService* _tickableService = nullptr;
    std::shared_ptr<bfn::IAppInfoProvider> _appInfoProvider;
    std::shared_ptr<bfn::IDeviceInfoProvider> _deviceInfoProvider;
    std::shared_ptr<bfn::IDataRegulationsInfoProvider> _dataRegulationsInfoProvider;
    std::shared_ptr<bfn::IStartupTimeProvider> _startupTimeProvider;
    std::shared_ptr<bfn::IPushNotifications> _pushNotifications;
    std::shared_ptr<bfn::IGoogleCmpManager> _googleCmpManager;
    std::shared_ptr<bfn::ICrashlytics> _crashlytics;
    std::shared_ptr<bfn::IZendeskManager> _zendeskManager;
    std::shared_ptr<bfn::IRemoteConfigProvider> _remoteConfigProvider;
    std::shared_ptr<bfn::IPopupManager> _popupManager;
    std::shared_ptr<bfn::IPopupManagerDebugger> _popupManagerDebugger;
    std::shared_ptr<IRemoteConfigDataSourceProvider> _remoteConfigDataSourceProvider;
    std::shared_ptr<bfn::ISessionService> _sessionService;
    std::shared_ptr<bfn::ISessionInfoProvider> _sessionInfoProvider;
    std::shared_ptr<bfn::IAdManager> _adManager;
    // Made by the host itself and not taken from a composer. Its place after the services means
    // that the host lets go of it before it releases them.
    std::shared_ptr<lexiburst::PurchasingManager> _purchasingManager;
    // Held by its interface, so the concrete class is named only in the constructor and can be
    // exchanged there without touching the callers.
    std::shared_ptr<IRewardsManager> _rewardsManager;
};

}  // namespace lexiburst
