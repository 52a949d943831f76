#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/vector4.h"

namespace engine {

// A colour as a renderer's vertex stores it: 8 bits per channel.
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

// One vertex of the mesh a UI graphic is drawn with, in the graphic's local
// space. uv0 carries the sprite coordinates in x and y; z and w are free for
// effects that pass more to a shader.
struct UIVertex {
    Vector3 position;
    Color32 color;
    Vector4 uv0;
};

}  // namespace engine
