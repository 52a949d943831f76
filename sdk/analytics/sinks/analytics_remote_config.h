/*
 * Holds the analytics settings from remote configuration and exposes them read-only through the
 * interface that the proxy's users see. The JSON field table fills the private members, and the
 * registrar makes the type known to the registry.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "sdk/analytics/pipeline/analytics_proxy.h"
#include "sdk/core/remote_config/remote_config_registry.h"

namespace bfn {

// The analytics settings at the top level of the remote-configuration
// document. Without remote values: numbers 0, the rest absent.
class AnalyticsRemoteConfig final : public IAnalyticsConfigData {
public:
    static constexpr const char* Key = "";

    // Returns a reference into this record, as the other optional getters do, so a caller must
    // keep the record alive while using it.
    const std::optional<std::vector<std::string>>& AppsflyerEventAllowlist() const override {
        return _appsflyerEventAllowlist;
    }
    const std::optional<std::string>& AppsflyerEventWhitelist() const override { return _appsflyerEventWhitelist; }
    std::int32_t AnalyticsBatchingStartupDuration() const override { return _analyticsBatchingStartupDuration; }
    std::int32_t AnalyticsBatchingDelay() const override { return _analyticsBatchingDelay; }
    std::int32_t AnalyticsBatchingDelayStartup() const override { return _analyticsBatchingDelayStartup; }
    const std::optional<AnalyticsMilestoneTable>& AnalyticsMilestones() const override { return _analyticsMilestones; }

    static const engine::JsonFieldTable<AnalyticsRemoteConfig>& JsonFields();

private:
    // Absent and empty differ: AppsFlyerAnalyticsSink takes a present list even when it is empty,
    // and turns to the comma-separated text only when the list is absent.
    std::optional<std::vector<std::string>> _appsflyerEventAllowlist;
    std::optional<std::string> _appsflyerEventWhitelist;  // comma-separated
    std::int32_t _analyticsBatchingStartupDuration = 0;
    std::int32_t _analyticsBatchingDelay = 0;
    std::int32_t _analyticsBatchingDelayStartup = 0;
    std::optional<AnalyticsMilestoneTable> _analyticsMilestones;
};

// Kept apart from the record so that start-up code can register the type without creating an
// instance.
struct AnalyticsRemoteConfigRegistrar {
    // Before remote configuration first reads its documents. Not required.
    static void RegisterRemoteConfig() {
        RemoteConfigRegistry::Register<AnalyticsRemoteConfig>(AnalyticsRemoteConfig::Key, false);
    }
};

}  // namespace bfn
