/*
 * Builds a strip's mesh, converts its vertices to screen pixels and submits it in one SDL call.
 */
#include "engine/render_sdl/line_drawing.h"

#include <SDL.h>

#include "engine/media/line_renderer.h"
#include "engine/media/texture.h"
#include "engine/render_sdl/screen_point.h"
#include "engine/render_sdl/sdl_texture_cache.h"

namespace engine {

// Defined where SDL_Vertex is complete, which destroying the vector needs; the header only
// declares it.
LineDrawing::~LineDrawing() = default;

void LineDrawing::Draw(const StripRenderer& strip, const Camera* camera) {
    strip.BuildMesh(_mesh);
    if (_mesh.indices.empty()) return;
    const auto texture = strip.mainTexture();
    // Without an SDL texture the strip is drawn in its vertex colours alone.
    SDL_Texture* sdlTexture = texture ? _textures.Find(texture.get()).texture : nullptr;
    _vertices.clear();
    // One output vertex per mesh vertex, in the same order, keeps the mesh's indices valid.
    for (const LineVertex& v : _mesh.vertices) {
        // The engine's textures count rows from the bottom, SDL's from the top.
        const SDL_FPoint uv{v.uv.x, 1.0f - v.uv.y};
        _vertices.push_back({ToScreenPoint(camera, v.position), ToSdlColor(v.color), sdlTexture ? uv : SDL_FPoint{0, 0}});
    }
    SDL_RenderGeometry(_renderer, sdlTexture, _vertices.data(), static_cast<int>(_vertices.size()), _mesh.indices.data(),
                       static_cast<int>(_mesh.indices.size()));
}

}  // namespace engine
