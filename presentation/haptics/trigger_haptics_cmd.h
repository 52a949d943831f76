#pragma once

#include <optional>

#include "engine/core/reset_registry.h"
#include "sdk/engagement/haptics/haptic_type.h"

namespace lexiburst {

// The game plays the SDK's standard haptic kinds as they are.
using HapticType = bfn::HapticType;

// The one-line way to play a haptic at once (the service's queue is not
// involved): nothing while the player has haptics off or the device has no
// support. Support is asked of the host once and kept for the run.
struct TriggerHapticsCmd {
    static void Execute(HapticType hapticType);

private:
    static inline std::optional<bool> _isSupported;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _isSupported.reset(); });
};

}  // namespace lexiburst
