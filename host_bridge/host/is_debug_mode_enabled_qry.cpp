/*
 * A listed device is in debug mode before any host is looked for; otherwise the host's app
 * information decides.
 */
#include "host_bridge/host/is_debug_mode_enabled_qry.h"

#include "host_bridge/host/has_offline_debug_idfv.h"
#include "host_bridge/host/host_builder.h"
#include "host_bridge/host/host_service.h"

namespace lexiburst {

bool IsDebugModeEnabledQry::Execute() {
    if (HasOfflineDebugIdfv::Execute()) return true;
    // The service's builder is preferred, and the static instance is asked only when that is null.
    HostBuilder* builder = IHostService::HostBuilder();
    if (!builder) builder = HostBuilder::Instance();
    if (!builder || !builder->Host()) return false;
    const auto appInfo = builder->AppInfoProvider();
    return appInfo && appInfo->IsDebugMode();
}

}  // namespace lexiburst
