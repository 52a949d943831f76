#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/math/color32.h"
#include "engine/math/vector.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

// A colour for SDL, its alpha scaled by `alpha` (canvas groups, fades).
SDL_Color ToSdl(Color32 color, float alpha);

// Texture coordinates of the engine ((0, 0) bottom-left) for SDL, whose
// rows run from the top.
SDL_FPoint ToSdlUv(Vector2 uv);

// The helpers below append to a buffer the caller keeps between frames;
// toScreen takes a point of the picture's local space to SDL's pixels.

// A UI graphic's mesh as SDL vertices, four per quad. One colour per quad:
// mesh effects tint whole copies.
template <typename ToScreen>
void AppendMeshVertices(const std::vector<UIVertex>& mesh, float alpha, const ToScreen& toScreen,
                        std::vector<SDL_Vertex>& out) {
    for (std::size_t v = 0; v + 3 < mesh.size(); v += 4) {
        const SDL_Color color = ToSdl(mesh[v].color, alpha);
        for (std::size_t k = v; k < v + 4; ++k)
            out.push_back({toScreen(mesh[k].position), color, ToSdlUv({mesh[k].uv0.x, mesh[k].uv0.y})});
    }
}

// Image quads (a sprite renderer's) in one colour.
template <typename ToScreen>
void AppendQuadVertices(std::span<const ImageQuad> quads, SDL_Color color, const ToScreen& toScreen,
                        std::vector<SDL_Vertex>& out) {
    for (const ImageQuad& q : quads)
        for (int k = 0; k < 4; ++k)
            out.push_back({toScreen({q.position[k].x, q.position[k].y, 0.0f}), color, ToSdlUv(q.uv[k])});
}

}  // namespace engine
