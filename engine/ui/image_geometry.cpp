/*
 * Builds image quads by pairing positions in a rectangle with texture coordinates. Sliced and
 * tiled pictures share one path: Split cuts both rectangles into a three by three grid, and
 * TileRegion fills each cell with the pieces that Pieces cuts along the two axes. Filled crops the
 * rectangle for straight fills and hands partial radial ones to Radial, which walks the outline
 * the sweep uncovers and fans triangles from the pivot. The functions keep no state between calls.
 */
#include "engine/ui/image_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine::ImageGeometry {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// With y pointing up, the corners run clockwise from the bottom-left. Radial gives its triangles
// the same turn.
ImageQuad Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    return {{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}, {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}}};
}

// The rect and uv split at its borders: four edges per axis.
struct Splits {
    float x[4], y[4], u[4], v[4];
};

// Only the position borders are fitted to the rect. The texture borders stay whole, so in a rect
// too small for its frame the corners show their full picture squeezed, not cropped.
Splits Split(Rect rect, Rect uv, Vector4 border, Vector4 uvBorder) {
    const Vector4 b = FitBorders(rect, border);
    return {{rect.xMin(), rect.xMin() + b.x, rect.xMax() - b.z, rect.xMax()},
            {rect.yMin(), rect.yMin() + b.y, rect.yMax() - b.w, rect.yMax()},
            {uv.xMin(), uv.xMin() + uvBorder.x, uv.xMax() - uvBorder.z, uv.xMax()},
            {uv.yMin(), uv.yMin() + uvBorder.y, uv.yMax() - uvBorder.w, uv.yMax()}};
}

// One axis of a tiled region: the cuts along it and the texture coordinates
// of each piece. A step of zero gives the whole span as one piece.
struct Piece {
    float from, to, uvFrom, uvTo;
};

// From 0 to 25 in steps of 10, with texture coordinates 0 to 1, the pieces are 0 to 10, 10 to 20
// and 20 to 25, and the last one stops at texture coordinate 0.5.
std::vector<Piece> Pieces(float from, float to, float uvFrom, float uvTo, float step) {
    // An empty span gives no pieces, which is how cells without a border or a centre drop out of
    // the mesh.
    if (to - from <= 0.0f) return {};
    if (step <= 0.0f) return {{from, to, uvFrom, uvTo}};
    std::vector<Piece> pieces;
    // The small tolerance stops rounding in the repeated additions from leaving a sliver of a tile
    // at the end.
    for (float at = from; at < to - step * 1e-4f; at += step) {
        const float end = std::min(at + step, to);
        pieces.push_back({at, end, uvFrom, uvFrom + (uvTo - uvFrom) * (end - at) / step});
    }
    return pieces;
}

// Crosses the pieces of one column with those of one row, so a cell that is empty on either axis
// adds nothing.
void TileRegion(std::vector<ImageQuad>& out, const Splits& s, int column, int row, float stepX, float stepY) {
    for (const Piece& px : Pieces(s.x[column], s.x[column + 1], s.u[column], s.u[column + 1], stepX))
        for (const Piece& py : Pieces(s.y[row], s.y[row + 1], s.v[row], s.v[row + 1], stepY))
            out.push_back(Quad(px.from, py.from, px.to, py.to, px.uvFrom, py.uvFrom, px.uvTo, py.uvTo));
}

// Where a ray from a point inside (or on the edge of) the rect leaves it.
Vector2 Exit(Rect rect, Vector2 from, float angle) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    constexpr float eps = 1e-6f;
    float t = std::numeric_limits<float>::infinity();
    // Only edges the ray heads towards are tested, and the nearest one wins. The eps keeps a
    // nearly vertical or horizontal ray, whose cosine or sine is rarely an exact zero, from
    // dividing by almost nothing.
    if (dx > eps) t = std::min(t, (rect.xMax() - from.x) / dx);
    if (dx < -eps) t = std::min(t, (rect.xMin() - from.x) / dx);
    if (dy > eps) t = std::min(t, (rect.yMax() - from.y) / dy);
    if (dy < -eps) t = std::min(t, (rect.yMin() - from.y) / dy);
    // An angle that is not a number passes none of the tests above and leaves t infinite, so the
    // point then stays at its start.
    if (!std::isfinite(t)) t = 0.0f;
    // Clamping takes off any rounding overshoot, so outline points never lie outside the rect.
    return {std::clamp(from.x + dx * t, rect.xMin(), rect.xMax()), std::clamp(from.y + dy * t, rect.yMin(), rect.yMax())};
}

struct Sweep {
    Vector2 pivot;
    float start;  // degrees, counter-clockwise from the right
    float range;  // degrees
};

// A clockwise sweep begins at the high end of the pivot's range and runs down. For Radial90 at
// origin 0 it starts at 90 degrees, straight up, and ends at 0, to the right; counter-clockwise
// goes the other way.
Sweep RadialSweep(Rect rect, Image::FillMethod method, int origin, bool clockwise) {
    const Vector2 c = rect.center();
    const Vector2 corners[4] = {{rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()}, {rect.xMax(), rect.yMax()},
                                {rect.xMax(), rect.yMin()}};
    const Vector2 edges[4] = {{c.x, rect.yMin()}, {rect.xMin(), c.y}, {c.x, rect.yMax()}, {rect.xMax(), c.y}};
    // Wraps any origin into 0 to 3, negative ones too: 5 becomes 1 and -1 becomes 3. The tables
    // below are indexed with it.
    origin = ((origin % 4) + 4) % 4;
    // Where the counter-clockwise range each corner or edge pivot sees of the
    // rect begins: corners and edges are numbered so these agree.
    static constexpr float rangeLow[4] = {0.0f, -90.0f, 180.0f, 90.0f};
    // A full turn has no low or high end, so both directions start from the same angle.
    static constexpr float centerStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    switch (method) {
        case Image::FillMethod::Radial90:
            return {corners[origin], clockwise ? rangeLow[origin] + 90.0f : rangeLow[origin], 90.0f};
        case Image::FillMethod::Radial180:
            return {edges[origin], clockwise ? rangeLow[origin] + 180.0f : rangeLow[origin], 180.0f};
        default:
            return {c, centerStart[origin], 360.0f};
    }
}

// Expects an amount strictly between 0 and 1, as Filled ensures. On a square with Radial360,
// origin 2, clockwise and an amount of 0.25, the sweep runs from 90 degrees to 0. The outline is
// the top middle, the top-right corner and the right middle, which makes two triangles.
std::vector<ImageQuad> Radial(Rect rect, Rect uv, Image::FillMethod method, int origin, bool clockwise, float amount) {
    const Sweep sweep = RadialSweep(rect, method, origin, clockwise);
    const float swept = sweep.range * amount;
    const float direction = clockwise ? -1.0f : 1.0f;
    // The outline of what shows: where the sweep starts, the corners it
    // passes, where it stops.
    std::vector<Vector2> outline{Exit(rect, sweep.pivot, sweep.start * kDegrees)};
    struct Passed {
        float at;
        Vector2 corner;
    };
    std::vector<Passed> passed;
    for (Vector2 corner : {Vector2{rect.xMin(), rect.yMin()}, Vector2{rect.xMin(), rect.yMax()},
                           Vector2{rect.xMax(), rect.yMax()}, Vector2{rect.xMax(), rect.yMin()}}) {
        const Vector2 d = corner - sweep.pivot;
        // A corner that is itself the pivot has no direction to measure.
        if (std::abs(d.x) < 1e-6f && std::abs(d.y) < 1e-6f) continue;
        const float angle = std::atan2(d.y, d.x) / kDegrees;
        // Degrees from the start in the sweep's direction, brought into 0 to 360. The second fmod
        // is needed because the first keeps the sign: -45 has to become 315.
        const float along = std::fmod(std::fmod((angle - sweep.start) * direction, 360.0f) + 360.0f, 360.0f);
        // Corners at either end of the sweep are left out, since Exit already gives those points
        // and a repeat would add a triangle of no area.
        if (along > 1e-3f && along < swept - 1e-3f) passed.push_back({along, corner});
    }
    // The corners were visited in a fixed order, but the outline needs them in the order the sweep
    // meets them.
    std::sort(passed.begin(), passed.end(), [](const Passed& a, const Passed& b) { return a.at < b.at; });
    for (const Passed& p : passed) outline.push_back(p.corner);
    outline.push_back(Exit(rect, sweep.pivot, (sweep.start + direction * swept) * kDegrees));

    std::vector<ImageQuad> fan;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        // Kept counter-clockwise on the screen, the order quads come in.
        Vector2 a = outline[i], b = outline[i + 1];
        if (!clockwise) std::swap(a, b);
        ImageQuad q{{sweep.pivot, a, b, b}, {}};
        // Measured against the full rect, so a partial fill uncovers the picture without
        // stretching it.
        for (int k = 0; k < 4; ++k) q.uv[k] = UvAt(rect, uv, q.position[k]);
        fan.push_back(q);
    }
    return fan;
}

}  // namespace

// A border of 8 pixels on a sprite 64 pixels wide, whose uv rect is 0.5 wide, becomes 0.0625.
Vector4 UvBorder(Vector4 px, Vector2 pixels, Rect uv) {
    if (pixels.x <= 0.0f || pixels.y <= 0.0f) return {};
    return {px.x / pixels.x * uv.width, px.y / pixels.y * uv.height, px.z / pixels.x * uv.width,
            px.w / pixels.y * uv.height};
}

// A rect without width or height maps to the start of uv on that axis, which avoids dividing by
// zero.
Vector2 UvAt(Rect rect, Rect uv, Vector2 point) {
    const float tx = rect.width != 0.0f ? (point.x - rect.x) / rect.width : 0.0f;
    const float ty = rect.height != 0.0f ? (point.y - rect.y) / rect.height : 0.0f;
    return {uv.x + tx * uv.width, uv.y + ty * uv.height};
}

ImageQuad SimpleQuad(Rect rect, Rect uv) {
    return Quad(rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax(), uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax());
}

std::vector<ImageQuad> Simple(Rect rect, Rect uv) { return {SimpleQuad(rect, uv)}; }

// A square sprite in a rect of 200 by 100 becomes 100 by 100, moved in by 50 from the left. Empty
// sizes return the rect unchanged, as they have no proportions.
Rect PreserveAspect(Rect rect, Vector2 spriteSize) {
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return rect;
    const float want = spriteSize.x / spriteSize.y;
    const Vector2 c = rect.center();
    if (rect.width / rect.height > want) {
        const float w = rect.height * want;
        return {c.x - w * 0.5f, rect.y, w, rect.height};
    }
    const float h = rect.width / want;
    return {rect.x, c.y - h * 0.5f, rect.width, h};
}

// Each axis is fitted on its own. Borders of 20 and 40 in a width of 30 are scaled by 0.5 to 10
// and 20, which leaves no centre column.
Vector4 FitBorders(Rect rect, Vector4 border) {
    const float w = std::abs(rect.width), h = std::abs(rect.height);
    if (border.x + border.z > w && border.x + border.z > 0.0f) {
        const float k = w / (border.x + border.z);
        border.x *= k;
        border.z *= k;
    }
    if (border.y + border.w > h && border.y + border.w > 0.0f) {
        const float k = h / (border.y + border.w);
        border.y *= k;
        border.w *= k;
    }
    return border;
}

// Steps of zero make every cell a single stretched piece.
std::vector<ImageQuad> Sliced(Rect rect, Rect uv, Vector4 border, Vector4 uvBorder) {
    const Splits s = Split(rect, uv, border, uvBorder);
    std::vector<ImageQuad> quads;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) TileRegion(quads, s, column, row, 0.0f, 0.0f);
    return quads;
}

std::vector<ImageQuad> Tiled(Rect rect, Rect uv, Vector4 border, Vector4 uvBorder, Vector2 tileSize) {
    const Splits s = Split(rect, uv, border, uvBorder);
    float stepX = std::max(0.0f, tileSize.x), stepY = std::max(0.0f, tileSize.y);
    // Too many tiles would stall the frame: let them grow until they fit the cap.
    const float spanX = s.x[2] - s.x[1], spanY = s.y[2] - s.y[1];
    // Counts the centre tiles plus those of the four edges. Doubles keep the product from
    // overflowing as an int could.
    auto count = [&] {
        const double nx = stepX > 0.0f ? std::ceil(spanX / stepX) : 1.0;
        const double ny = stepY > 0.0f ? std::ceil(spanY / stepY) : 1.0;
        return nx * ny + 2.0 * (nx + ny);
    };
    // Doubling both steps keeps the tiles' proportions, and a step of zero stays zero. Tiles of 5
    // in a centre of 1000 by 1000 count 40800, at 10 they count 10400, and at 20 they count 2700,
    // which fits.
    while (count() > kMaxTiles) {
        stepX *= 2.0f;
        stepY *= 2.0f;
    }
    // Only the middle column repeats across and only the middle row repeats upwards, so corners
    // stay single and edges repeat along their length alone.
    std::vector<ImageQuad> quads;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            TileRegion(quads, s, column, row, column == 1 ? stepX : 0.0f, row == 1 ? stepY : 0.0f);
    return quads;
}

std::vector<ImageQuad> Filled(Rect rect, Rect uv, Image::FillMethod method, int origin, bool clockwise,
                              float amount) {
    // NaN needs its own test because it compares false with everything and would pass the range
    // checks.
    if (std::isnan(amount) || amount <= 0.0f) return {};
    amount = std::min(amount, 1.0f);
    if (amount >= 1.0f) return Simple(rect, uv);
    // Rect and texture area are cut by the same share. With origin 1 and an amount of 0.25, a rect
    // from 0 to 200 shows 150 to 200, and texture coordinates from 0 to 1 show 0.75 to 1. An
    // origin other than 1 fills from the left or the bottom.
    Rect r = rect, t = uv;
    switch (method) {
        case Image::FillMethod::Horizontal:
            r.width *= amount;
            t.width *= amount;
            if (origin == 1) {
                r.x = rect.xMax() - r.width;
                t.x = uv.xMax() - t.width;
            }
            return Simple(r, t);
        case Image::FillMethod::Vertical:
            r.height *= amount;
            t.height *= amount;
            if (origin == 1) {
                r.y = rect.yMax() - r.height;
                t.y = uv.yMax() - t.height;
            }
            return Simple(r, t);
        default:
            return Radial(rect, uv, method, origin, clockwise, amount);
    }
}

}  // namespace engine::ImageGeometry
