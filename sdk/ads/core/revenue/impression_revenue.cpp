/*
 * Recognises impression events by name and copies their payload into one typed record, or gives
 * nothing. Both revenue trackers start from this result, so an event refused here counts for
 * neither of them.
 */
#include "sdk/ads/core/revenue/impression_revenue.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/math/decimal.h"

namespace bfn {

namespace {

// Event names are matched exactly; an ad format without a row here earns no counted revenue.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kFormats{{
    {"Ad_Impression_Banner", "banner"},
    {"Ad_Impression_Interstitial", "interstitial"},
    {"Ad_Impression_Rewarded", "rewardedVideo"},
}};

// The pointer refers into the event's payload, so it is good only while the event lives; null
// covers a missing key and a value that is not text.
const std::string* TextOf(const AnalyticsEvent& analyticsEvent, const std::string& key) {
    const AnalyticsValue* value = analyticsEvent.Payload.Find(key);
    return value ? value->As<std::string>() : nullptr;
}

// Accepts the two numeric forms tried here; a value readable as neither gives nothing rather than
// 0.
std::optional<double> RevenueOf(const AnalyticsEvent& analyticsEvent) {
    const AnalyticsValue* value = analyticsEvent.Payload.Find("revenue");
    if (!value) return std::nullopt;
    if (const auto* decimal = value->As<engine::Decimal>()) return decimal->ToDouble();
    if (const auto* number = value->As<double>()) return *number;
    return std::nullopt;
}

}  // namespace

std::optional<ImpressionRevenue> ImpressionRevenue::From(const AnalyticsEvent& analyticsEvent, bool warn) {
    std::string_view format;
    for (const auto& [name, kind] : kFormats)
        if (analyticsEvent.Name == name) format = kind;
    // Empty can serve as the "no match" mark because every row's kind is non-empty.
    if (format.empty()) return std::nullopt;

    const std::string* mediation = TextOf(analyticsEvent, "mediation");
    const std::string* network = TextOf(analyticsEvent, "network");
    const std::string* adUnit = TextOf(analyticsEvent, "adunit");
    const std::optional<double> revenue = RevenueOf(analyticsEvent);
    if (!mediation || !network || !adUnit || !revenue) {
        if (warn)
            engine::Log::Warning("[BFNSDK][Ads] Impression event \"" + analyticsEvent.Name +
                             "\" lacks mediation, network, adunit or a numeric revenue; its revenue is not counted");
        return std::nullopt;
    }
    return ImpressionRevenue{*mediation, *network, *adUnit, std::string(format), *revenue};
}

}  // namespace bfn
