#pragma once

#include <memory>

#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/ads/core/ad_manager_interface.h"
#include "sdk/analytics/crash_reporting/crashlytics.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/analytics/pipeline/session_service.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/file_downloader/file_downloader_interface.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace bfn {

class IProxy;

// The ads module's place in the host: builds the host proxy and the ad
// manager on it when made (so the ads record is registered before remote
// configuration first reads its documents), and starts the manager when
// the host initialises.
class AdsComposer : public IHostComposer {
public:
    // Throws std::invalid_argument without a remote-config provider or an
    // advertising-id manager.
    AdsComposer(std::shared_ptr<IFileDownloader> fileDownloader, IDateTimeProvider& dateTimeProvider,
                std::shared_ptr<IAppInfoProvider> appInfoProvider, ILifecycleEvents& lifecycleEvents,
                std::shared_ptr<IAdvertisingIdManager> advertisingIdManager, std::shared_ptr<ICrashlytics> crashlytics,
                std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider,
                std::shared_ptr<ISessionInfoProvider> sessionInfoProvider, std::shared_ptr<IAnalytics> analytics);
    // Over an ad manager built elsewhere (hosts that bring their own).
    explicit AdsComposer(std::shared_ptr<IAdManager> adManager) : _adManager(std::move(adManager)) {}

    virtual std::shared_ptr<IAdManager> AdManager() const { return _adManager; }
    // Starts the manager and does not wait for it.
    void Initialize() override;

protected:
    // The manager this composer made or was given.
    const std::shared_ptr<IAdManager>& OwnAdManager() const { return _adManager; }

private:
    // The revenue events' processors, on the pipeline before its Init.
    void RegisterRevenueProcessors(IAnalytics& analytics, const std::shared_ptr<IRemoteConfigProvider>& remoteConfigProvider,
                                   const std::shared_ptr<IAppInfoProvider>& appInfoProvider,
                                   IDateTimeProvider& dateTimeProvider);

    std::shared_ptr<IProxy> _proxy;
    std::shared_ptr<IAdManager> _adManager;
};

}  // namespace bfn
