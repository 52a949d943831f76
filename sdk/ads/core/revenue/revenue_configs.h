#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/json/json_fwd.h"
#include "engine/math/decimal.h"
#include "sdk/core/remote_config/remote_config_registry.h"

namespace bfn {

// The revenue thresholds, at the top level of the remote-configuration
// document (registered with the empty key).
class RevenueThresholdConfig final {
public:
    static constexpr const char* Key = "";

    // "client_ad_revenue_threshold": the single threshold.
    engine::Decimal Threshold;
    // "ccrtcumulative_thresholds": the ladder's steps; absent means none.
    std::optional<std::vector<engine::Decimal>> ThresholdSteps;

    static const engine::JsonFieldTable<RevenueThresholdConfig>& JsonFields();
};

// How long after install the revenue events go out, at the top level of the
// remote-configuration document.
class TimeFrameConfig final {
public:
    static constexpr const char* Key = "";

    // "client_ad_revenue_timeframe", in hours.
    std::int32_t TimeFrameInHours = 0;

    static const engine::JsonFieldTable<TimeFrameConfig>& JsonFields();
};

struct RevenueThresholdConfigRegistrar {
    // Before remote configuration first reads its documents. Not required.
    static void RegisterRemoteConfig() {
        RemoteConfigRegistry::Register<RevenueThresholdConfig>(RevenueThresholdConfig::Key, false);
    }
};

struct TimeFrameConfigRegistrar {
    // Before remote configuration first reads its documents. Not required.
    static void RegisterRemoteConfig() { RemoteConfigRegistry::Register<TimeFrameConfig>(TimeFrameConfig::Key, false); }
};

}  // namespace bfn
