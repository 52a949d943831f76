/*
 * Lists the fields through which the telemetry record is mapped to and from JSON.
 */
#include "sdk/analytics/telemetry/telemetry_config.h"

#include "engine/json/json.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

const engine::JsonFieldTable<TelemetryConfig>& TelemetryConfig::JsonFields() {
    // Built on the first call and shared afterwards, so the returned reference stays valid until
    // static objects are destroyed at exit.
    static const auto table = engine::MakeJsonFields<TelemetryConfig>(
        BFN_JSON_FIELD(TelemetryConfig, _enabled), BFN_JSON_FIELD(TelemetryConfig, _lowEndDevicesEnabled),
        BFN_JSON_FIELD(TelemetryConfig, _activationRate), BFN_JSON_FIELD(TelemetryConfig, _enabledMetrics));
    return table;
}

}  // namespace bfn
