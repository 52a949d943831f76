/*
 * Lists the fields through which the analytics settings are mapped to and from JSON.
 */
#include "sdk/analytics/sinks/analytics_remote_config.h"

#include "engine/json/json.h"
#include "sdk/analytics/pipeline/ordered_dictionary_json.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

const engine::JsonFieldTable<AnalyticsRemoteConfig>& AnalyticsRemoteConfig::JsonFields() {
    // A function-local static is built once, on the first call, and later calls return the same
    // table. A new setting needs an entry here as well as its member, or the table does not know
    // it.
    static const auto table = engine::MakeJsonFields<AnalyticsRemoteConfig>(
        BFN_JSON_FIELD(AnalyticsRemoteConfig, _appsflyerEventAllowlist),
        BFN_JSON_FIELD(AnalyticsRemoteConfig, _appsflyerEventWhitelist),
        BFN_JSON_FIELD(AnalyticsRemoteConfig, _analyticsBatchingStartupDuration),
        BFN_JSON_FIELD(AnalyticsRemoteConfig, _analyticsBatchingDelay),
        BFN_JSON_FIELD(AnalyticsRemoteConfig, _analyticsBatchingDelayStartup),
        BFN_JSON_FIELD(AnalyticsRemoteConfig, _analyticsMilestones));
    return table;
}

}  // namespace bfn
