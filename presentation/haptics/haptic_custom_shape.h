#pragma once

#include <cstdint>

namespace lexiburst {

// The game's patterns that are played as custom shapes where the device can.
enum class HapticShapedType : std::int32_t {
    TapAvailableTile = 0,
    TapUnavailableTile = 1,
    Match = 2,
    LastMatch = 3,
    ButtonTap = 4,
};

// One step of a custom pattern: a buzz, then a ramp, then a pause, each left
// out when its duration is 0 or less. Durations in milliseconds.
struct HapticCustomShape {
    int BuzzDuration = 0;
    float BuzzIntensity = 0.0f;
    int RampDuration = 0;
    float RampStartIntensity = 0.0f;
    float RampEndIntensity = 0.0f;
    int PauseDuration = 0;
};

}  // namespace lexiburst
