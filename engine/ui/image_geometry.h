#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/ui/image.h"
#include "engine/ui/vector4.h"

namespace engine {

// One quad of a picture's mesh: corners bottom-left, top-left, top-right,
// bottom-right, each with its texture coordinates ((0, 0) the texture's
// bottom-left). A triangle is a quad whose last two corners coincide.
struct ImageQuad {
    Vector2 position[4];
    Vector2 uv[4];
};

// The geometry of the image types as plain functions of rectangles, so a
// renderer draws what they give and tests check them without a display.
// `rect` is where the picture goes; `uv` the sprite's part of its texture.
// Borders run left (x), bottom (y), right (z), top (w): `border` in the
// rect's units, `uvBorder` in texture coordinates.
namespace ImageGeometry {

// The whole rect showing the whole uv rect.
ImageQuad SimpleQuad(Rect rect, Rect uv);
std::vector<ImageQuad> Simple(Rect rect, Rect uv);

// The largest rect of the sprite's proportions centred in `rect`.
Rect PreserveAspect(Rect rect, Vector2 spriteSize);

// Borders that fit: where two opposite borders are wider than the rect they
// shrink in proportion, so the frame's corners never overlap.
Vector4 FitBorders(Rect rect, Vector4 border);

// Nine quads: corners unstretched, edges stretched along themselves, the
// centre stretched both ways. Quads of no area are left out.
std::vector<ImageQuad> Sliced(Rect rect, Rect uv, Vector4 border, Vector4 uvBorder);

// As sliced, but the centre repeats the sprite's centre at `tileSize` and
// the edges repeat along themselves; the last tile in a row or column is
// cut (with its texture coordinates) at the rect's edge. A tile size of zero
// stretches instead. At most kMaxTiles tiles: beyond that tiles grow.
inline constexpr int kMaxTiles = 10000;
std::vector<ImageQuad> Tiled(Rect rect, Rect uv, Vector4 border, Vector4 uvBorder, Vector2 tileSize);

// The part of the rect that `amount` (0 to 1) shows.
//  - Horizontal: origin 0 fills from the left, 1 from the right.
//  - Vertical: origin 0 from the bottom, 1 from the top.
//  - Radial90 turns about a corner: origin 0 bottom-left, 1 top-left,
//    2 top-right, 3 bottom-right.
//  - Radial180 turns about an edge's middle: 0 bottom, 1 left, 2 top, 3 right.
//  - Radial360 turns about the centre, starting towards 0 bottom, 1 right,
//    2 top, 3 left.
// Radial fills sweep clockwise (as seen on the screen) or counter-clockwise
// from the start of their range, and come as triangles fanned from the pivot.
std::vector<ImageQuad> Filled(Rect rect, Rect uv, Image::FillMethod method, int origin, bool clockwise,
                              float amount);

// A sprite's pixel borders as texture coordinates of its uv rect.
Vector4 UvBorder(Vector4 pixelBorder, Vector2 spritePixels, Rect uv);

// Where a point of `rect` falls in `uv`.
Vector2 UvAt(Rect rect, Rect uv, Vector2 point);

}  // namespace ImageGeometry

}  // namespace engine
