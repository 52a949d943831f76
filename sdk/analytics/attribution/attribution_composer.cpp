/*
 * Wires one attribution manager into the host. The constructor checks its services, builds the two
 * data sources the manager reads from, and then shares that manager with deep links and analytics;
 * a later Initialize call is passed on to it.
 */
#include "sdk/analytics/attribution/attribution_composer.h"

#include <stdexcept>
#include <utility>

#include "sdk/analytics/attribution/adjust_attribution_manager.h"
#include "sdk/analytics/attribution/adjust_constants.h"
#include "sdk/core/data/persistent_data_source.h"
#include "sdk/core/remote_config/remote_config_data_source.h"

namespace bfn {

AttributionComposer::AttributionComposer(std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider,
                                         std::shared_ptr<IAppInfoProvider> appInfoProvider,
                                         std::shared_ptr<IPushNotifications> pushNotifications,
                                         ILoggerFactory& loggerFactory, std::shared_ptr<IAnalytics> analytics,
                                         std::shared_ptr<IDeepLinks> deepLinks) {
    // Tested before anything is moved or registered, so a throw here leaves deep links and
    // analytics unchanged.
    if (!remoteConfigProvider || !appInfoProvider || !analytics || !deepLinks)
        throw std::invalid_argument(
            "AttributionComposer needs remote configuration, app information, analytics and deep links");
    // No default token map: without remote configuration nothing is mapped.
    auto remoteConfigDataSource = std::make_shared<RemoteConfigDataSource<AdjustRemoteConfig>>(std::move(remoteConfigProvider));
    auto attributionDataSource = std::make_shared<PersistentDataSource<AttributionData>>(
        AdjustConstants::AttributionDataPath(), AdjustConstants::DefaultAttributionData());
    // The providers and data sources are moved from here and are null afterwards. `deepLinks` and
    // `analytics` are not moved, as the registrations below still use them.
    _attributionManager =
        std::make_shared<AdjustAttributionManager>(loggerFactory, std::move(appInfoProvider), std::move(pushNotifications),
                                                   std::move(remoteConfigDataSource), std::move(attributionDataSource));
    deepLinks->SetDeepLinksResolver(_attributionManager);
    analytics->AddSinks({_attributionManager}, {"Global"});
}

std::shared_ptr<IAttributionManager> AttributionComposer::AttributionManager() const { return _attributionManager; }

void AttributionComposer::Initialize() {
    // An object made through the protected default constructor has no manager, so the call does
    // nothing there.
    if (_attributionManager) _attributionManager->Initialize();
}

}  // namespace bfn
