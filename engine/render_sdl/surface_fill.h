#pragma once

#include <SDL.h>

#include <span>

namespace engine {

// Opaque rectangles written straight into the 32-bit picture a software
// renderer draws on, row by row with plain stores. SDL's own fill sets the
// same pixels, but fills narrow rectangles a pixel at a time and wide ones
// with stores that bypass the cache; a frame of small overlapping quads is
// several times faster this way.
//
// It covers exactly the pixels SDL's fill does: an integer rectangle as it
// is, a float one from its corner cut towards zero and with its size cut
// the same way but at least one pixel; both within the renderer's clip
// rectangle. Where this cannot be relied on (another renderer, another
// pixel size, a scaled or moved viewport) Ready() says no and callers keep
// SDL's fill.
class SurfaceFill {
public:
    SurfaceFill() = default;
    SurfaceFill(SDL_Renderer* renderer, SDL_Surface* target) : _renderer(renderer), _target(target) {}

    // Whether the fills below can stand in for SDL's now.
    bool Ready() const;
    // Fills with the colour, replacing what is there (no blending).
    void Fill(std::span<const SDL_Rect> rects, SDL_Color color) const;
    // False, filling nothing, when a rectangle is one whose pixels are not
    // known this way (negative, not finite or far off the picture): the
    // caller then hands them all to SDL.
    bool Fill(std::span<const SDL_FRect> rects, SDL_Color color) const;

private:
    SDL_Rect Bounds() const;
    void FillClipped(const SDL_Rect& rect, const SDL_Rect& bounds, Uint32 pixel) const;

    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _target = nullptr;
};

}  // namespace engine
