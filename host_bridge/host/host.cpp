/*
 * Collects the services from the composers and later starts the composers themselves. The
 * constructor looks up every row, stores what each composer returns and makes the purchasing and
 * rewards managers on top; Initialize then walks the same table. Services are thus taken before
 * this class initialises the composers, and what a composer returns at that moment is what the
 * host keeps.
 */
#include "host_bridge/host/host.h"

#include <cstdio>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/time.h"
#include "host_bridge/host/remote_config_data_source_composer.h"
#include "sdk/ads/advertising_id/advertising_id_composer.h"
#include "sdk/analytics/sinks/analytics_composer.h"
#include "sdk/core/app_info/app_info_composer.h"
#include "sdk/core/deep_links/deep_links_composer.h"
#include "sdk/core/lifecycle/app_lifecycle_composer.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/remote_config/remote_config_composer.h"
#include "sdk/core/utilities/utilities_composer.h"
#include "sdk/engagement/flow/i2loc_composer.h"

namespace lexiburst {

// The parameter is moved from here, so the body must read the member _composers and not composers.
Host::Host(HostComposerTable composers)
    : _composers(std::move(composers)),
      _logger(bfn::LoggerFactory::Default()->GetLogger(bfn::LogTags{bfn::LoggingConstants::SdkTag, LogTag})) {
    // All rows are looked up before any service is taken, so a missing one throws before the
    // managers are made or the price table is loaded. A new module needs its row added in the
    // builder before it can be asked for here.
    const auto analytics = _composers.Get<bfn::AnalyticsComposer>();
    const auto haptics = _composers.Get<bfn::HapticFeedbackComposer>();
    const auto gameServer = _composers.Get<GameServerComposer>();
    const auto telemetry = _composers.Get<bfn::TelemetryComposer>();
    const auto i2Loc = _composers.Get<bfn::I2LocComposer>();
    const auto attribution = _composers.Get<bfn::AttributionComposer>();
    const auto utilities = _composers.Get<bfn::UtilitiesComposer>();
    const auto deepLinks = _composers.Get<bfn::DeepLinksComposer>();
    const auto liveOps = _composers.Get<bfn::LiveOpsComposer>();
    const auto nativePopup = _composers.Get<bfn::NativePopupComposer>();
    const auto advertisingId = _composers.Get<bfn::AdvertisingIdComposer>();
    const auto lifecycle = _composers.Get<bfn::AppLifecycleComposer>();
    const auto appInfo = _composers.Get<bfn::AppInfoComposer>();
    const auto push = _composers.Get<bfn::PushNotificationsComposer>();
    const auto consent = _composers.Get<bfn::GoogleCmpComposer>();
    const auto crashlytics = _composers.Get<bfn::CrashlyticsComposer>();
    const auto zendesk = _composers.Get<bfn::ZendeskComposer>();
    const auto remoteConfig = _composers.Get<bfn::RemoteConfigComposer>();
    const auto popups = _composers.Get<bfn::PopupsComposer>();
    const auto dataSources = _composers.Get<RemoteConfigDataSourceComposer>();
    const auto session = _composers.Get<bfn::SessionComposer>();
    const auto ads = _composers.Get<bfn::AdsComposer>();

    _analytics = analytics->Analytics();
    _hapticFeedback = haptics->HapticFeedback();
    _gameServer = gameServer->GameServer();
    _telemetry = telemetry->Telemetry();
    _i2LocService = i2Loc->I2LocService();
    _attributionManager = attribution->AttributionManager();
    // The composer returns a reference, so the host stores its address without owning it; the same
    // goes for the clock and the two lifecycle services below.
    _loggerFactory = &utilities->LoggerFactory();
    _fileDownloader = utilities->FileDownloader();
    _dateTimeProvider = &utilities->DateTimeProvider();
    _deepLinks = deepLinks->DeepLinks();
    _liveOps = liveOps->LiveOps();
    _nativePopup = nativePopup->NativePopup();
    _advertisingIdManager = advertisingId->AdvertisingIdManager();
    _lifecycleEvents = &lifecycle->LifecycleEvents();
    _tickableService = &lifecycle->TickableService();
    _appInfoProvider = appInfo->AppInfoProvider();
    _deviceInfoProvider = appInfo->DeviceInfoProvider();
    _dataRegulationsInfoProvider = appInfo->DataRegulationsInfoProvider();
    _startupTimeProvider = appInfo->StartupTimeProvider();
    _pushNotifications = push->PushNotifications();
    _googleCmpManager = consent->GoogleCmpManager();
    _crashlytics = crashlytics->Crashlytics();
    _zendeskManager = zendesk->ZendeskManager();
    _remoteConfigProvider = remoteConfig->RemoteConfigProvider();
    _popupManager = popups->PopupManager();
    _popupManagerDebugger = popups->PopupManagerDebugger();
    _remoteConfigDataSourceProvider = dataSources->RemoteConfigDataSourceProvider();
    _sessionService = session->SessionService();
    _sessionInfoProvider = session->SessionInfoProvider();
    _adManager = ads->AdManager();
    // Must follow the lines that set _liveOps and _dateTimeProvider, since it copies the one and
    // dereferences the other. An unusable price table does not stop the host: FromResources then
    // returns an empty store.
    _purchasingManager = std::make_shared<lexiburst::PurchasingManager>(_liveOps, *_dateTimeProvider, DesktopStore::FromResources());
    _rewardsManager = std::make_shared<DesktopRewardsManager>();
}

void Host::Initialize() {
    for (const auto& entry : _composers.Entries()) {
        // A null handler means the level is off, and the composer then runs without clock reads or
        // text building. The level is asked again for each entry, so a change made while one
        // composer initialises applies from the next.
        if (!_logger->Warning()) {
            entry.composer->Initialize();
            continue;
        }
        // The stopwatch reads the engine's clock, so a manual clock times it too.
        const double start = engine::Time::realtimeSinceStartup();
        entry.composer->Initialize();
        // The clock counts in seconds: a difference of 0.25 gives 250 ms, which is over the limit
        // of 100 and is logged as a warning.
        const double elapsedMs = (engine::Time::realtimeSinceStartup() - start) * 1000.0;

        // Through the reference typeid gives the dynamic type, so the line names the concrete
        // composer and not the interface.
        const bfn::IHostComposer& composer = *entry.composer;
        char milliseconds[32];
        // Rounding is for the text alone. The comparison below uses the exact value, so 99.6 ms
        // prints as 100 yet is not slow.
        std::snprintf(milliseconds, sizeof milliseconds, "%.0f", elapsedMs);
        const std::string line =
            "Initialized composer " + bfn::SimpleTypeName(typeid(composer)) + " in " + milliseconds + " ms.";
        // Exactly 100 ms still counts as normal. Info can be off while Warning is on, so the
        // chosen handler may be null and is checked before use.
        const bfn::ILogHandler* handler = elapsedMs > SlowComposerMilliseconds ? _logger->Warning() : _logger->Info();
        if (handler) handler->Log(line);
    }
}

}  // namespace lexiburst
