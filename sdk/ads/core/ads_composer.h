#pragma once

#include <memory>

#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/analytics/crash_reporting/crashlytics_composer.h"
#include "sdk/analytics/pipeline/session_composer.h"
#include "sdk/core/app_info/advertising_id_manager.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/file_downloader/file_downloader_interface.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace bfn {

// The ad mediation layer as the game reaches it.
class IAdManager {
public:
    virtual ~IAdManager() = default;
};

// The ads module's place in the host. Until the ad mediation core lands it
// builds nothing and hands out no ad manager, so the game runs without ads.
class AdsComposer : public IHostComposer {
public:
    AdsComposer(std::shared_ptr<IFileDownloader> /*fileDownloader*/, IDateTimeProvider& /*dateTimeProvider*/,
                std::shared_ptr<IAppInfoProvider> /*appInfoProvider*/, ILifecycleEvents& /*lifecycleEvents*/,
                std::shared_ptr<IAdvertisingIdManager> /*advertisingIdManager*/,
                std::shared_ptr<ICrashlytics> /*crashlytics*/,
                std::shared_ptr<IRemoteConfigProvider> /*remoteConfigProvider*/,
                std::shared_ptr<ISessionInfoProvider> /*sessionInfoProvider*/, std::shared_ptr<IAnalytics> /*analytics*/) {}

    virtual std::shared_ptr<IAdManager> AdManager() const { return nullptr; }
};

}  // namespace bfn
