#pragma once

#include <memory>

#include "sdk/engagement/haptics/haptic_feedback.h"

namespace lexiburst {

// Whether the device can play haptics: false without the SDK host or its
// haptic service, and when asking fails.
struct IsHapticsSupportedQry {
    static bool Execute();
    // The host's haptic service; none before the host is built.
    static std::shared_ptr<bfn::IHapticFeedback> HostHapticFeedback();
};

}  // namespace lexiburst
