#include "engine/render_sdl/quad_batch.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Past this many pixels from the origin the rectangle form is not relied
// on; such quads are left to SDL's triangles, whatever those do there.
constexpr float kRectFormReach = 16384.0f;

// SDL fills rows of 64 bytes and more with stores that bypass the cache.
// For the many small rectangles of a frame, drawn over each other, that is
// several times slower than plain stores, so wider rectangles are filled as
// strips of rows under 64 bytes (16 pixels of 4 bytes).
constexpr int kStripWidth = 15;

}  // namespace

bool QuadBatch::UprightRect(const SDL_Vertex* quad, SDL_Rect& rect) {
    const SDL_FPoint bl = quad[0].position, tl = quad[1].position, tr = quad[2].position, br = quad[3].position;
    // Screen rows run down: the bottom-left corner has the larger y. Mirrored
    // or turned quads arrive in another corner order, which SDL may draw
    // another way, so they keep the triangles. NaN fails every test here.
    if (!(bl.x == tl.x && tr.x == br.x && tl.y == tr.y && bl.y == br.y && bl.x < br.x && tl.y < bl.y)) return false;
    if (!(std::abs(bl.x) < kRectFormReach && std::abs(br.x) < kRectFormReach && std::abs(tl.y) < kRectFormReach &&
          std::abs(bl.y) < kRectFormReach))
        return false;
    const int left = static_cast<int>(bl.x), right = static_cast<int>(br.x);
    const int top = static_cast<int>(tl.y), bottom = static_cast<int>(bl.y);
    rect = {left, top, right - left, bottom - top};
    return true;
}

void QuadBatch::Add(SDL_Texture* texture, std::span<const SDL_Vertex> vertices) {
    for (std::size_t q = 0; q + 4 <= vertices.size(); q += 4) {
        const SDL_Vertex* quad = &vertices[q];
        bool seen = false, opaque = true, uniform = true;
        for (int k = 0; k < 4; ++k) {
            seen = seen || quad[k].color.a > 0;
            opaque = opaque && quad[k].color.a == 255;
            uniform = uniform && SameColor(quad[k].color, quad[0].color);
        }
        if (!seen) continue;
        const bool replaces = opaque && !texture;
        SDL_Rect rect;
        if (replaces && uniform && _softwareRaster && UprightRect(quad, rect)) {
            StartRects(quad[0].color);
            if (rect.w > 0 && rect.h > 0) _rects.push_back(rect);
            continue;
        }
        StartGeometry(texture, replaces);
        const int splits = texture && _softwareRaster ? SoftwareSplits(texture, quad) : 1;
        if (splits > 1) {
            AddSplit(quad, splits);
            continue;
        }
        const int base = static_cast<int>(_vertices.size());
        _vertices.insert(_vertices.end(), quad, quad + 4);
        for (int k : {0, 1, 2, 2, 3, 0}) _indices.push_back(base + k);
    }
}

int QuadBatch::SoftwareSplits(SDL_Texture* texture, const SDL_Vertex* quad) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return 1;
    // Twice the quad's area in pixels: the cross product of its diagonals.
    const SDL_FPoint a = quad[0].position, b = quad[1].position, c = quad[2].position, d = quad[3].position;
    const double doubledArea =
        std::abs(static_cast<double>(c.x - a.x) * (d.y - b.y) - static_cast<double>(d.x - b.x) * (c.y - a.y));
    const double load = doubledArea * std::max(w, h);
    if (load <= kSoftwareTriangleLoad) return 1;
    return std::min(kMaxSplits, static_cast<int>(std::ceil(std::sqrt(load / kSoftwareTriangleLoad))));
}

void QuadBatch::AddSplit(const SDL_Vertex* quad, int splits) {
    // A point of the quad at (s, t) across it, s from its left edge, t from
    // its bottom one, position and texture coordinates alike. Corners shared
    // by neighbouring pieces come out of the same sums, so the pieces meet
    // without gaps.
    const auto at = [quad](float s, float t) {
        const auto mix = [s, t](float bl, float tl, float tr, float br) {
            return (bl * (1 - s) + br * s) * (1 - t) + (tl * (1 - s) + tr * s) * t;
        };
        SDL_Vertex v = quad[0];
        v.position = {mix(quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x),
                      mix(quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y)};
        v.tex_coord = {mix(quad[0].tex_coord.x, quad[1].tex_coord.x, quad[2].tex_coord.x, quad[3].tex_coord.x),
                       mix(quad[0].tex_coord.y, quad[1].tex_coord.y, quad[2].tex_coord.y, quad[3].tex_coord.y)};
        return v;
    };
    const auto f = [splits](int i) { return static_cast<float>(i) / static_cast<float>(splits); };
    const int base = static_cast<int>(_vertices.size());
    for (int j = 0; j <= splits; ++j)
        for (int i = 0; i <= splits; ++i) _vertices.push_back(at(f(i), f(j)));
    const auto index = [base, splits](int i, int j) { return base + j * (splits + 1) + i; };
    for (int j = 0; j < splits; ++j)
        for (int i = 0; i < splits; ++i) {
            const int bl = index(i, j), tl = index(i, j + 1), tr = index(i + 1, j + 1), br = index(i + 1, j);
            for (int k : {bl, tl, tr, tr, br, bl}) _indices.push_back(k);
        }
}

void QuadBatch::AddTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                             std::span<const int> indices) {
    if (vertices.empty() || indices.size() < 3) return;
    StartGeometry(texture, false);
    const int base = static_cast<int>(_vertices.size());
    const int count = static_cast<int>(vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
        // A triangle naming a vertex the mesh lacks is left out, not drawn wild.
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= count ||
            std::min({indices[i], indices[i + 1], indices[i + 2]}) < 0)
            continue;
        for (std::size_t k = i; k < i + 3; ++k) _indices.push_back(base + indices[k]);
    }
}

void QuadBatch::StartRects(SDL_Color color) {
    if (_kind == Kind::Rects && SameColor(color, _rectColor)) return;
    Flush();
    _kind = Kind::Rects;
    _rectColor = color;
}

void QuadBatch::StartGeometry(SDL_Texture* texture, bool replaces) {
    if (_kind == Kind::Geometry && texture == _texture && replaces == _replaces) return;
    Flush();
    _kind = Kind::Geometry;
    _texture = texture;
    _replaces = replaces;
}

void QuadBatch::SetClip(const SDL_Rect& clip) {
    Flush();
    _clip = clip;
}

void QuadBatch::FillRects() {
    // Many rectangles of one colour, drawn over each other: each pixel they
    // cover is written once.
    std::span<const SDL_Rect> rects = _rects;
    _covered.clear();
    if (_rects.size() >= kUnionFrom && _union.Cover(_rects, _clip, _covered)) rects = _covered;
    if (_fill.Ready()) {
        _fill.Fill(rects, _rectColor);
        return;
    }
    _strips.clear();
    for (const SDL_Rect& rect : rects)
        for (int x = rect.x; x < rect.x + rect.w; x += kStripWidth)
            _strips.push_back({x, rect.y, std::min(kStripWidth, rect.x + rect.w - x), rect.h});
    if (_strips.empty()) return;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, _rectColor.r, _rectColor.g, _rectColor.b, _rectColor.a);
    SDL_RenderFillRects(_renderer, _strips.data(), static_cast<int>(_strips.size()));
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void QuadBatch::Flush() {
    if (_kind == Kind::Rects && !_rects.empty()) {
        FillRects();
    } else if (_kind == Kind::Geometry && !_indices.empty()) {
        // Untextured geometry blends as the renderer's draw mode says.
        if (_replaces) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()),
                           _indices.data(), static_cast<int>(_indices.size()));
        if (_replaces) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    _kind = Kind::Empty;
    _rects.clear();
    _vertices.clear();
    _indices.clear();
}

}  // namespace engine
