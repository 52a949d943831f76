/*
 * Converts colours between float channels and bytes, where 255 stands for 1.0.
 */
#include "engine/math/color32.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint8_t ToByte(float channel) {
    // std::clamp passes NaN through, and lround has no defined result for it.
    if (std::isnan(channel)) return 0;
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Color32 Color32::FromColor(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color Color32::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

}  // namespace engine
