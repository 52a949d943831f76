#pragma once

#include <memory>

#include "sdk/analytics/attribution/attribution_manager.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/deep_links/deep_links.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"
#include "sdk/engagement/notifications/push_notifications_composer.h"

namespace bfn {

class AdjustAttributionManager;

// The attribution module's place in the host. Its constructor builds the
// Adjust attribution manager over the remote token map and the stored
// attribution, makes it the deep-links service's resolver and adds it to
// analytics as a "Global" sink, so the analytics composer's start of its
// sinks normally starts it; Initialize starts it if that has not.
class AttributionComposer : public IHostComposer {
public:
    // Push notifications may be missing. Throws std::invalid_argument
    // without remote configuration, app information, analytics or deep links.
    AttributionComposer(std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider,
                        std::shared_ptr<IAppInfoProvider> appInfoProvider,
                        std::shared_ptr<IPushNotifications> pushNotifications, ILoggerFactory& loggerFactory,
                        std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IDeepLinks> deepLinks);

    virtual std::shared_ptr<IAttributionManager> AttributionManager() const;

    void Initialize() override;

protected:
    // For stand-ins that hand out a manager of their own: builds nothing.
    AttributionComposer() = default;

private:
    std::shared_ptr<AdjustAttributionManager> _attributionManager;
};

// For builds without an attribution service: the no-op manager, and nothing
// else to build or start.
class NoOpAttributionComposer final : public AttributionComposer {
public:
    NoOpAttributionComposer() : _noOpManager(std::make_shared<NoOpAttributionManager>()) {}

    std::shared_ptr<IAttributionManager> AttributionManager() const override { return _noOpManager; }
    void Initialize() override {}

private:
    std::shared_ptr<NoOpAttributionManager> _noOpManager;
};

}  // namespace bfn
