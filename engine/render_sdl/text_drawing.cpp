/*
 * Turns a laid-out text into SDL triangles. DrawTextMesh draws the glyphs first and then the two
 * kinds of line, so lines lie over the letters. Glyphs take position and colour from the mesh's
 * quads, whereas lines are built from the character layout alone, so a change made to the mesh's
 * vertices moves the glyphs and not the lines. Every point goes through the caller's toScreen as
 * the last step.
 */
#include "engine/render_sdl/text_drawing.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render_sdl/sdl_fonts.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// Where lines run, in ems of the character size: below and above the baseline.
constexpr float kUnderlineDrop = 0.12f;
constexpr float kStrikeRise = 0.28f;
constexpr float kLineThickness = 0.07f;

// Scales only the alpha channel: 128 at alpha 0.5 gives 64. The clamp comes before the cast
// because an alpha factor above 1 could otherwise exceed what a byte holds.
SDL_Color Tint(Color32 c, float alpha) {
    const float a = std::clamp(static_cast<float>(c.a) * alpha, 0.0f, 255.0f);
    return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(a))};
}

Color32 Mix(Color32 a, Color32 b, float t) {
    auto ch = [t](std::uint8_t x, std::uint8_t y) {
        // The difference is taken in float, so falling channels work as well: 200 towards 100 at t
        // = 0.25 gives 175. t has to lie in 0 to 1, or the result may not fit a byte.
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

// A point of the character's cell, (0, 0) bottom-left to (1, 1) top-right,
// carried onto its quad (bottom-left, top-left, top-right, bottom-right).
struct QuadMap {
    const Vector3* v;
    const Color32* c;
    Vector3 Position(float u, float w) const {
        return Vector3::Lerp(Vector3::Lerp(v[0], v[3], u), Vector3::Lerp(v[1], v[2], u), w);
    }
    Color32 Color(float u, float w) const { return Mix(Mix(c[0], c[3], u), Mix(c[1], c[2], u), w); }
};

void Fill(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex (&quad)[4]) {
    // Two triangles sharing the diagonal from corner 0 to corner 2. A null texture gives plain
    // vertex colour, which is how DrawLines uses it.
    static const int kIndices[6] = {0, 1, 2, 2, 3, 0};
    SDL_RenderGeometry(renderer, texture, quad, 4, kIndices, 6);
}

void DrawGlyphs(SDL_Renderer* renderer, SdlFonts& fonts, const Text& text, const TextInfo& info,
                const TextMeshInfo& mesh, float alpha, const std::function<SDL_FPoint(Vector3)>& toScreen,
                float pixelsPerUnit) {
    for (const TextCharacterInfo& c : info.characterInfo) {
        // A character's four vertices start at vertexIndex, so all of them must lie inside the
        // mesh before QuadMap points at them.
        if (!c.isVisible || c.vertexIndex < 0 || c.vertexIndex + 3 >= mesh.vertexCount()) continue;
        if (static_cast<int>(mesh.colors32.size()) < mesh.vertexCount()) return;
        const float cellWidth = c.xAdvance;
        const float cellHeight = c.ascender - c.descender;
        if (cellWidth <= 0.0f || cellHeight <= 0.0f) continue;
        const float pixels = c.pointSize * pixelsPerUnit;
        // Half a pixel is the least that still rounds to a raster size of 1; anything smaller
        // would round to 0 and be divided by below. The negated form also drops NaN.
        if (!(pixels >= 0.5f)) continue;
        // The font cache stops at 512 pixels; larger glyphs are stretched.
        const int rasterSize = static_cast<int>(std::lround(std::min(pixels, 512.0f)));
        const SdlGlyph glyph = fonts.Glyph(renderer, c.character, SdlFonts::FaceFor(text.font, c.style), rasterSize);
        if (!glyph.texture) continue;
        // Converts raster pixels to text units, using the capped size. Point size 10 at 2 pixels
        // per unit rasters at 20, so a raster pixel is 0.5 units; at 1024 wanted pixels the raster
        // stays 512 and each of its pixels covers two on screen.
        const float unitsPerPixel = c.pointSize / static_cast<float>(rasterSize);
        // The glyph's picture in the cell's own coordinates.
        const float left = (static_cast<float>(glyph.offsetX) * unitsPerPixel) / cellWidth;
        const float right = left + (static_cast<float>(glyph.width) * unitsPerPixel) / cellWidth;
        // Heights are measured from the descender, the cell's bottom. With baseline 0, descender
        // -2, cell height 10 and 0.5 units per pixel, an ascent of 16 gives top = 1 and a picture
        // height of 20 gives bottom = 0.
        const float top = (c.baseLine + static_cast<float>(glyph.ascent) * unitsPerPixel - c.descender) / cellHeight;
        const float bottom = top - (static_cast<float>(glyph.height) * unitsPerPixel) / cellHeight;
        const QuadMap quad{&mesh.vertices[static_cast<std::size_t>(c.vertexIndex)],
                           &mesh.colors32[static_cast<std::size_t>(c.vertexIndex)]};
        const float corners[4][2] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
        // Same corner order as above, but v runs downwards in the picture, so the bottom corners
        // take v = 1.
        const SDL_FPoint uv[4] = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
        SDL_Vertex out[4];
        bool seen = false;
        for (int i = 0; i < 4; ++i) {
            // The glyph's picture may reach outside its cell. Colours are therefore read at the
            // nearest point within it, since Mix beyond 0 to 1 could overflow a channel; positions
            // use the unclamped corners.
            const SDL_Color color = Tint(quad.Color(std::clamp(corners[i][0], 0.0f, 1.0f),
                                                      std::clamp(corners[i][1], 0.0f, 1.0f)), alpha);
            // A quad is skipped only when all four corners are fully transparent, so a fade across
            // one letter is still drawn.
            seen = seen || color.a > 0;
            out[i] = {toScreen(quad.Position(corners[i][0], corners[i][1])), color, uv[i]};
        }
        if (seen) Fill(renderer, glyph.texture, out);
    }
}

// One band per run of consecutive characters of a line that carry the style.
void DrawLines(SDL_Renderer* renderer, const TextInfo& info, std::uint32_t style, float rise, float alpha,
               const std::function<SDL_FPoint(Vector3)>& toScreen) {
    const int n = info.characterCount();
    for (int i = 0; i < n;) {
        const TextCharacterInfo& first = info.characterInfo[static_cast<std::size_t>(i)];
        if (!(first.style & style) || !first.isVisible) {
            ++i;
            continue;
        }
        // Runs over spaces between marked characters, never past the last visible one.
        int last = i;
        // The band is sized by the largest visible character of the run and placed from the lowest
        // baseline, so mixed sizes share one straight line.
        float size = first.pointSize;
        float baseLine = first.baseLine;
        for (int k = i + 1; k < n; ++k) {
            const TextCharacterInfo& c = info.characterInfo[static_cast<std::size_t>(k)];
            if (c.lineNumber != first.lineNumber || !(c.style & style)) break;
            if (c.isVisible) {
                last = k;
                size = std::max(size, c.pointSize);
                baseLine = std::min(baseLine, c.baseLine);
            }
        }
        const TextCharacterInfo& end = info.characterInfo[static_cast<std::size_t>(last)];
        const float x0 = first.origin, x1 = end.origin + end.xAdvance;
        // For size 20 on baseline 0, the underline centres on -2.4 and is 1.4 thick, running from
        // -3.1 to -1.7; the strike-through centres on 5.6.
        const float y = baseLine + rise * size;
        const float half = 0.5f * std::max(kLineThickness * size, 1e-3f);
        // The whole band takes the first character's colour, even where later ones differ.
        const SDL_Color color = Tint(first.color, alpha);
        const Vector3 corners[4] = {{x0, y - half, 0.0f}, {x0, y + half, 0.0f}, {x1, y + half, 0.0f}, {x1, y - half, 0.0f}};
        SDL_Vertex quad[4];
        for (int q = 0; q < 4; ++q) quad[q] = {toScreen(corners[q]), color, {0.0f, 0.0f}};
        Fill(renderer, nullptr, quad);
        // Trailing spaces of the run are scanned again from here and skipped one by one as not
        // visible.
        i = last + 1;
    }
}

}  // namespace

void DrawTextMesh(SDL_Renderer* renderer, SdlFonts& fonts, const Text& text, float alpha,
                  const std::function<SDL_FPoint(Vector3)>& toScreen, float pixelsPerUnit) {
    const TextInfo& info = text.textInfo();
    const TextMeshInfo& mesh = text.drawnMesh();
    DrawGlyphs(renderer, fonts, text, info, mesh, alpha, toScreen, pixelsPerUnit);
    DrawLines(renderer, info, FontStyleUnderline, -kUnderlineDrop, alpha, toScreen);
    DrawLines(renderer, info, FontStyleStrikethrough, kStrikeRise, alpha, toScreen);
}

}  // namespace engine
