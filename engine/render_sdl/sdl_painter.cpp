/*
 * Turns draw items into screen-space triangles and hands them to SDL. Draw works out an item's
 * clip from the viewport and its masks, then picks a path by the item's kind. Sprites and graphics
 * build vertices in the shared _vertices buffer and queue them in _batch, while text, particles
 * and strips draw at once, after a flush that keeps the order of the list. BeginFrame has to run
 * before the first Draw of a frame and Flush after the last.
 */
#include "engine/render_sdl/sdl_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/render_sdl/draw_list.h"
#include "engine/render_sdl/image_drawing.h"
#include "engine/render_sdl/line_drawing.h"
#include "engine/render_sdl/particle_drawing.h"
#include "engine/render_sdl/quad_projection.h"
#include "engine/render_sdl/sdl_fonts.h"
#include "engine/render_sdl/sdl_texture_cache.h"
#include "engine/render_sdl/text_drawing.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/mesh_graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"
#include "engine/ui/text.h"

namespace engine {

// Maps a world point to SDL's top-down pixels. With a null camera the point already is in screen
// pixels and only y is flipped: on a screen 1920 high, y 1900 becomes 20.
struct SdlPainter::Mapper {
    const Camera* camera;
    float screenHeight;

    SDL_FPoint operator()(Vector3 world) const {
        const Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
        return {screen.x, screenHeight - screen.y};
    }
};

namespace {

// Narrows a rectangle to the part it shares with another. When they share nothing it returns false
// and leaves the first one unchanged.
bool Intersect(SDL_Rect& into, const SDL_Rect& other) {
    SDL_Rect result;
    if (!SDL_IntersectRect(&into, &other, &result)) return false;
    into = result;
    return true;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, SdlFonts* fonts, SdlTextureCache& textures, bool softwareRaster)
    : _renderer(renderer),
      _fonts(fonts),
      _textures(textures),
      _particles(std::make_unique<ParticleDrawing>(renderer, textures)),
      _lines(std::make_unique<LineDrawing>(renderer, textures)),
      _batch(renderer, softwareRaster) {}

// Defined here because the unique_ptr members need the full ParticleDrawing and LineDrawing types,
// which the header only declares.
SdlPainter::~SdlPainter() = default;

void SdlPainter::SetSurfaceFill(const SurfaceFill& fill) {
    _batch.SetSurfaceFill(fill);
    _particles->SetSurfaceFill(fill);
}

void SdlPainter::SetClip(const SDL_Rect& clip) {
    // Most neighbouring items share a clip; returning here keeps their quads in one batch.
    // _clipSet guards against trusting a clip from the last frame.
    if (_clipSet && SDL_RectEquals(&clip, &_clip)) return;
    _batch.SetClip(clip);  // draws what was queued for the old one first
    SDL_RenderSetClipRect(_renderer, &clip);
    _clip = clip;
    _clipSet = true;
}

void SdlPainter::Submit(SDL_Texture* texture) {
    if (_vertices.empty()) return;
    // The bounding box of all the vertices decides for the whole set. With a clip starting at x 0,
    // a set whose maxX is -2 is dropped, while one reaching -0.5 is kept.
    float minX = _vertices[0].position.x, maxX = minX, minY = _vertices[0].position.y, maxY = minY;
    for (const SDL_Vertex& v : _vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // SDL fills no pixel more than one beyond the corners; a NaN corner
    // fails these tests and leaves the quads to SDL.
    const float left = static_cast<float>(_clip.x), top = static_cast<float>(_clip.y);
    const float right = left + static_cast<float>(_clip.w), bottom = top + static_cast<float>(_clip.h);
    if (maxX < left - 1.0f || minX > right + 1.0f || maxY < top - 1.0f || minY > bottom + 1.0f) return;
    _batch.Add(texture, _vertices);
}

void SdlPainter::Draw(const DrawItem& item, const Camera* camera, const SDL_Rect* viewport) {
    if (!FacesViewer(item)) return;
    const Mapper map{camera, static_cast<float>(Screen::height)};
    // Starts as the whole screen and only shrinks: first to the viewport, then to each mask in
    // turn. As soon as nothing is left the item is skipped.
    SDL_Rect clip{0, 0, Screen::width, Screen::height};
    if (viewport && !Intersect(clip, *viewport)) return;
    // A mask clips to the upright box around its projected corners, so a rotated mask lets through
    // more than its own shape.
    for (const RectTransform* mask : item.masks) {
        const auto corners = mask->GetWorldCorners();
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (const Vector3& corner : corners) {
            const SDL_FPoint p = map(corner);
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        // Rounded outwards so that partly covered pixels stay visible: a mask from 10.4 to 20.2
        // gives x 10 and width 21 - 10 = 11.
        const SDL_Rect area{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                            static_cast<int>(std::ceil(maxX) - std::floor(minX)),
                            static_cast<int>(std::ceil(maxY) - std::floor(minY))};
        if (!Intersect(clip, area)) return;
    }
    SetClip(clip);

    // Sprites and graphics return before the flush below, which is what lets them share a batch.
    if (item.sprite) {
        DrawSprite(*item.sprite, map);
        return;
    }
    // Text is a Graphic as well, but it is drawn from glyphs, so it has to be told apart before
    // DrawGraphic would take it.
    const Text* text =
        item.graphic && item.graphic->IsKind(kinds::kText) ? static_cast<const Text*>(item.graphic) : nullptr;
    if (item.graphic && !text) {
        DrawGraphic(*item.graphic, map);
        return;
    }
    // The rest draws straight away: what is queued goes first.
    _batch.Flush();
    // Text on a canvas fades with its canvas groups; a label is drawn with no group alpha.
    if (text) {
        DrawText(*text, CanvasGroup::CombinedAlpha(text->sceneObject()), map);
    } else if (item.label) {
        DrawText(*item.label, 1.0f, map);
    } else if (item.particles) {
        _particles->Draw(*item.particles, camera);
    } else if (item.strip) {
        _lines->Draw(*item.strip, camera);
    }
}

void SdlPainter::DrawGraphic(const Graphic& graphic, const Mapper& map) {
    if (graphic.IsKind(kinds::kMeshGraphic)) {
        DrawTriangles(static_cast<const MeshGraphic&>(graphic), map);
        return;
    }
    const std::vector<UIVertex> mesh = graphic.BuildMesh();
    // The mesh is a list of quads, so fewer than four vertices draw nothing.
    if (mesh.size() < 4) return;
    const Texture2D* texture = graphic.mainTexture();
    const float alpha = CanvasGroup::CombinedAlpha(graphic.sceneObject());
    if (alpha <= 0.0f) return;
    const Transform& transform = graphic.sceneObject()->transform();
    const auto toScreen = [&](Vector3 local) { return map(transform.TransformPoint(local)); };
    // The buffer is shared by all the paths and the append call adds to its end, so the last
    // item's vertices have to go first.
    _vertices.clear();
    AppendMeshVertices(mesh, alpha, toScreen, _vertices);
    Submit(_textures.Find(texture).texture);
}

// Draws an indexed mesh without a texture. Unlike quads it goes straight to the batch, skipping
// the bounds test in Submit. Alpha is checked first so that a fully faded graphic never builds its
// mesh.
void SdlPainter::DrawTriangles(const MeshGraphic& graphic, const Mapper& map) {
    const float alpha = CanvasGroup::CombinedAlpha(graphic.sceneObject());
    if (alpha <= 0.0f) return;
    graphic.BuildTriangles(_mesh);
    if (_mesh.indices.size() < 3) return;
    const Transform& transform = graphic.sceneObject()->transform();
    _vertices.clear();
    for (const UIVertex& v : _mesh.vertices)
        _vertices.push_back({map(transform.TransformPoint(v.position)), ToSdl(v.color, alpha), ToSdlUv({v.uv0.x, v.uv0.y})});
    _batch.AddTriangles(nullptr, _vertices, _mesh.indices);
}

void SdlPainter::DrawSprite(const SpriteRenderer& renderer, const Mapper& map) {
    // Sprites take no canvas group alpha, hence the factor of 1.
    const SDL_Color color = ToSdl(Color32::FromColor(renderer.color), 1.0f);
    if (color.a == 0) return;  // blending a clear colour leaves every pixel as it was
    renderer.BuildQuads(_quads);
    const Transform& transform = renderer.sceneObject()->transform();
    const auto toScreen = [&](Vector3 local) { return map(transform.TransformPoint(local)); };
    _vertices.clear();
    AppendQuadVertices(_quads, color, toScreen, _vertices);
    Submit(_textures.Find(renderer.sprite->texture.get()).texture);
}

void SdlPainter::DrawText(const Text& text, float alpha, const Mapper& map) {
    if (!_fonts || text.text.empty()) return;
    const Transform& transform = text.sceneObject()->transform();
    // Glyphs are rasterised at the size they cover on the screen.
    const SDL_FPoint p0 = map(transform.TransformPoint({0.0f, 0.0f, 0.0f}));
    // Maps a step of one local unit upwards to find the text's scale. If the two points land at
    // (100, 500) and (100, 497), a unit covers 3 pixels. Measuring by distance keeps this right
    // for rotated text.
    const SDL_FPoint p1 = map(transform.TransformPoint({0.0f, 1.0f, 0.0f}));
    const float pixelsPerUnit = std::hypot(p1.x - p0.x, p1.y - p0.y);
    DrawTextMesh(_renderer, *_fonts, text, alpha,
                 [&](Vector3 local) { return map(transform.TransformPoint(local)); }, pixelsPerUnit);
}

}  // namespace engine
