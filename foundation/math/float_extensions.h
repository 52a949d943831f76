#pragma once

namespace lexiburst {

// Neither guards against a zero span: callers pass ranges they know.
struct FloatExtensions {
    static constexpr float Normalize(float value, float min, float max) { return (value - min) / (max - min); }
    static constexpr float Map(float value, float fromMin, float fromMax, float toMin, float toMax) {
        return (value - fromMin) * (toMax - toMin) / (fromMax - fromMin) + toMin;
    }
};

}  // namespace lexiburst
