#pragma once

#include <memory>
#include <string>

#include "presentation/visual_data/visual_data_model.h"

namespace engine {
class Texture2D;
}

namespace lexiburst {

// One look of the clear preview's outline. The images are named as
// "<atlas>/<sprite>" ("Sprites/clear_preview/outline_mask") and read once,
// when first asked for.
struct ClearPreviewVisualData : VisualDataModel {
    std::string maskImage;
    std::string gradientImage;
    float gradientIntensity = 1.0f;
    float scrollSpeed = 0.25f;
    float tileAmount = 1.0f;
    bool flipScreenAxis = false;
    bool flipScrollDirection = false;

    // None when the name is empty or names no sprite.
    std::shared_ptr<engine::Texture2D> MaskTexture() const;
    std::shared_ptr<engine::Texture2D> GradientTexture() const;

    static const engine::JsonFieldTable<ClearPreviewVisualData>& JsonFields();

private:
    mutable std::shared_ptr<engine::Texture2D> _mask;
    mutable std::shared_ptr<engine::Texture2D> _gradient;
    mutable bool _loaded = false;
    void Load() const;
};

// A sprite of a packaged atlas as a texture of its own, so it can be drawn
// and sampled over the whole 0 … 1 range. Read once per name per run; none
// for a name that is not "<atlas>/<sprite>" or whose sprite is missing.
struct SpriteTextureQry {
    static std::shared_ptr<engine::Texture2D> Execute(const std::string& atlasAndSprite);
};

}  // namespace lexiburst
