/*
 * Fills rectangles by storing one mapped pixel value straight into the surface's memory. Both Fill
 * overloads flush SDL's queue, take the clipped bounds once and pass each rectangle to
 * FillClipped. They dereference the renderer and surface without checking, so Ready has to have
 * said yes beforehand.
 */
#include "engine/render_sdl/surface_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {
// Past this the cut to whole pixels is not relied on.
constexpr float kReach = 16384.0f;
}  // namespace

bool SurfaceFill::Ready() const {
    if (!_renderer || !_target || !_target->pixels || SDL_MUSTLOCK(_target) || _target->format->BytesPerPixel != 4)
        return false;
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(_renderer, &sx, &sy);
    // Rectangles are used as surface coordinates with no transform, which holds only at scale 1
    // with a viewport covering the whole target.
    if (sx != 1.0f || sy != 1.0f) return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(_renderer, &viewport);
    return viewport.x == 0 && viewport.y == 0 && viewport.w == _target->w && viewport.h == _target->h;
}

SDL_Rect SurfaceFill::Bounds() const {
    SDL_Rect bounds{0, 0, _target->w, _target->h};
    if (SDL_RenderIsClipEnabled(_renderer)) {
        SDL_Rect clip, both;
        SDL_RenderGetClipRect(_renderer, &clip);
        // A clip rectangle wholly off the picture gives empty bounds, and FillClipped then returns
        // early for every rectangle.
        if (!SDL_IntersectRect(&bounds, &clip, &both)) return {0, 0, 0, 0};
        bounds = both;
    }
    return bounds;
}

void SurfaceFill::FillClipped(const SDL_Rect& rect, const SDL_Rect& bounds, Uint32 pixel) const {
    const int x0 = std::max(rect.x, bounds.x), x1 = std::min(rect.x + rect.w, bounds.x + bounds.w);
    const int y0 = std::max(rect.y, bounds.y), y1 = std::min(rect.y + rect.h, bounds.y + bounds.h);
    if (x0 >= x1 || y0 >= y1) return;
    auto* row = static_cast<std::uint8_t*>(_target->pixels) + static_cast<std::ptrdiff_t>(y0) * _target->pitch;
    for (int y = y0; y < y1; ++y, row += _target->pitch) {
        // Rows advance by the pitch in bytes, which may exceed width times 4, while x0 counts
        // whole 32-bit pixels.
        auto* pixels = reinterpret_cast<Uint32*>(row) + x0;
        std::fill(pixels, pixels + (x1 - x0), pixel);
    }
}

void SurfaceFill::Fill(std::span<const SDL_Rect> rects, SDL_Color color) const {
    if (rects.empty()) return;
    // What SDL still holds queued lands first, as it would have.
    SDL_RenderFlush(_renderer);
    const SDL_Rect bounds = Bounds();
    const Uint32 pixel = SDL_MapRGBA(_target->format, color.r, color.g, color.b, color.a);
    for (const SDL_Rect& rect : rects) FillClipped(rect, bounds, pixel);
}

bool SurfaceFill::Fill(std::span<const SDL_FRect> rects, SDL_Color color) const {
    // The condition is written as a negated "all in range" so that NaN, which fails every
    // comparison, is refused too. The whole list is checked before the first store, so a refusal
    // leaves the picture untouched.
    for (const SDL_FRect& r : rects)
        if (!(r.w >= 0.0f && r.h >= 0.0f && std::abs(r.x) < kReach && std::abs(r.y) < kReach && r.w < kReach &&
              r.h < kReach))
            return false;
    if (rects.empty()) return true;
    SDL_RenderFlush(_renderer);
    const SDL_Rect bounds = Bounds();
    const Uint32 pixel = SDL_MapRGBA(_target->format, color.r, color.g, color.b, color.a);
    for (const SDL_FRect& r : rects) {
        // A rectangle at x = 12.7 with width 0.4 becomes x = 12, width 1; x = -0.5 is cut to 0.
        const SDL_Rect cut{static_cast<int>(r.x), static_cast<int>(r.y), std::max(1, static_cast<int>(r.w)),
                           std::max(1, static_cast<int>(r.h))};
        FillClipped(cut, bounds, pixel);
    }
    return true;
}

}  // namespace engine
