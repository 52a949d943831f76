#pragma once

#include "sdk/analytics/telemetry/telemetry_config.h"
#include "sdk/core/remote_config/remote_config_registry.h"

namespace bfn {

struct TelemetryConfigRegistrar {
    // Before remote configuration first reads its documents. Not required.
    static void RegisterRemoteConfig() { RemoteConfigRegistry::Register<TelemetryConfig>(TelemetryConfig::Key, false); }
};

}  // namespace bfn
