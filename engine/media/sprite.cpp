#include "engine/media/sprite.h"

#include "engine/media/texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    if (texture) sprite->name = texture->name;
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return sprite;
}

Bounds Sprite::bounds() const {
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    const Vector3 size{rect.width / ppu, rect.height / ppu, 0.0f};
    const Vector3 center{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f};
    return Bounds(center, size);
}

}  // namespace engine
