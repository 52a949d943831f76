#pragma once

#include <span>
#include <vector>

#include "engine/render_sdl/surface_fill.h"


namespace engine {

class Camera;
class ParticleSystem;
struct Particle;
class SdlTextureCache;

// Draws a particle system's live particles as quads, one batch per system,
// in the order its renderer's sort mode asks. Buffers are kept between
// frames, so a warm frame does not allocate.
class ParticleDrawing {
public:
    ParticleDrawing(SDL_Renderer* renderer, SdlTextureCache& textures) : _renderer(renderer), _textures(textures) {}
    ~ParticleDrawing();

    void Draw(const ParticleSystem& system, const Camera* camera);
    // Where opaque squares may be filled without SDL.
    void SetSurfaceFill(const SurfaceFill& fill) { _fill = fill; }

private:
    void DrawUprightSquares(const ParticleSystem& system, std::span<const Particle> particles, float sizeScale,
                            const Camera* camera);

    SDL_Renderer* _renderer;
    SdlTextureCache& _textures;
    SurfaceFill _fill;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<int> _order;
    std::vector<SDL_FRect> _rects;
};

}  // namespace engine
