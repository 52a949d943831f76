/*
 * Draws small white shapes into textures in code and wraps them as sprites. The public methods
 * pass Make a function that gives the alpha of a pixel; Make runs it over the whole square and
 * clamps the result. A call builds a new texture each time, so keeping the sprite is up to the
 * caller.
 */
#include "presentation/coin_fly/coin_fly_sprite_factory.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"

namespace lexiburst {

namespace {

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

// Equal ends give 0, which keeps the division from running on zero.
float InverseLerp(float a, float b, float x) { return a == b ? 0.0f : Clamp01((x - a) / (b - a)); }

// alpha(x, y, r): the shape, with r the centre's coordinate on both axes.
std::shared_ptr<engine::Sprite> Make(const std::string& name, int size,
                                     const std::function<float(float, float, float)>& alpha) {
    size = std::max(size, 1);
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    texture->name = name;
    texture->filterMode = engine::FilterMode::Bilinear;
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    // Pixels count from 0, so 64 of them run to 63 and the centre is 31.5, between two pixels.
    const float r = static_cast<float>(size - 1) / 2.0f;
    std::vector<engine::Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float a = Clamp01(alpha(static_cast<float>(x), static_cast<float>(y), r));
            pixels.push_back({255, 255, 255, static_cast<unsigned char>(std::lround(a * 255.0f))});
        }
    texture->SetPixels32(std::move(pixels));
    texture->Apply();
    auto sprite = engine::Sprite::Create(texture, engine::Rect{0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size)},
                                         {0.5f, 0.5f}, static_cast<float>(size));
    sprite->name = name;
    return sprite;
}

float Distance(float x, float y, float r) { return std::hypot(x - r, y - r); }

}  // namespace

std::shared_ptr<engine::Sprite> CoinFlySpriteFactory::CreateCircleSprite(const std::string& name, int size,
                                                                          float softness) {
    // With r = 32 and softness 0.5 the alpha is 1 up to a distance of 16, 0.5 at 24 and 0 from 32
    // on.
    return Make(name, size, [softness](float x, float y, float r) {
        return 1.0f - InverseLerp(r * softness, r, Distance(x, y, r));
    });
}

std::shared_ptr<engine::Sprite> CoinFlySpriteFactory::CreateRingSprite(const std::string& name, int size,
                                                                        float thicknessRatio) {
    return Make(name, size, [thicknessRatio](float x, float y, float r) {
        const float d = Distance(x, y, r);
        // At size 64 and ratio 0.2, r is 31.5 and inner 25.2: alpha rises from 0 at about 23.2 to
        // 1 at 25.2, then falls from about 25.8 to 0 at 31.5.
        const float inner = r * Clamp01(1.0f - thicknessRatio);
        return (1.0f - InverseLerp(0.82f * r, r, d)) * InverseLerp(0.92f * inner, inner, d);
    });
}

std::shared_ptr<engine::Sprite> CoinFlySpriteFactory::CreateDiamondSprite(const std::string& name, int size) {
    return Make(name, size, [](float x, float y, float r) {
        // Adding the two axis distances makes the slanted edges. With r = 0, a single pixel, the
        // division is left out and the pixel is opaque.
        return r <= 0.0f ? 1.0f : Clamp01(1.0f - (std::abs(x - r) + std::abs(y - r)) / r);
    });
}

}  // namespace lexiburst
