#pragma once

#include <memory>

#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/app_info/data_regulations_info_provider.h"
#include "sdk/engagement/flow/i2loc_service.h"
#include "sdk/core/device/device_info_provider.h"
#include "sdk/core/device/startup_time_provider.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace bfn {

// The app-information module of the host. Building it counts this app start
// and writes the app information file; the composers made after it read its
// four providers.
class AppInfoComposer final : public IHostComposer {
public:
    // Throws std::invalid_argument without a remote-configuration provider.
    AppInfoComposer(std::shared_ptr<IAdvertisingIdManager> advertisingIdManager,
                    std::shared_ptr<II2LocService> localizationService,
                    std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider);

    const std::shared_ptr<IAppInfoProvider>& AppInfoProvider() const { return _appInfoProvider; }
    const std::shared_ptr<IDeviceInfoProvider>& DeviceInfoProvider() const { return _deviceInfoProvider; }
    const std::shared_ptr<IDataRegulationsInfoProvider>& DataRegulationsInfoProvider() const {
        return _dataRegulationsInfoProvider;
    }
    const std::shared_ptr<IStartupTimeProvider>& StartupTimeProvider() const { return _startupTimeProvider; }

private:
    std::shared_ptr<IAppInfoProvider> _appInfoProvider;
    std::shared_ptr<IDataRegulationsInfoProvider> _dataRegulationsInfoProvider;
    std::shared_ptr<IDeviceInfoProvider> _deviceInfoProvider;
    std::shared_ptr<IStartupTimeProvider> _startupTimeProvider;
};

}  // namespace bfn
