/*
 * Builds the start-up popups in one go: the manager, its debugger and the popups registered with
 * it. A single trigger configuration source is shared by the manager and the popups, so they read
 * the same settings. Everything happens in the constructor, and the accessors then hand out what
 * it made.
 */
#include "sdk/engagement/notifications/popups_composer.h"

#include "sdk/core/data/persistent_data_source.h"
#include "sdk/core/remote_config/remote_config_data_source.h"
#include "sdk/engagement/notifications/localization_helper.h"
#include "sdk/engagement/notifications/startup_popups.h"
#include "sdk/engagement/review/native_review_plugin.h"

namespace bfn {

PopupsComposer::PopupsComposer(std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider, ILoggerFactory& loggerFactory,
                               std::shared_ptr<IAdvertisingIdManager> /*advertisingIdManager*/,
                               std::shared_ptr<IAnalytics> analytics,
                               std::shared_ptr<IDataRegulationsInfoProvider> dataRegulationsInfoProvider,
                               std::shared_ptr<IDeviceInfoProvider> deviceInfoProvider,
                               std::shared_ptr<INativePopup> nativePopup, std::shared_ptr<II2LocService> i2LocService,
                               std::shared_ptr<IGoogleCmpManager> googleCmpManager,
                               std::shared_ptr<IPushNotifications> pushNotifications) {
    // Both services are moved into the helper and are null from here on, so code that needs one of
    // them directly must come before this line.
    const auto localizationHelper = std::make_shared<LocalizationHelper>(std::move(i2LocService), std::move(deviceInfoProvider));
    const auto popupsData = std::make_shared<PersistentDataSource<PopupsData>>(PopupsConstants::AppStartCountersDataPath,
                                                                               std::make_shared<PopupsData>());
    const auto triggerConfig = std::make_shared<RemoteConfigDataSource<PopupTriggerConfig>>(remoteConfigProvider);
    // The bfn prefix is needed: inside this class the plain name PopupManager finds the accessor
    // method, which hides the type.
    const auto manager = std::make_shared<bfn::PopupManager>(popupsData, triggerConfig, loggerFactory);
    _popupManager = manager;
    _popupManagerDebugger = std::make_shared<bfn::PopupManagerDebugger>(manager);

    manager->RegisterPopup(std::make_shared<GoogleCmpPopup>(triggerConfig, loggerFactory, analytics,
                                                            std::move(dataRegulationsInfoProvider), std::move(googleCmpManager)));
    // pushNotifications is copied, not moved, because the retry popup below takes it too; moving
    // it here would hand that popup a null pointer.
    manager->RegisterPopup(std::make_shared<PushNotificationsPopup>(
        triggerConfig, loggerFactory, std::make_shared<RemoteConfigDataSource<PushNotificationsPopupConfig>>(remoteConfigProvider),
        pushNotifications));
    // The last use of nativePopup, hence the move.
    manager->RegisterPopup(std::make_shared<PushNotificationsRetryPopup>(triggerConfig, loggerFactory, pushNotifications,
                                                                         localizationHelper, std::move(nativePopup)));
    manager->RegisterPopup(std::make_shared<RateUsPopup>(triggerConfig, loggerFactory, NativeReviewPlugin::Create()));
}

}  // namespace bfn
