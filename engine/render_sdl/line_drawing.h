#pragma once

#include <vector>

#include "engine/media/line_mesh.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace engine {

class Camera;
class StripRenderer;

// Draws line and trail renderers as their triangle strips, untextured.
// Buffers are kept between frames.
class LineDrawing {
public:
    explicit LineDrawing(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~LineDrawing();

    void Draw(const StripRenderer& strip, const Camera* camera);

private:
    SDL_Renderer* _renderer;
    LineMesh _mesh;
    std::vector<SDL_Vertex> _vertices;
};

}  // namespace engine
