#include "foundation/text/color_extensions.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace lexiburst {

namespace {

// A channel outside [0, 1] keeps its truncated value (as two or more hex
// digits); only what an int cannot hold, or NaN, is pinned first.
std::uint32_t Channel(float value) {
    const float scaled = value * 255.0f;
    if (std::isnan(scaled)) return 0;
    if (scaled >= 2147483647.0f) return 0x7FFFFFFFu;
    if (scaled <= -2147483648.0f) return 0x80000000u;
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(scaled));
}

}  // namespace

std::string ColorExtensions::ToHex(const engine::Color& color) {
    char text[32];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
    return text;
}

}  // namespace lexiburst
