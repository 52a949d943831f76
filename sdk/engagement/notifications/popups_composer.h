#pragma once

#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/core/app_info/data_regulations_info_provider.h"
#include "sdk/core/app_info/localization_service.h"
#include "sdk/core/device/device_info_provider.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"
#include "sdk/engagement/haptics_consent_support/google_cmp_composer.h"
#include "sdk/engagement/notifications/native_popup_composer.h"
#include "sdk/engagement/notifications/push_notifications_composer.h"

namespace bfn {

// The start-up popups as the game reaches them.
class IPopupManager {
public:
    virtual ~IPopupManager() = default;
    // Counts one more start of the app (popups may wait for a number of them).
    virtual void IncrementAppStartCount() = 0;
    // Completes when the popups for that location are done.
    virtual engine::Task<> ShowPopups(std::string location) = 0;
};

// What the debug tools see of the popups.
class IPopupManagerDebugger {
public:
    virtual ~IPopupManagerDebugger() = default;
};

// The popups module's place in the host. Until the start-up popups land it
// hands out a popup manager that has no popups to show, so a caller that
// waits for them goes on at once.
class PopupsComposer : public IHostComposer {
public:
    PopupsComposer(std::shared_ptr<IRemoteConfigProvider> /*remoteConfigProvider*/, ILoggerFactory& /*loggerFactory*/,
                   std::shared_ptr<IAdvertisingIdManager> /*advertisingIdManager*/,
                   std::shared_ptr<IAnalytics> /*analytics*/,
                   std::shared_ptr<IDataRegulationsInfoProvider> /*dataRegulationsInfoProvider*/,
                   std::shared_ptr<IDeviceInfoProvider> /*deviceInfoProvider*/,
                   std::shared_ptr<INativePopup> /*nativePopup*/,
                   std::shared_ptr<ILocalizationService> /*localizationService*/,
                   std::shared_ptr<IGoogleCmpManager> /*consentManager*/,
                   std::shared_ptr<IPushNotifications> /*pushNotifications*/) {}

    virtual std::shared_ptr<IPopupManager> PopupManager() const { return _popupManager; }
    virtual std::shared_ptr<IPopupManagerDebugger> PopupManagerDebugger() const { return nullptr; }

private:
    class NoPopupsManager final : public IPopupManager {
    public:
        void IncrementAppStartCount() override { ++_appStartCount; }
        engine::Task<> ShowPopups(std::string /*location*/) override { return engine::Task<>::CompletedTask(); }

    private:
        int _appStartCount = 0;
    };

    std::shared_ptr<IPopupManager> _popupManager = std::make_shared<NoPopupsManager>();
};

}  // namespace bfn
