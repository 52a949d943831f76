#pragma once

#include <vector>

#include "engine/media/line_mesh.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace engine {

class Camera;
class StripRenderer;

class SdlTextureCache;

// Draws line and trail renderers as their triangle strips, with their main
// texture when they have one that has pixels. Buffers are kept between
// frames.
class LineDrawing {
public:
    LineDrawing(SDL_Renderer* renderer, SdlTextureCache& textures) : _renderer(renderer), _textures(textures) {}
    ~LineDrawing();

    void Draw(const StripRenderer& strip, const Camera* camera);

private:
    SDL_Renderer* _renderer;
    SdlTextureCache& _textures;
    LineMesh _mesh;
    std::vector<SDL_Vertex> _vertices;
};

}  // namespace engine
