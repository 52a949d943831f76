/*
 * Turns the image's settings into vertices. PopulateMesh reads the rectangle, the sprite's texture
 * area and its borders, brings the borders to canvas units with pixelsPerUnit, and picks one
 * ImageGeometry function by type. The quads that come back are appended as four vertices apiece,
 * with the same colour and a z of zero.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/media/sprite.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// NaN is caught first because std::clamp would hand it back unchanged.
void Image::SetFillAmount(float value) {
    _fillAmount = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

float Image::preferredWidth() const { return sprite ? sprite->rect.width : 0.0f; }
float Image::preferredHeight() const { return sprite ? sprite->rect.height : 0.0f; }

// Zero or negative settings fall back to defaults, because PopulateMesh divides by the result. A
// sprite of 200 pixels per unit with a multiplier of 2 gives 4, so a border of 20 pixels is drawn
// 5 units wide.
float Image::pixelsPerUnit() const {
    const float spritePpu = sprite && sprite->pixelsPerUnit > 0.0f ? sprite->pixelsPerUnit : kReferencePixelsPerUnit;
    const float multiplier = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
    return spritePpu / kReferencePixelsPerUnit * multiplier;
}

const Texture2D* Image::mainTexture() const { return sprite ? sprite->texture.get() : nullptr; }

void Image::PopulateMesh(std::vector<UIVertex>& vertices) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect rect = rt->rect();
    const Rect uv = sprite ? sprite->uvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    const Vector2 spritePixels = sprite ? sprite->rect.size() : Vector2{};
    const Vector4 pixelBorder = sprite ? sprite->border : Vector4{};
    const bool hasBorder = pixelBorder.x + pixelBorder.y + pixelBorder.z + pixelBorder.w > 0.0f;
    const float ppu = pixelsPerUnit();
    const Vector4 border{pixelBorder.x / ppu, pixelBorder.y / ppu, pixelBorder.z / ppu, pixelBorder.w / ppu};
    const Vector4 uvBorder = ImageGeometry::UvBorder(pixelBorder, spritePixels, uv);

    std::vector<ImageQuad> quads;
    // Slicing and tiling need a sprite's borders and size, so without one they become Simple.
    switch (sprite ? type : (type == Type::Filled ? Type::Filled : Type::Simple)) {
        case Type::Sliced:
            quads = hasBorder ? ImageGeometry::Sliced(rect, uv, border, uvBorder) : ImageGeometry::Simple(rect, uv);
            break;
        case Type::Tiled: {
            // The sprite's centre without its borders: 64 pixels with borders of 8 on both sides,
            // at 2 pixels per unit, make tiles 24 units wide.
            const Vector2 inner{(spritePixels.x - pixelBorder.x - pixelBorder.z) / ppu,
                                (spritePixels.y - pixelBorder.y - pixelBorder.w) / ppu};
            quads = ImageGeometry::Tiled(rect, uv, border, uvBorder, inner);
            break;
        }
        case Type::Filled:
            // Shrunk before filling, so the fill amount is a share of the visible picture and not
            // of the whole rectangle.
            if (preserveAspect && sprite) rect = ImageGeometry::PreserveAspect(rect, spritePixels);
            quads = ImageGeometry::Filled(rect, uv, fillMethod, fillOrigin, fillClockwise, _fillAmount);
            break;
        case Type::Simple:
            if (preserveAspect && sprite) rect = ImageGeometry::PreserveAspect(rect, spritePixels);
            quads = ImageGeometry::Simple(rect, uv);
            break;
    }
    const Color32 c = Color32::FromColor(color);
    vertices.reserve(vertices.size() + quads.size() * 4);
    for (const ImageQuad& q : quads)
        for (int k = 0; k < 4; ++k)
            vertices.push_back({{q.position[k].x, q.position[k].y, 0.0f}, c, {q.uv[k].x, q.uv[k].y}});
}

}  // namespace engine
