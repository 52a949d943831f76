/*
 * Wires the ads module together: the constructor wraps the host's services in one proxy, builds
 * the ad manager on it and hooks the revenue processors into the analytics pipeline. Starting the
 * manager is left to Initialize. The proxy has to exist before the other two steps, since both the
 * manager and the processors draw on it.
 */
#include "sdk/ads/core/ads_composer.h"

#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/host_proxy.h"
#include "sdk/ads/core/revenue/client_ad_revenue_tracker.h"
#include "sdk/ads/core/revenue/revenue_threshold_tracker.h"
#include "sdk/ads/core/revenue/time_framed_events_preprocessor.h"
#include "sdk/analytics/pipeline/analytics_logger.h"
#include "sdk/core/data/persistent_data_source.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/remote_config_data_source.h"

namespace bfn {

AdsComposer::AdsComposer(std::shared_ptr<IFileDownloader> fileDownloader, IDateTimeProvider& dateTimeProvider,
                         std::shared_ptr<IAppInfoProvider> appInfoProvider, ILifecycleEvents& lifecycleEvents,
                         std::shared_ptr<IAdvertisingIdManager> advertisingIdManager,
                         std::shared_ptr<ICrashlytics> crashlytics,
                         std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider,
                         std::shared_ptr<ISessionInfoProvider> sessionInfoProvider, std::shared_ptr<IAnalytics> analytics) {
    // The proxy's construction moves these parameters away, so copies are kept for the revenue
    // processors registered at the end.
    const std::shared_ptr<IRemoteConfigProvider> remoteConfig = remoteConfigProvider;
    const std::shared_ptr<IAppInfoProvider> appInfo = appInfoProvider;
    const std::shared_ptr<IAnalytics> pipeline = analytics;
    _proxy = std::make_shared<HostProxy>(std::move(remoteConfigProvider), std::move(appInfoProvider), lifecycleEvents,
                                         std::move(advertisingIdManager), std::move(crashlytics),
                                         std::move(sessionInfoProvider), std::move(fileDownloader), std::move(analytics),
                                         dateTimeProvider);
    _adManager = std::make_shared<bfn::AdManager>(_proxy);
    // Without an analytics pipeline there is nothing to attach to, so no processors are built; the
    // manager is made either way.
    if (pipeline) RegisterRevenueProcessors(*pipeline, remoteConfig, appInfo, dateTimeProvider);
}

void AdsComposer::RegisterRevenueProcessors(IAnalytics& analytics,
                                            const std::shared_ptr<IRemoteConfigProvider>& remoteConfigProvider,
                                            const std::shared_ptr<IAppInfoProvider>& appInfoProvider,
                                            IDateTimeProvider& dateTimeProvider) {
    // The trackers take a shared pointer, which the reference parameter cannot give, so it comes
    // from the proxy; _proxy must be set before this runs.
    const std::shared_ptr<IAnalytics> shared = _proxy->Analytics();
    auto clientTracker = std::make_shared<ClientAdRevenueTracker>(shared);
    // The threshold settings come from remote configuration, while the tracker's own data goes
    // through a persistent source with a relative path and default data to start from.
    auto thresholdTracker = std::make_shared<RevenueThresholdTracker>(
        shared, std::make_shared<RemoteConfigDataSource<RevenueThresholdConfig>>(remoteConfigProvider),
        std::make_shared<PersistentDataSource<RevenueThresholdData>>(
            (std::filesystem::path(RevenueThresholdConstants::DirectoryName) / RevenueThresholdConstants::FileName)
                .string(),
            RevenueThresholdConstants::DefaultData()));
    auto timeFrame = std::make_shared<TimeFramedEventsPreprocessor>(
        dateTimeProvider, appInfoProvider, std::make_shared<RemoteConfigDataSource<TimeFrameConfig>>(remoteConfigProvider),
        AnalyticsLoggerFactoryExtensions::GetAnalyticsLogger(*LoggerFactory::Default()));
    // The time-frame step joins as a preprocessor and the two trackers as postprocessors, so they
    // sit in different stages of the pipeline.
    analytics.AddPreprocessors({timeFrame}, {"TimeFramed"});
    analytics.AddPostprocessors({clientTracker, thresholdTracker}, {"Ads"});
}

void AdsComposer::Initialize() {
    // The constructor that accepts a ready manager may have been given null; then there is nothing
    // to start.
    if (!_adManager) return;
    // The returned task is discarded, so neither its completion nor a failure it carries is seen
    // here.
    static_cast<void>(_adManager->Init());
}

}  // namespace bfn
