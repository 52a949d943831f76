#pragma once

#include <string>

#include "engine/math/color.h"

namespace lexiburst {

struct ColorExtensions {
    // "#RRGGBB" from the channels times 255, truncated; alpha is left out.
    static std::string ToHex(const engine::Color& color);
};

}  // namespace lexiburst
