#pragma once

#include <cstdint>

#include "engine/math/color.h"

namespace engine {

// A colour as pixels and vertices store it: 8 bits per channel, laid out in
// memory as red, green, blue, alpha.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color32&) const = default;

    // Channels clamped to [0, 1] and rounded to the nearest step.
    static Color32 FromColor(Color c);
    Color ToColor() const;
};

}  // namespace engine
