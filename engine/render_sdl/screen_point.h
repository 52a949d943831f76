#pragma once

#include <SDL.h>

#include "engine/camera/camera.h"
#include "engine/core/application.h"

namespace engine {

// A world point on the target: through the camera, or standing for screen
// pixels when there is none; SDL counts rows from the top.
inline SDL_FPoint ToScreenPoint(const Camera* camera, Vector3 world) {
    const Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return {screen.x, static_cast<float>(Screen::height) - screen.y};
}

inline SDL_Color ToSdlColor(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(v <= 0.0f ? 0 : v >= 1.0f ? 255 : v * 255.0f + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace engine
