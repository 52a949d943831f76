#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace lexiburst {

// The soft white shapes a coin flight is drawn with when no art is given:
// square RGBA textures, bilinear and clamped, white with the shape in the
// alpha, as sprites over the whole texture, pivot centred, `size` pixels a
// unit.
struct CoinFlySpriteFactory {
    // Opaque inside r × softness, fading to the rim (softness 1: a hard disc).
    static std::shared_ptr<engine::Sprite> CreateCircleSprite(const std::string& name, int size, float softness);
    static std::shared_ptr<engine::Sprite> CreateRingSprite(const std::string& name, int size, float thicknessRatio);
    static std::shared_ptr<engine::Sprite> CreateDiamondSprite(const std::string& name, int size);
};

}  // namespace lexiburst
