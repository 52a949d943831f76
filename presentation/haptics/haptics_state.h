#pragma once

#include <optional>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// The player's haptics switch, kept in the stored settings as 1 or 0. Read
// from the store once, then from memory.
struct HapticsState {
    static constexpr const char* HapticsEnabledKey = "haptics_enabled";

    // On until the player switches it off.
    static bool IsHapticsEnabled();
    static void SetHapticsEnabled(bool enabled);

private:
    static inline std::optional<bool> _isHapticsEnabled;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _isHapticsEnabled.reset(); });
};

}  // namespace lexiburst
