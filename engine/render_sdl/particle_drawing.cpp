/*
 * Draws one particle system in three stages: it orders the particles, works out the sprite's part
 * of the texture, then picks a way to paint. Untextured, unturned squares go to DrawUprightSquares
 * as rectangles; everything else becomes one batch of triangles. Both ways paint in the sequence
 * held in _order, which Draw must fill first. The buffers are members that each call refills.
 */
#include "engine/render_sdl/particle_drawing.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/media/particle_system.h"
#include "engine/media/particle_system_renderer.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/render_sdl/screen_point.h"
#include "engine/render_sdl/sdl_texture_cache.h"
#include "engine/scene/scene_object.h"

namespace engine {

ParticleDrawing::~ParticleDrawing() = default;

void ParticleDrawing::Draw(const ParticleSystem& system, const Camera* camera) {
    const auto particles = system.particles();
    if (particles.empty()) return;
    const auto* look = system.sceneObject()->GetComponent<ParticleSystemRenderer>();
    // A disabled renderer hides the system, whereas a missing one means defaults: no sorting and
    // no sprite.
    if (look && !look->enabled()) return;

    // Only indices are sorted; the particles themselves stay where they are.
    _order.resize(particles.size());
    for (std::size_t i = 0; i < particles.size(); ++i) _order[i] = static_cast<int>(i);
    const auto sortMode = look ? look->sortMode : ParticleSystemSortMode::None;
    auto birth = [&](int i) { return particles[static_cast<std::size_t>(i)].birthIndex; };
    switch (sortMode) {
        case ParticleSystemSortMode::OldestInFront:  // drawn last
            // Of birth indices 3 and 7, 7 is painted first and 3 ends up on top.
            std::sort(_order.begin(), _order.end(), [&](int a, int b) { return birth(a) > birth(b); });
            break;
        case ParticleSystemSortMode::YoungestInFront:
            std::sort(_order.begin(), _order.end(), [&](int a, int b) { return birth(a) < birth(b); });
            break;
        case ParticleSystemSortMode::Distance:  // farther (higher z) first
            std::sort(_order.begin(), _order.end(), [&](int a, int b) {
                return system.WorldPosition(particles[static_cast<std::size_t>(a)]).z >
                       system.WorldPosition(particles[static_cast<std::size_t>(b)]).z;
            });
            break;
        case ParticleSystemSortMode::None:
            break;
    }

    const Sprite* sprite = look && look->sprite ? look->sprite.get() : nullptr;
    const Texture2D* texture = sprite ? sprite->texture.get() : nullptr;
    const SdlTextureCache::Entry entry = _textures.Find(texture);
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    if (sprite && entry.texture) {
        // The engine's texture size is preferred, with the cached entry's as the fallback; if
        // neither is positive, the whole texture is used.
        const float w = texture && texture->width > 0 ? static_cast<float>(texture->width) : static_cast<float>(entry.width);
        const float h = texture && texture->height > 0 ? static_cast<float>(texture->height) : static_cast<float>(entry.height);
        if (w > 0.0f && h > 0.0f) {
            // For a 256×128 texture and a rect at (64, 32) of size 64×32, u runs from 0.25 to 0.5
            // and v from 0.5 to 0.75.
            u0 = sprite->rect.x / w;
            u1 = (sprite->rect.x + sprite->rect.width) / w;
            v0 = 1.0f - (sprite->rect.y + sprite->rect.height) / h;  // SDL rows run from the top
            v1 = 1.0f - sprite->rect.y / h;
        }
    }
    // A local simulation grows and turns with its object.
    const Transform& transform = system.sceneObject()->transform();
    const bool local = system.main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const float sizeScale = local ? std::abs(transform.lossyScale().x) : 1.0f;
    const float turnOffset = local ? transform.worldRotationZ() : 0.0f;

    // Plain squares that are not turned fill as rectangles, runs of one
    // colour at a time: far cheaper than triangles for a software renderer.
    if (!entry.texture) {
        // Whole turns such as 360 count as upright. Each particle's own rotation must be exactly
        // 0, and a single turned one sends the whole system to the triangles below.
        bool upright = std::fmod(turnOffset, 360.0f) == 0.0f;
        for (int i : _order) upright = upright && particles[static_cast<std::size_t>(i)].rotation == 0.0f;
        if (upright) {
            DrawUprightSquares(system, particles, sizeScale, camera);
            return;
        }
    }
    _vertices.clear();
    _indices.clear();
    // A textured system never counts as opaque, since its texels may carry alpha of their own.
    bool opaque = !entry.texture;
    for (int i : _order) {
        const Particle& p = particles[static_cast<std::size_t>(i)];
        const Vector3 center = system.WorldPosition(p);
        const float half = p.size * sizeScale * 0.5f;
        const float radians = (p.rotation + turnOffset) * 3.14159265f / 180.0f;
        // Sine and cosine are already scaled by half the size, so each corner is a plain sum. With
        // size 2, scale 1 and no turn, c is 1 and s is 0, giving (-1, -1), (-1, 1), (1, 1) and (1,
        // -1): bottom-left, top-left, top-right, bottom-right. The texture coordinates below
        // follow that order.
        const float c = std::cos(radians) * half, s = std::sin(radians) * half;
        const Vector3 corners[4] = {center + Vector3{-c + s, -s - c, 0.0f}, center + Vector3{-c - s, -s + c, 0.0f},
                                    center + Vector3{c - s, s + c, 0.0f}, center + Vector3{c + s, s - c, 0.0f}};
        const SDL_FPoint uvs[4] = {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}};
        const SDL_Color color = ToSdlColor(p.color);
        // One translucent particle is enough to keep blending on for the whole batch.
        opaque = opaque && color.a == 255;
        const int base = static_cast<int>(_vertices.size());
        for (int k = 0; k < 4; ++k) _vertices.push_back({ToScreenPoint(camera, corners[k]), color, uvs[k]});
        // Two triangles share the diagonal from corner 0 to corner 2; the second particle's
        // indices are 4, 5, 6, 6, 7, 4.
        for (int k : {0, 1, 2, 2, 3, 0}) _indices.push_back(base + k);
    }
    // Plain opaque squares cover what is under them: blending would give the
    // same pixels, only slower.
    if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(_renderer, entry.texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
    // Blending goes back on so that later drawing with this renderer is not left without it.
    if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void ParticleDrawing::DrawUprightSquares(const ParticleSystem& system, std::span<const Particle> particles,
                                         float sizeScale, const Camera* camera) {
    _rects.clear();
    SDL_Color runColor{};
    // Paints the gathered rectangles in the run's colour and empties the buffer; with nothing
    // gathered it does nothing.
    auto flush = [&] {
        if (_rects.empty()) return;
        // Only opaque runs are offered to _fill; if it is not ready or returns false, SDL paints
        // the same rectangles.
        if (runColor.a == 255 && _fill.Ready() && _fill.Fill(_rects, runColor)) {
            _rects.clear();
            return;
        }
        SDL_SetRenderDrawColor(_renderer, runColor.r, runColor.g, runColor.b, runColor.a);
        // An opaque run covers what is under it: the same pixels without blending.
        if (runColor.a == 255) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectsF(_renderer, _rects.data(), static_cast<int>(_rects.size()));
        if (runColor.a == 255) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        _rects.clear();
    };
    for (int i : _order) {
        const Particle& p = particles[static_cast<std::size_t>(i)];
        const SDL_Color color = ToSdlColor(p.color);
        // The flush must come before runColor changes, or the waiting rectangles would take the
        // new colour. Only neighbours in the order are joined, which preserves overlap: red, red,
        // blue, red makes three fills.
        if (!_rects.empty() && (color.r != runColor.r || color.g != runColor.g || color.b != runColor.b ||
                                color.a != runColor.a))
            flush();
        runColor = color;
        const Vector3 center = system.WorldPosition(p);
        const float half = p.size * sizeScale * 0.5f;
        const SDL_FPoint lo = ToScreenPoint(camera, center + Vector3{-half, half, 0.0f});  // top-left on screen
        const SDL_FPoint hi = ToScreenPoint(camera, center + Vector3{half, -half, 0.0f});
        _rects.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    }
    // No colour change follows the last run, so it is painted here.
    flush();
}

}  // namespace engine
