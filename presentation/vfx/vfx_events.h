#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

enum class ScreenShakeIntensity : std::int32_t { Low, Medium, High, Mega };

// Requests to the screen effects. The camera shake listens while it lives.
struct VfxEvents {
    static inline engine::Event<ScreenShakeIntensity> TriggerCameraShakeScreenIntensity;

private:
    static inline const bool _resetRegistered =
        engine::ResetRegistry::Register([] { TriggerCameraShakeScreenIntensity.Clear(); });
};

}  // namespace lexiburst
