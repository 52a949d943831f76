#include "engine/render_sdl/sdl_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/render_sdl/draw_list.h"
#include "engine/render_sdl/quad_projection.h"
#include "engine/render_sdl/sdl_fonts.h"
#include "engine/render_sdl/sdl_texture_cache.h"
#include "engine/render_sdl/text_drawing.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"
#include "engine/ui/text.h"

namespace engine {

struct SdlPainter::Mapper {
    const Camera* camera;
    float screenHeight;

    SDL_FPoint operator()(Vector3 world) const {
        const Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
        return {screen.x, screenHeight - screen.y};
    }
};

namespace {

// A corner of a quad before it reaches the screen: local position and
// sprite coordinates from (0, 0) bottom-left to (1, 1) top-right.
struct Corner {
    Vector3 position;
    Vector2 uv;
};

Corner Lerp(const Corner& a, const Corner& b, float t) {
    return {Vector3::Lerp(a.position, b.position, t), Vector2::Lerp(a.uv, b.uv, t)};
}

SDL_Color ToSdl(Color32 c, float alpha) {
    const float a = std::clamp(static_cast<float>(c.a) * alpha, 0.0f, 255.0f);
    return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(a))};
}

// Corners come bottom-left, top-left, top-right, bottom-right.
void ApplyFill(Corner (&q)[4], Image::FillMethod method, int origin, float amount) {
    switch (method) {
        case Image::FillMethod::Horizontal:
            if (origin == 1) {
                q[1] = Lerp(q[2], q[1], amount);
                q[0] = Lerp(q[3], q[0], amount);
            } else {
                q[2] = Lerp(q[1], q[2], amount);
                q[3] = Lerp(q[0], q[3], amount);
            }
            break;
        case Image::FillMethod::Vertical:
            if (origin == 1) {
                q[0] = Lerp(q[1], q[0], amount);
                q[3] = Lerp(q[2], q[3], amount);
            } else {
                q[1] = Lerp(q[0], q[1], amount);
                q[2] = Lerp(q[3], q[2], amount);
            }
            break;
        default:
            // Radial fills are drawn whole.
            break;
    }
}

// Shrinks the quad about its centre to the sprite's proportions.
void PreserveAspect(Corner (&q)[4], const Sprite& sprite) {
    if (sprite.rect.width <= 0.0f || sprite.rect.height <= 0.0f) return;
    float minX = q[0].position.x, maxX = minX, minY = q[0].position.y, maxY = minY;
    for (const Corner& c : q) {
        minX = std::min(minX, c.position.x);
        maxX = std::max(maxX, c.position.x);
        minY = std::min(minY, c.position.y);
        maxY = std::max(maxY, c.position.y);
    }
    const float w = maxX - minX, h = maxY - minY;
    if (w <= 0.0f || h <= 0.0f) return;
    const float want = sprite.rect.width / sprite.rect.height;
    const float sx = w / h > want ? (h * want) / w : 1.0f;
    const float sy = w / h > want ? 1.0f : (w / want) / h;
    const float cx = (minX + maxX) * 0.5f, cy = (minY + maxY) * 0.5f;
    for (Corner& c : q) {
        c.position.x = cx + (c.position.x - cx) * sx;
        c.position.y = cy + (c.position.y - cy) * sy;
    }
}

// Sprite coordinates to the texture's: SDL's rows run from the top.
SDL_FPoint TextureUv(Vector2 uv, const Sprite* sprite, const Texture2D* texture, const SdlTextureCache::Entry& entry) {
    if (!sprite || !entry.texture) return {uv.x, 1.0f - uv.y};
    const float w = texture && texture->width > 0 ? static_cast<float>(texture->width) : static_cast<float>(entry.width);
    const float h = texture && texture->height > 0 ? static_cast<float>(texture->height) : static_cast<float>(entry.height);
    if (w <= 0.0f || h <= 0.0f) return {uv.x, 1.0f - uv.y};
    return {(sprite->rect.x + uv.x * sprite->rect.width) / w, 1.0f - (sprite->rect.y + uv.y * sprite->rect.height) / h};
}

void PushQuad(std::vector<SDL_Vertex>& out, const SDL_FPoint (&at)[4], SDL_Color color, const SDL_FPoint (&uv)[4]) {
    for (int i = 0; i < 4; ++i) out.push_back({at[i], color, uv[i]});
}

bool Intersect(SDL_Rect& into, const SDL_Rect& other) {
    SDL_Rect result;
    if (!SDL_IntersectRect(&into, &other, &result)) return false;
    into = result;
    return true;
}

}  // namespace

void SdlPainter::Submit(SDL_Texture* texture, const std::vector<SDL_Vertex>& quads) {
    if (quads.empty()) return;
    std::vector<int> indices;
    indices.reserve(quads.size() / 4 * 6);
    for (int q = 0; q + 3 < static_cast<int>(quads.size()); q += 4)
        for (int k : {0, 1, 2, 2, 3, 0}) indices.push_back(q + k);
    SDL_RenderGeometry(_renderer, texture, quads.data(), static_cast<int>(quads.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlPainter::Draw(const DrawItem& item, const Camera* camera, const SDL_Rect* viewport) {
    if (!FacesViewer(item)) return;
    const Mapper map{camera, static_cast<float>(Screen::height)};
    SDL_Rect clip{0, 0, Screen::width, Screen::height};
    if (viewport && !Intersect(clip, *viewport)) return;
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
        const SDL_Rect area{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                            static_cast<int>(std::ceil(maxX) - std::floor(minX)),
                            static_cast<int>(std::ceil(maxY) - std::floor(minY))};
        if (!Intersect(clip, area)) return;
    }
    SDL_RenderSetClipRect(_renderer, &clip);

    if (item.graphic) {
        if (const auto* text = dynamic_cast<const Text*>(item.graphic))
            DrawText(*text, CanvasGroup::CombinedAlpha(text->sceneObject()), map);
        else
            DrawGraphic(*item.graphic, map);
    } else if (item.sprite) {
        DrawSprite(*item.sprite, map);
    } else if (item.label) {
        DrawText(*item.label, 1.0f, map);
    }
}

void SdlPainter::DrawGraphic(const Graphic& graphic, const Mapper& map) {
    const std::vector<UIVertex> mesh = graphic.BuildMesh();
    if (mesh.size() < 4) return;
    const auto* image = dynamic_cast<const Image*>(&graphic);
    const Sprite* sprite = image && image->sprite ? image->sprite.get() : nullptr;
    const Texture2D* texture = sprite ? sprite->texture.get() : nullptr;
    const SdlTextureCache::Entry entry = _textures.Find(texture);
    if (image && image->type == Image::Type::Filled && image->fillAmount() <= 0.0f) return;

    const Transform& transform = graphic.sceneObject()->transform();
    const float alpha = CanvasGroup::CombinedAlpha(graphic.sceneObject());
    if (alpha <= 0.0f) return;
    std::vector<SDL_Vertex> out;
    out.reserve(mesh.size());
    for (std::size_t v = 0; v + 3 < mesh.size(); v += 4) {
        Corner q[4];
        for (int i = 0; i < 4; ++i) q[i] = {mesh[v + i].position, {mesh[v + i].uv0.x, mesh[v + i].uv0.y}};
        if (image && sprite && image->preserveAspect) PreserveAspect(q, *sprite);
        if (image && image->type == Image::Type::Filled && image->fillAmount() < 1.0f)
            ApplyFill(q, image->fillMethod, image->fillOrigin, image->fillAmount());
        SDL_FPoint at[4], uv[4];
        for (int i = 0; i < 4; ++i) {
            at[i] = map(transform.TransformPoint(q[i].position));
            uv[i] = TextureUv(q[i].uv, sprite, texture, entry);
        }
        // One colour per quad: effects tint whole copies.
        PushQuad(out, at, ToSdl(mesh[v].color, alpha), uv);
    }
    Submit(entry.texture, out);
}

void SdlPainter::DrawSprite(const SpriteRenderer& renderer, const Mapper& map) {
    const Sprite& sprite = *renderer.sprite;
    const Texture2D* texture = sprite.texture.get();
    const SdlTextureCache::Entry entry = _textures.Find(texture);
    const Bounds local = sprite.bounds();
    const Vector3 lo = local.min(), hi = local.max();
    const Vector3 corners[4] = {{lo.x, lo.y, 0.0f}, {lo.x, hi.y, 0.0f}, {hi.x, hi.y, 0.0f}, {hi.x, lo.y, 0.0f}};
    const Vector2 uvs[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    const Transform& transform = renderer.sceneObject()->transform();
    SDL_FPoint at[4], uv[4];
    for (int i = 0; i < 4; ++i) {
        at[i] = map(transform.TransformPoint(corners[i]));
        Vector2 u = uvs[i];
        if (renderer.flipX) u.x = 1.0f - u.x;
        if (renderer.flipY) u.y = 1.0f - u.y;
        uv[i] = TextureUv(u, &sprite, texture, entry);
    }
    std::vector<SDL_Vertex> out;
    PushQuad(out, at, ToSdl(Color32::FromColor(renderer.color), 1.0f), uv);
    Submit(entry.texture, out);
}

void SdlPainter::DrawText(const Text& text, float alpha, const Mapper& map) {
    if (!_fonts || text.text.empty()) return;
    const Transform& transform = text.sceneObject()->transform();
    // Glyphs are rasterised at the size they cover on the screen.
    const SDL_FPoint p0 = map(transform.TransformPoint({0.0f, 0.0f, 0.0f}));
    const SDL_FPoint p1 = map(transform.TransformPoint({0.0f, 1.0f, 0.0f}));
    const float pixelsPerUnit = std::hypot(p1.x - p0.x, p1.y - p0.y);
    DrawTextMesh(_renderer, *_fonts, text, alpha,
                 [&](Vector3 local) { return map(transform.TransformPoint(local)); }, pixelsPerUnit);
}

}  // namespace engine
