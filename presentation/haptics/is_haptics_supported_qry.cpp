/*
 * Reaches the haptic service through the host builder and asks it about the device, turning a
 * missing builder, a missing service or a throwing call into false. The answer is not kept here,
 * so each call asks anew.
 */
#include "presentation/haptics/is_haptics_supported_qry.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "host_bridge/host/host_builder.h"

namespace lexiburst {

std::shared_ptr<bfn::IHapticFeedback> IsHapticsSupportedQry::HostHapticFeedback() {
    HostBuilder* builder = HostBuilder::Instance();
    return builder ? builder->HapticFeedback() : nullptr;
}

bool IsHapticsSupportedQry::Execute() {
    const auto haptic = HostHapticFeedback();
    if (!haptic) return false;
    try {
        return haptic->IsHapticSupported();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[IsHapticsSupportedQry] Cannot ask the device: ") + e.what());
        return false;
    }
}

}  // namespace lexiburst
