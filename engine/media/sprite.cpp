/*
 * Builds sprites and converts their pixel rects into scene units and texture coordinates.
 */
#include "engine/media/sprite.h"

#include <algorithm>

#include "engine/media/texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    auto sprite = std::make_shared<Sprite>();
    if (texture) sprite->name = texture->name;
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    // A scale that is zero, negative or NaN becomes 100; bounds() repeats the check because the
    // field is public and can change later.
    sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    sprite->border = {std::max(0.0f, border.x), std::max(0.0f, border.y), std::max(0.0f, border.z),
                      std::max(0.0f, border.w)};
    return sprite;
}

Bounds Sprite::bounds() const {
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    const Vector3 size{rect.width / ppu, rect.height / ppu, 0.0f};
    // A 100 x 50 rect at 100 pixels per unit with pivot (0, 0) gives size (1, 0.5) and centre
    // (0.5, 0.25), which puts the pivot at the origin.
    const Vector3 center{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f};
    return Bounds(center, size);
}

Rect Sprite::uvRect() const {
    if (!texture || texture->width <= 0 || texture->height <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
