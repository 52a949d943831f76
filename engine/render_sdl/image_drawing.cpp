#include "engine/render_sdl/image_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image_geometry.h"

namespace engine {

SDL_Color ToSdl(Color32 c, float alpha) {
    const float a = std::clamp(static_cast<float>(c.a) * alpha, 0.0f, 255.0f);
    return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(a))};
}

SDL_FPoint ToSdlUv(Vector2 uv) { return {uv.x, 1.0f - uv.y}; }

std::vector<SDL_Vertex> MeshVertices(const std::vector<UIVertex>& mesh, float alpha, const ScreenMapping& toScreen) {
    std::vector<SDL_Vertex> out;
    out.reserve(mesh.size() / 4 * 4);
    for (std::size_t v = 0; v + 3 < mesh.size(); v += 4) {
        const SDL_Color colour = ToSdl(mesh[v].color, alpha);
        for (std::size_t k = v; k < v + 4; ++k)
            out.push_back({toScreen(mesh[k].position), colour, ToSdlUv({mesh[k].uv0.x, mesh[k].uv0.y})});
    }
    return out;
}

std::vector<SDL_Vertex> QuadVertices(const std::vector<ImageQuad>& quads, Color32 colour,
                                     const ScreenMapping& toScreen) {
    std::vector<SDL_Vertex> out;
    out.reserve(quads.size() * 4);
    const SDL_Color c = ToSdl(colour, 1.0f);
    for (const ImageQuad& q : quads)
        for (int k = 0; k < 4; ++k)
            out.push_back({toScreen({q.position[k].x, q.position[k].y, 0.0f}), c, ToSdlUv(q.uv[k])});
    return out;
}

}  // namespace engine
