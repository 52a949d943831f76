#pragma once

#include <memory>

#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/app_info/data_regulations_info_provider.h"
#include "sdk/core/device/device_info_provider.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"
#include "sdk/engagement/flow/i2loc_service.h"
#include "sdk/engagement/haptics_consent_support/google_cmp_manager.h"
#include "sdk/engagement/notifications/native_popup.h"
#include "sdk/engagement/notifications/popup_manager.h"
#include "sdk/engagement/notifications/push_notifications.h"

namespace bfn {

// The start-up popups module: the manager with its counters and the four
// popups, registered consent, permission, retry, rate-us.
class PopupsComposer : public IHostComposer {
public:
    // The advertising-id manager is taken and not used. Throws
    // std::invalid_argument when a service a popup needs is missing.
    PopupsComposer(std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider, ILoggerFactory& loggerFactory,
                   std::shared_ptr<IAdvertisingIdManager> advertisingIdManager, std::shared_ptr<IAnalytics> analytics,
                   std::shared_ptr<IDataRegulationsInfoProvider> dataRegulationsInfoProvider,
                   std::shared_ptr<IDeviceInfoProvider> deviceInfoProvider, std::shared_ptr<INativePopup> nativePopup,
                   std::shared_ptr<II2LocService> i2LocService, std::shared_ptr<IGoogleCmpManager> googleCmpManager,
                   std::shared_ptr<IPushNotifications> pushNotifications);

    virtual std::shared_ptr<IPopupManager> PopupManager() const { return _popupManager; }
    virtual std::shared_ptr<IPopupManagerDebugger> PopupManagerDebugger() const { return _popupManagerDebugger; }

protected:
    // For composers that stand their own manager in.
    PopupsComposer() = default;

private:
    std::shared_ptr<IPopupManager> _popupManager;
    std::shared_ptr<IPopupManagerDebugger> _popupManagerDebugger;
};

}  // namespace bfn
