/*
 * Turns each complete impression event into one client revenue event, sent in US dollars through
 * the pipeline passed to the call.
 */
#include "sdk/ads/core/revenue/client_ad_revenue_tracker.h"

#include "sdk/ads/core/revenue/impression_revenue.h"
#include "sdk/analytics/pipeline/analytics_interface.h"

namespace bfn {

void ClientAdRevenueTracker::ProcessEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent, IAnalytics& analytics) {
    // False keeps this side quiet: RevenueThresholdTracker passes true, so an incomplete
    // impression is not warned about twice.
    const auto impression = ImpressionRevenue::From(*analyticsEvent, false);
    if (!impression) return;
    analytics.SendClientAdRevenueEvent(impression->Mediation, impression->Network, impression->AdUnit,
                                       impression->AdFormat, impression->Revenue, "USD");
}

}  // namespace bfn
