#pragma once

#include <memory>

#include "sdk/analytics/pipeline/analytics_handlers.h"

namespace bfn {

// Mirrors every ad impression as a "client_ad_revenue" event.
class ClientAdRevenueTracker final : public IAnalyticsPostprocessor {
public:
    explicit ClientAdRevenueTracker(std::shared_ptr<IAnalytics> analytics) : _analytics(analytics) {}

    void ProcessEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent, IAnalytics& analytics) override;

private:
    // The pipeline it was made for, held weakly: that pipeline owns this
    // tracker among its postprocessors, so a strong hold would keep both
    // alive for ever. The send goes through the one handed to the call,
    // which is the same pipeline.
    std::weak_ptr<IAnalytics> _analytics;
};

}  // namespace bfn
