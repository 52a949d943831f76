/*
 * Turns atlas sprite names into standalone textures and gives them to an outline look on demand.
 * Asking a look for either texture loads both through the query, which keeps one cache for the
 * whole process, keyed by the full name, so looks naming the same sprite share one texture. A
 * registered reset empties that cache, while a look that has already loaded keeps the textures it
 * holds.
 */
#include "mechanics/clear_preview/clear_preview_visual_data.h"

#include <map>
#include <mutex>

#include "engine/core/reset_registry.h"
#include "engine/json/json.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_atlas.h"
#include "engine/media/texture.h"

namespace lexiburst {

namespace {

// A function-local static is built on first use, so the mutex exists whenever another static
// initialiser or the reset callback needs it.
std::mutex& CacheMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, std::shared_ptr<engine::Texture2D>>& Cache() {
    static std::map<std::string, std::shared_ptr<engine::Texture2D>> cache;
    return cache;
}

// Clearing drops only the cache's references; a texture still held elsewhere lives on.
const bool kCacheReset = engine::ResetRegistry::Register([] {
    const std::lock_guard lock(CacheMutex());
    Cache().clear();
});

// Copies the sprite's rectangle row by row, so in a 3 by 2 sprite pixel (1, 1) lands at index 4.
// Fractions of the rectangle are cut off, and a side below one pixel gives nullptr.
std::shared_ptr<engine::Texture2D> CopyOfSprite(const engine::Sprite& sprite) {
    if (!sprite.texture || !sprite.texture->hasPixels()) return nullptr;
    const int x0 = static_cast<int>(sprite.rect.x), y0 = static_cast<int>(sprite.rect.y);
    const int width = static_cast<int>(sprite.rect.width), height = static_cast<int>(sprite.rect.height);
    if (width < 1 || height < 1) return nullptr;
    std::vector<engine::Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(sprite.texture->GetPixel32(x0 + x, y0 + y));
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    texture->name = sprite.name;
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    texture->SetPixels32(std::move(pixels));
    texture->Apply();
    return texture;
}

}  // namespace

std::shared_ptr<engine::Texture2D> SpriteTextureQry::Execute(const std::string& atlasAndSprite) {
    (void)kCacheReset;
    // The last slash splits the name, since atlas paths contain slashes themselves:
    // "Sprites/clear_preview/outline_mask" gives atlas "Sprites/clear_preview" and sprite
    // "outline_mask".
    const auto slash = atlasAndSprite.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == atlasAndSprite.size()) return nullptr;
    // Held through the load as well, so two threads asking for one name cannot both build it. The
    // mutex is not recursive: nothing called below may re-enter this query.
    const std::lock_guard lock(CacheMutex());
    if (const auto it = Cache().find(atlasAndSprite); it != Cache().end()) return it->second;
    std::shared_ptr<engine::Texture2D> texture;
    if (const auto atlas = engine::SpriteAtlas::Load(atlasAndSprite.substr(0, slash))) {
        if (const auto sprite = atlas->GetSprite(atlasAndSprite.substr(slash + 1))) texture = CopyOfSprite(*sprite);
    }
    // A failed lookup is stored as nullptr too, so a missing sprite is not searched for again
    // until the reset.
    Cache()[atlasAndSprite] = texture;
    return texture;
}

void ClearPreviewVisualData::Load() const {
    if (_loaded) return;
    // A separate flag is needed because nullptr is a valid result. Once it is set, changing the
    // image names no longer affects this look.
    _loaded = true;
    _mask = SpriteTextureQry::Execute(maskImage);
    _gradient = SpriteTextureQry::Execute(gradientImage);
}

std::shared_ptr<engine::Texture2D> ClearPreviewVisualData::MaskTexture() const {
    Load();
    return _mask;
}

std::shared_ptr<engine::Texture2D> ClearPreviewVisualData::GradientTexture() const {
    Load();
    return _gradient;
}

}  // namespace lexiburst

namespace lexiburst {

const engine::JsonFieldTable<ClearPreviewVisualData>& ClearPreviewVisualData::JsonFields() {
    using D = ClearPreviewVisualData;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<D>(
        VisualDataModel::JsonFields(), JsonField("maskImage", &D::maskImage),
        JsonField("gradientImage", &D::gradientImage), JsonField("gradientIntensity", &D::gradientIntensity),
        JsonField("scrollSpeed", &D::scrollSpeed), JsonField("tileAmount", &D::tileAmount),
        JsonField("flipScreenAxis", &D::flipScreenAxis),
        JsonField("flipScrollDirection", &D::flipScrollDirection));
    return table;
}

}  // namespace lexiburst
