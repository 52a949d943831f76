#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/analytics/pipeline/analytics_event.h"

namespace bfn {

// What the revenue trackers read of an impression event.
struct ImpressionRevenue {
    std::string Mediation;
    std::string Network;
    std::string AdUnit;
    // "banner", "interstitial" or "rewardedVideo".
    std::string AdFormat;
    double Revenue = 0.0;

    // Nothing for an event that is not one of the three impression events.
    // An impression event without "mediation", "network", "adunit" or a
    // numeric "revenue" gives nothing either, with a warning naming it when
    // `warn` says so (both trackers read every impression; one of them tells).
    static std::optional<ImpressionRevenue> From(const AnalyticsEvent& analyticsEvent, bool warn);
};

}  // namespace bfn
