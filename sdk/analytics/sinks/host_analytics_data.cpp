/*
 * Lists the two stored fields for reading and writing as JSON; the table is built on the first
 * call and shared afterwards.
 */
#include "sdk/analytics/sinks/host_analytics_data.h"

#include "engine/json/json.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

const engine::JsonFieldTable<HostAnalyticsData>& HostAnalyticsData::JsonFields() {
    static const auto table = engine::MakeJsonFields<HostAnalyticsData>(
        BFN_JSON_FIELD(HostAnalyticsData, _gameRoundId), BFN_JSON_FIELD(HostAnalyticsData, _eventCounter));
    return table;
}

}  // namespace bfn
