/*
 * Assembles the host's modules by creating composers in dependency order and registering each in a
 * slot of the builder. Early composers supply services such as logging, remote configuration, app
 * information and analytics, which later constructors take as arguments, so the sequence in Build
 * is itself the wiring. Options set beforehand are read during Build, and the collected composers
 * go to a new Host.
 */
#include "host_bridge/host/builder.h"

#include <utility>

#include "sdk/core/deep_links/deep_links.h"
#include "sdk/core/external_config/external_config_loader_factory.h"

namespace lexiburst {

// Replaces an earlier list instead of adding to it. Call it before Build, which reads the list
// when it creates the haptic composer; the returned reference allows chaining.
Builder& Builder::WithHapticFeedbackComposer(std::vector<std::string> validManufacturers) {
    _validManufacturers = std::move(validManufacturers);
    return *this;
}

// A registration can move up only as far as the last service it takes, since each service is
// fetched from a composer that already exists.
std::shared_ptr<Host> Builder::Build() {
    const auto& googleCmp = Register(_googleCmp, std::make_shared<bfn::GoogleCmpComposer>());
    const auto& nativePopup = Register(_nativePopup, std::make_shared<bfn::NativePopupComposer>());
    const auto& lifecycle = Register(_appLifecycle, std::make_shared<bfn::AppLifecycleComposer>());
    const auto& advertisingId = Register(_advertisingId, std::make_shared<bfn::AdvertisingIdComposer>());
    const auto& utilities = Register(_utilities, std::make_shared<bfn::UtilitiesComposer>());
    // Bound by reference, which shares no ownership, so nothing here extends the logger factory's
    // life.
    bfn::ILoggerFactory& loggerFactory = utilities->LoggerFactory();
    Register(_hapticFeedback, std::make_shared<bfn::HapticFeedbackComposer>(loggerFactory, _validManufacturers));
    // The config loader needs the file downloader, so the utilities come first. The provider
    // fetched from this composer feeds localization, app information, analytics, ads, popups,
    // attribution, telemetry and the game server, which is why it is created this early.
    const auto& remoteConfig = Register(
        _remoteConfig, std::make_shared<bfn::RemoteConfigComposer>(
                           loggerFactory, std::make_shared<bfn::ExternalConfigLoaderFactory>(utilities->FileDownloader())));
    const auto remoteConfigProvider = remoteConfig->RemoteConfigProvider();
    const auto& i2Loc = Register(_i2Loc, std::make_shared<bfn::I2LocComposer>(remoteConfigProvider));
    const auto localization = i2Loc->I2LocService();
    Register(_remoteConfigDataSource, std::make_shared<lexiburst::RemoteConfigDataSourceComposer>(remoteConfigProvider));
    const auto advertisingIdManager = advertisingId->AdvertisingIdManager();
    // Stands between two groups: it needs the advertising id, localization and remote
    // configuration, and in turn supplies the app, device and startup information used below.
    const auto& appInfo = Register(
        _appInfo, std::make_shared<bfn::AppInfoComposer>(advertisingIdManager, localization, remoteConfigProvider));
    const auto appInfoProvider = appInfo->AppInfoProvider();
    const auto deviceInfo = appInfo->DeviceInfoProvider();
    const auto startupTime = appInfo->StartupTimeProvider();
    Register(_liveOps, std::make_shared<bfn::LiveOpsComposer>(appInfoProvider));
    // Comes after app information and before every composer that takes the analytics service, from
    // Zendesk on.
    const auto& analyticsComposer =
        Register(_analytics, std::make_shared<bfn::AnalyticsComposer>(loggerFactory, appInfoProvider, startupTime, deviceInfo,
                                                                      remoteConfigProvider, advertisingIdManager));
    const auto analytics = analyticsComposer->Analytics();
    const auto& crashlytics = Register(
        _crashlytics, std::make_shared<bfn::CrashlyticsComposer>(loggerFactory, appInfoProvider, advertisingIdManager));
    Register(_zendesk, std::make_shared<bfn::ZendeskComposer>(appInfoProvider, deviceInfo, advertisingIdManager, localization,
                                                              loggerFactory, analytics));
    bfn::ILifecycleEvents& lifecycleEvents = lifecycle->LifecycleEvents();
    bfn::IDateTimeProvider& dateTime = utilities->DateTimeProvider();
    // Needs analytics, and has to precede the ads and the game server, which both take its
    // SessionInfoProvider.
    const auto& session =
        Register(_session, std::make_shared<bfn::SessionComposer>(lifecycleEvents, analytics, dateTime));
    // Created ahead of the popups and attribution, which both take the push service.
    const auto& push = Register(_pushNotifications,
                                std::make_shared<bfn::PushNotificationsComposer>(loggerFactory, appInfoProvider, lifecycleEvents,
                                                                                 nativePopup->NativePopup(), analytics));
    // The deep links report their openings once the analytics module can take them.
    const auto& deepLinks = Register(
        _deepLinks, std::make_shared<bfn::DeepLinksComposer>(analytics, loggerFactory));
    // The library's ads module; on the desktop it runs over the dummy provider.
    const auto& ads = Register(
        _ads, std::shared_ptr<bfn::AdsComposer>(std::make_shared<bfn::AdsComposer>(
                  utilities->FileDownloader(), dateTime, appInfoProvider, lifecycleEvents, advertisingIdManager,
                  crashlytics->Crashlytics(), remoteConfigProvider, session->SessionInfoProvider(), analytics)));
    // Draws on the very first registrations as well as recent ones: the consent manager and native
    // popup come from the top of the method, the push service from just above.
    Register(_popups, std::make_shared<bfn::PopupsComposer>(remoteConfigProvider, loggerFactory, advertisingIdManager, analytics,
                                                            appInfo->DataRegulationsInfoProvider(), deviceInfo,
                                                            nativePopup->NativePopup(), localization,
                                                            googleCmp->GoogleCmpManager(), push->PushNotifications()));
    // Takes both the push service and the deep links, so it cannot move above either.
    const auto& attribution = Register(
        _attribution, std::make_shared<bfn::AttributionComposer>(remoteConfigProvider, appInfoProvider, push->PushNotifications(),
                                                                 loggerFactory, analytics, deepLinks->DeepLinks()));
    // Takes the ad manager, so it has to follow the ads module.
    Register(_telemetry, std::make_shared<bfn::TelemetryComposer>(analytics, ads->AdManager(), appInfoProvider, lifecycleEvents,
                                                                  loggerFactory, startupTime, remoteConfigProvider));
    // Ends the longest chain: analytics leads to push and deep links, these to attribution, and
    // the attribution manager to the game server, whose install and init requests report the
    // stored attribution.
    Register(_gameServer, std::make_shared<lexiburst::GameServerComposer>(
                              loggerFactory, dateTime, deviceInfo, appInfoProvider, startupTime, session->SessionInfoProvider(),
                              advertisingIdManager, remoteConfigProvider, analytics, lifecycleEvents,
                              attribution->AttributionManager()));
    // Runs after the last registration, so the Host is given the complete set.
    return std::make_shared<Host>(_composers);
}

}  // namespace lexiburst
