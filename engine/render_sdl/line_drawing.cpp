#include "engine/render_sdl/line_drawing.h"

#include <SDL.h>

#include "engine/media/line_renderer.h"
#include "engine/render_sdl/screen_point.h"

namespace engine {

LineDrawing::~LineDrawing() = default;

void LineDrawing::Draw(const StripRenderer& strip, const Camera* camera) {
    strip.BuildMesh(_mesh);
    if (_mesh.indices.empty()) return;
    _vertices.clear();
    for (const LineVertex& v : _mesh.vertices)
        _vertices.push_back({ToScreenPoint(camera, v.position), ToSdlColor(v.color), {0.0f, 0.0f}});
    SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), _mesh.indices.data(),
                       static_cast<int>(_mesh.indices.size()));
}

}  // namespace engine
