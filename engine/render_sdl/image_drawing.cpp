/*
 * Converts engine colours and texture coordinates to SDL's, clamping the scaled alpha to 0–255 so
 * it fits a byte.
 */
#include "engine/render_sdl/image_drawing.h"

#include <algorithm>
#include <cmath>

namespace engine {

SDL_Color ToSdl(Color32 c, float alpha) {
    const float a = std::clamp(static_cast<float>(c.a) * alpha, 0.0f, 255.0f);
    return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(a))};
}

SDL_FPoint ToSdlUv(Vector2 uv) { return {uv.x, 1.0f - uv.y}; }

}  // namespace engine
