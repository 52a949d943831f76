/*
 * Builds the payloads of ads events and hands the finished events to analytics. The two static
 * setters fill a payload from an ad or a whole ad unit, LogEvent completes it with the mediation
 * name, and SendAdEvent wraps it in an event with the fixed categories. The setters and LogEvent
 * write into the dictionary they are given, so a caller that shares a payload sees the added keys.
 */
#include "sdk/ads/core/analytics_helper.h"

#include <utility>

#include "engine/math/decimal.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/proxy.h"
#include "sdk/ads/core/units/ad_unit.h"
#include "sdk/analytics/pipeline/analytics_interface.h"

namespace bfn {

const std::vector<std::string>& AnalyticsExtensions::AdEventCategories() {
    static const std::vector<std::string> categories = {"Global", "Ads", "MemoryInfo"};
    return categories;
}

void AnalyticsExtensions::SendAdEvent(IAnalytics& analytics, const std::string& eventName, const AdsPayload& payload) {
    auto analyticsEvent = std::make_shared<AnalyticsEvent>();
    analyticsEvent->Name = eventName;
    analyticsEvent->Categories = AdEventCategories();
    if (payload) analyticsEvent->Payload = *payload;
    analytics.SendEvent(analyticsEvent);
}

void AnalyticsHelper::LogEvent(const std::string& eventName, AdsPayload payload) {
    if (!payload) payload = std::make_shared<AnalyticsDictionary>();
    // A payload from SetAdUnitAnalyticsPayload already names the unit's own mediation, which must
    // not be overwritten by the main provider's.
    if (!payload->Contains("mediation")) {
        const auto& provider = adManager.MainAdProvider();
        payload->Set("mediation", provider ? provider->Name() : std::string());
    }
    // Looked up at the first event rather than at construction, and tried again on each event
    // until the proxy has one; after that the same object is kept.
    if (!analytics) analytics = adManager.Proxy()->Analytics();
    if (analytics) AnalyticsExtensions::SendAdEvent(*analytics, eventName, payload);
}

AdsPayload AnalyticsHelper::SetAdInfoAnalyticsPayload(AdsPayload payload, const AdInfo& adInfo) {
    if (!payload) payload = std::make_shared<AnalyticsDictionary>();
    payload->Set("adunit", adInfo.AdUnitId);
    payload->Set("network", adInfo.NetworkName);
    payload->Set("creative_id", adInfo.CreativeId);
    payload->Set("revenue", engine::Decimal::FromDouble(adInfo.Revenue));
    // A missing or empty id leaves the key out instead of sending an empty string.
    if (adInfo.AuctionId && !adInfo.AuctionId->empty()) payload->Set("auction_id", *adInfo.AuctionId);
    return payload;
}

AdsPayload AnalyticsHelper::SetAdUnitAnalyticsPayload(AdsPayload payload, const IAdUnit& unit) {
    if (!payload) payload = std::make_shared<AnalyticsDictionary>();
    payload->Set("ad_type", unit.AnalyticsType());
    payload->Set("cpm_floor", unit.CpmFloor());
    payload->Set("adunit_tag", unit.Tag());
    payload->Set("mediation", unit.Mediation());
    payload->Set("ranking_revenue", unit.RankingRevenue());
    payload->Set("ad_slot_id", unit.AdSlotId());
    return SetAdInfoAnalyticsPayload(std::move(payload), unit.AdInfo());
}

}  // namespace bfn
