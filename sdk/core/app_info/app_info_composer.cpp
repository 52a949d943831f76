/*
 * Wires up the app-information part of the host from the platform providers, the packaged build
 * settings and the remotely configured debug switch. All of it happens in the constructor, after
 * which the composer only holds the providers it made.
 */
#include "sdk/core/app_info/app_info_composer.h"

#include <utility>

#include "sdk/core/app_info/app_data.h"
#include "sdk/core/app_info/app_info_constants.h"
#include "sdk/core/app_info/debug_config.h"
#include "sdk/core/data/persistent_data_source.h"
#include "sdk/core/device/device_display.h"
#include "sdk/core/device/language_code_provider.h"
#include "sdk/core/device/memory_info_provider.h"
#include "sdk/core/device/operating_system_provider.h"
#include "sdk/core/platform/build_number_provider.h"
#include "sdk/core/remote_config/remote_config_data_source.h"

namespace bfn {

AppInfoComposer::AppInfoComposer(std::shared_ptr<IAdvertisingIdManager> advertisingIdManager,
                                 std::shared_ptr<II2LocService> localizationService,
                                 std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider) {
    std::shared_ptr<IBuildNumberProvider> buildNumberProvider = BuildNumberProvider::Create();
    std::shared_ptr<IOperatingSystemProvider> operatingSystemProvider = IOperatingSystemProvider::Create();
    std::shared_ptr<AppData> appData = AppDataProvider::GetAppData();
    // Made before the app info provider, whose construction counts and saves this app start: if
    // this step throws, no start has been counted.
    auto debugConfigDataSource = std::make_shared<RemoteConfigDataSource<DebugConfig>>(std::move(remoteConfigProvider));
    _appInfoProvider = std::make_shared<bfn::AppInfoProvider>(
        std::move(buildNumberProvider), std::move(advertisingIdManager), std::move(localizationService),
        std::move(operatingSystemProvider), std::move(appData), std::move(debugConfigDataSource));
    // The regulations record has a file of its own, apart from the app information record, and is
    // given a new default record to fall back on.
    _dataRegulationsInfoProvider =
        std::make_shared<bfn::DataRegulationsInfoProvider>(std::make_shared<PersistentDataSource<DataRegulationsInfoData>>(
            AppInfoConstants::DataRegulationsInfoDataPath(), AppInfoConstants::DefaultDataRegulationsData()));
    _deviceInfoProvider = std::make_shared<bfn::DeviceInfoProvider>(
        IDeviceDisplay::Create(), ILanguageCodeProvider::Create(), IMemoryInfoProvider::Create());
    _startupTimeProvider = IStartupTimeProvider::Create();
}

}  // namespace bfn
