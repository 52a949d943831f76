#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Camera;
class Graphic;
class LineDrawing;
class ParticleDrawing;
class SdlFonts;
class SdlTextureCache;
class SpriteRenderer;
class Text;
struct DrawItem;

// Draws one item of the draw list as textured triangles. World points go to
// the screen through the camera, or stand for screen pixels when there is
// none (an overlay canvas); SDL counts rows from the top.
class SdlPainter {
public:
    SdlPainter(SDL_Renderer* renderer, SdlFonts* fonts, SdlTextureCache& textures);
    ~SdlPainter();

    // viewport: the camera's part of the target, or null for all of it.
    void Draw(const DrawItem& item, const Camera* camera, const SDL_Rect* viewport);

private:
    struct Mapper;
    void DrawGraphic(const Graphic& graphic, const Mapper& map);
    void DrawSprite(const SpriteRenderer& sprite, const Mapper& map);
    void DrawText(const Text& text, float alpha, const Mapper& map);
    void Submit(SDL_Texture* texture, const std::vector<SDL_Vertex>& quads);

    SDL_Renderer* _renderer;
    SdlFonts* _fonts;  // none: no text is drawn
    SdlTextureCache& _textures;
    std::unique_ptr<ParticleDrawing> _particles;
    std::unique_ptr<LineDrawing> _lines;
};

}  // namespace engine
