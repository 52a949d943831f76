#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/math/color32.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

struct ImageQuad;

// From a picture's local space to SDL's screen pixels.
using ScreenMapping = std::function<SDL_FPoint(Vector3 local)>;

// A colour for SDL, its alpha scaled by `alpha` (canvas groups, fades).
SDL_Color ToSdl(Color32 colour, float alpha);

// Texture coordinates of the engine ((0, 0) bottom-left) for SDL, whose
// rows run from the top.
SDL_FPoint ToSdlUv(Vector2 uv);

// A UI graphic's mesh as SDL vertices, four per quad. One colour per quad:
// mesh effects tint whole copies.
std::vector<SDL_Vertex> MeshVertices(const std::vector<UIVertex>& mesh, float alpha, const ScreenMapping& toScreen);

// Image quads (a sprite renderer's) in one colour.
std::vector<SDL_Vertex> QuadVertices(const std::vector<ImageQuad>& quads, Color32 colour,
                                     const ScreenMapping& toScreen);

}  // namespace engine
