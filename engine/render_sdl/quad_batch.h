#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/render_sdl/rect_union.h"
#include "engine/render_sdl/surface_fill.h"

namespace engine {

// Quads of consecutive draw items, sent to SDL in as few calls as keeping
// their order allows: an item joins what is queued when it draws the same
// way, otherwise the queue is drawn first. The painter flushes before it
// draws anything else or changes the clip, so the order on the screen is
// the order items were added.
//
// Quads come as four screen vertices each, in the order the engine builds
// them: bottom-left, top-left, top-right, bottom-right of the picture.
// Two cheaper forms leave exactly the pixels blending would:
//  - a quad without texture in an opaque colour covers what is under it,
//    so it is drawn without blending (a software renderer then writes the
//    colour rather than mixing it into every pixel);
//  - on the software renderer such a quad that stands upright is filled as
//    the whole-pixel rectangle SDL's triangles cover for it: SDL cuts each
//    corner to whole pixels towards zero and fills the pixels whose centres
//    fall inside, which for an upright quad is the rectangle between the
//    cut corners. Filling a rectangle costs far less than two triangles.
// A run of such rectangles in one colour is filled as their union, so a
// pixel under several of them is written once. A quad whose every corner is
// fully transparent changes nothing and is left out. Given a picture it can
// write straight into (see SurfaceFill), the rectangles are filled there.
class QuadBatch {
public:
    QuadBatch(SDL_Renderer* renderer, bool softwareRaster) : _renderer(renderer), _softwareRaster(softwareRaster) {}

    void Add(SDL_Texture* texture, std::span<const SDL_Vertex> vertices);
    // Triangles as they are, blended: every three indices name one.
    void AddTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    void Flush();
    // The renderer's clip rectangle for what is added from now on (what is
    // queued is drawn first).
    void SetClip(const SDL_Rect& clip);
    // Where opaque rectangles may be filled without SDL.
    void SetSurfaceFill(const SurfaceFill& fill) { _fill = fill; }

    // The rectangle SDL's software triangles fill for an upright quad, or
    // false when the quad is not one this form is known to match.
    static bool UprightRect(const SDL_Vertex* quad, SDL_Rect& rect);

private:
    enum class Kind { Empty, Rects, Geometry };
    void StartRects(SDL_Color color);
    void StartGeometry(SDL_Texture* texture, bool replaces);
    void FillRects();
    // SDL's software triangles go wrong (garbage, or a crash) once a
    // triangle's area times its texture's size grows past what their whole
    // numbers hold: a full-screen video frame on a phone-sized picture does.
    // Such a quad is drawn as a grid of smaller ones that each stay within
    // kSoftwareTriangleLoad, with a wide margin.
    static int SoftwareSplits(SDL_Texture* texture, const SDL_Vertex* quad);
    void AddSplit(const SDL_Vertex* quad, int splits);
    static constexpr double kSoftwareTriangleLoad = 1 << 28;
    static constexpr int kMaxSplits = 64;

    // From this many rectangles in one run on, they are joined first.
    static constexpr std::size_t kUnionFrom = 32;

    SDL_Renderer* _renderer;
    bool _softwareRaster;
    Kind _kind = Kind::Empty;
    SDL_Color _rectColor{};
    SDL_Texture* _texture = nullptr;
    bool _replaces = false;  // drawn without blending
    SDL_Rect _clip{0, 0, 1 << 14, 1 << 14};
    SurfaceFill _fill;
    std::vector<SDL_Rect> _rects;
    RectUnion _union;
    std::vector<SDL_Rect> _covered;
    std::vector<SDL_Rect> _strips;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
