#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/core/ad_info.h"
#include "sdk/analytics/pipeline/analytics_value.h"

namespace bfn {

class AdManager;
class IAdUnit;
class IAnalytics;

using AdsPayload = std::shared_ptr<AnalyticsDictionary>;

struct AnalyticsExtensions {
    // "Global", "Ads", "MemoryInfo": the categories of every ads event.
    static const std::vector<std::string>& AdEventCategories();
    // Sends the ads event with the payload (an empty one for none), as given.
    static void SendAdEvent(IAnalytics& analytics, const std::string& eventName, const AdsPayload& payload);
};

// The path of the ads events that carry the main provider's name.
class AnalyticsHelper {
public:
    explicit AnalyticsHelper(AdManager& adManager) : adManager(adManager) {}

    // Adds "mediation" (the main provider's name, empty before there is
    // one) unless the payload has it. Nothing is sent without analytics.
    void LogEvent(const std::string& eventName, AdsPayload payload = nullptr);

    // Sets "adunit", "network", "creative_id", "revenue" (a decimal) and,
    // when the ad has one, "auction_id"; returns the same payload.
    static AdsPayload SetAdInfoAnalyticsPayload(AdsPayload payload, const AdInfo& adInfo);
    // Sets "ad_type", "cpm_floor" (a float), "adunit_tag", "mediation",
    // "ranking_revenue" (a double), "ad_slot_id" and then the unit's ad
    // keys; returns the same payload.
    static AdsPayload SetAdUnitAnalyticsPayload(AdsPayload payload, const IAdUnit& unit);

private:
    AdManager& adManager;
    std::shared_ptr<IAnalytics> analytics;
};

}  // namespace bfn
