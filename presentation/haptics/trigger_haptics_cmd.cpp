#include "presentation/haptics/trigger_haptics_cmd.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "presentation/haptics/haptics_state.h"
#include "presentation/haptics/is_haptics_supported_qry.h"

namespace lexiburst {

void TriggerHapticsCmd::Execute(HapticType hapticType) {
    const auto haptic = IsHapticsSupportedQry::HostHapticFeedback();
    // Before the host is built there is nobody to ask: the answer is not
    // kept, so a haptic asked for that early does not switch them off for
    // the whole run.
    if (!haptic) return;
    if (!_isSupported) _isSupported = IsHapticsSupportedQry::Execute();
    if (!HapticsState::IsHapticsEnabled() || !*_isSupported) return;
    try {
        haptic->Trigger(hapticType);
    } catch (const std::exception& e) {
        engine::Log::Error("[TriggerHapticsCmd] Failed to trigger " + bfn::ToString(hapticType) + ": " + e.what());
    }
}

}  // namespace lexiburst
