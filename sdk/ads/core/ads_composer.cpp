#include "sdk/ads/core/ads_composer.h"

#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/host_proxy.h"

namespace bfn {

AdsComposer::AdsComposer(std::shared_ptr<IFileDownloader> fileDownloader, IDateTimeProvider& dateTimeProvider,
                         std::shared_ptr<IAppInfoProvider> appInfoProvider, ILifecycleEvents& lifecycleEvents,
                         std::shared_ptr<IAdvertisingIdManager> advertisingIdManager,
                         std::shared_ptr<ICrashlytics> crashlytics,
                         std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider,
                         std::shared_ptr<ISessionInfoProvider> sessionInfoProvider, std::shared_ptr<IAnalytics> analytics) {
    _proxy = std::make_shared<HostProxy>(std::move(remoteConfigProvider), std::move(appInfoProvider), lifecycleEvents,
                                         std::move(advertisingIdManager), std::move(crashlytics),
                                         std::move(sessionInfoProvider), std::move(fileDownloader), std::move(analytics),
                                         dateTimeProvider);
    _adManager = std::make_shared<bfn::AdManager>(_proxy);
    // The revenue trackers and the time-framed events preprocessor join the
    // analytics pipeline here once they exist.
}

void AdsComposer::Initialize() {
    if (!_adManager) return;
    static_cast<void>(_adManager->Init());
}

}  // namespace bfn
