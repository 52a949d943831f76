#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task_completion_source.h"
#include "sdk/ads/core/ad_info.h"
#include "sdk/ads/core/units/ad_unit.h"
#include "sdk/analytics/pipeline/analytics_value.h"

namespace bfn {

// Extra analytics fields of one show.
using CustomAnalyticsParams = std::shared_ptr<AnalyticsDictionary>;

// One show request as the ad manager builds it.
struct AdData {
    std::string Placement;
    // May be the manager's current show parameters themselves.
    bfn::CustomAnalyticsParams CustomAnalyticsParams;
    // The ranked candidates.
    std::vector<std::shared_ptr<IAdUnit>> AdUnits;
    // Made when the first ad of the show starts.
    std::optional<engine::TaskCompletionSource<bool>> tcs;
    // Every ad shown for this request, in order.
    std::vector<AdInfo> ads;

    // The first candidate; none without candidates.
    std::shared_ptr<IAdUnit> AdUnit() const { return AdUnits.empty() ? nullptr : AdUnits.front(); }
};

}  // namespace bfn
