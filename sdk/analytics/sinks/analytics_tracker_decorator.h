#pragma once

#include <memory>

#include "sdk/analytics/pipeline/analytics_handlers.h"
#include "sdk/analytics/pipeline/analytics_proxy.h"
#include "sdk/core/logging/logger.h"

namespace bfn {

// Stamps every event's Data with the app's version ("app_version"), the
// proxy's current UTC time in the round-trip form ("created_at"), whether
// the network is out of reach ("offline") and, when the proxy knows the
// session, its number ("session_number").
class AnalyticsTrackerDecorator final : public IAnalyticsDecorator {
public:
    // Throws std::invalid_argument without a proxy.
    explicit AnalyticsTrackerDecorator(std::shared_ptr<IAnalyticsProxy> proxy);

    void DecorateEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) override;

private:
    std::shared_ptr<IAnalyticsProxy> _proxy;
    std::shared_ptr<ILogger<AnalyticsTrackerDecorator>> _logger;
};

}  // namespace bfn
