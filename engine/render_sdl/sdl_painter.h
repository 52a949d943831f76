#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render_sdl/quad_batch.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/mesh_graphic.h"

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

// Draws the items of the draw list, in the order given, as textured
// triangles. World points go to the screen through the camera, or stand for
// screen pixels when there is none (an overlay canvas); SDL counts rows from
// the top. Sprites and images that follow each other are batched (see
// QuadBatch), so the frame is drawn only once Flush has run.
class SdlPainter {
public:
    // softwareRaster: the renderer is SDL's software one (see QuadBatch).
    SdlPainter(SDL_Renderer* renderer, SdlFonts* fonts, SdlTextureCache& textures, bool softwareRaster);
    ~SdlPainter();

    // Before the first item of a frame: the renderer has reset the clip.
    void BeginFrame() { _clipSet = false; }
    // viewport: the camera's part of the target, or null for all of it.
    void Draw(const DrawItem& item, const Camera* camera, const SDL_Rect* viewport);
    // Draws what is still batched.
    void Flush() { _batch.Flush(); }
    // Lets opaque rectangles be written straight into the picture drawn on.
    void SetSurfaceFill(const SurfaceFill& fill);

private:
    struct Mapper;
    void DrawGraphic(const Graphic& graphic, const Mapper& map);
    void DrawTriangles(const MeshGraphic& graphic, const Mapper& map);
    void DrawSprite(const SpriteRenderer& sprite, const Mapper& map);
    void DrawText(const Text& text, float alpha, const Mapper& map);
    void SetClip(const SDL_Rect& clip);
    // Batches the built vertices unless they all lie outside the clip.
    void Submit(SDL_Texture* texture);

    SDL_Renderer* _renderer;
    SdlFonts* _fonts;  // none: no text is drawn
    SdlTextureCache& _textures;
    std::unique_ptr<ParticleDrawing> _particles;
    std::unique_ptr<LineDrawing> _lines;
    QuadBatch _batch;
    SDL_Rect _clip{};
    bool _clipSet = false;
    // Kept between items so drawing does not allocate once warm.
    std::vector<ImageQuad> _quads;
    std::vector<SDL_Vertex> _vertices;
    UIMesh _mesh;
};

}  // namespace engine
