/*
 * Builds named sprites from a JSON sidecar and the texture it names. Load reads the sidecar, loads
 * the texture and passes both to Parse, which turns each entry of the list into a sprite through
 * the small reading helpers. Those helpers throw and Parse catches per entry, so one bad sprite is
 * logged and left out while the others stay. Load returns null when the sidecar or its texture
 * name is missing; Parse returns an atlas even if no sprite got in.
 */
#include "engine/media/sprite_atlas.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/media/texture_resources.h"
#include "engine/resources/resources.h"
#include "engine/text/invariant_text.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxPlaceholderSide = 4096;

// A finite number at `key`, or `fallback` when the member is absent; throws
// for any other kind of value so the entry is refused whole.
float Number(const Json& object, const char* key, float fallback) {
    if (!object.is_object() || !object.contains(key)) return fallback;
    const Json& value = object.at(key);
    if (!value.is_number()) throw std::invalid_argument(std::string("\"") + key + "\" is not a number");
    const float number = value.get<float>();
    if (!std::isfinite(number)) throw std::invalid_argument(std::string("\"") + key + "\" is not finite");
    return number;
}

float Required(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key))
        throw std::invalid_argument(std::string("\"") + key + "\" is missing");
    return Number(object, key, 0.0f);
}

// The empty object is static so that the returned reference outlives the call. Reading from it
// gives the fallback for optional values and a "missing" error from Required.
const Json& Member(const Json& object, const char* key) {
    static const Json none = Json::object();
    return object.contains(key) ? object.at(key) : none;
}

std::string Describe(const Rect& r) {
    return FormatInvariant(r.x) + "," + FormatInvariant(r.y) + " " + FormatInvariant(r.width) + "x" +
           FormatInvariant(r.height);
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const Json& sidecar, std::shared_ptr<Texture2D> texture,
                                                std::string_view name) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name = std::string(name);
    atlas->texture = std::move(texture);
    const std::string prefix = "[SpriteAtlas] Atlas \"" + atlas->name + "\" ";
    if (!sidecar.is_object() || !sidecar.contains("sprites") || !sidecar.at("sprites").is_array()) {
        Log::Error(prefix + "has no \"sprites\" list");
        return atlas;
    }
    const float atlasPixelsPerUnit = [&] {
        try {
            return Number(sidecar, "pixelsPerUnit", 100.0f);
        } catch (const std::exception&) {
            // An unreadable scale falls back instead of costing the whole atlas. Zero or a
            // negative number gets past here and is refused at each sprite that states none of its
            // own.
            return 100.0f;
        }
    }();
    // Without a texture the size counts as 0 x 0, so each sprite is refused as lying outside it.
    const float textureWidth = atlas->texture ? static_cast<float>(atlas->texture->width) : 0.0f;
    const float textureHeight = atlas->texture ? static_cast<float>(atlas->texture->height) : 0.0f;
    int index = 0;
    for (const Json& entry : sidecar.at("sprites")) {
        // A named entry's label begins with a quote, even for a name such as #1, so a leading #
        // below means the name is missing or not a string. The index counts refused entries too,
        // from 0.
        const std::string label = entry.is_object() && entry.contains("name") && entry.at("name").is_string()
                                      ? "\"" + entry.at("name").get<std::string>() + "\""
                                      : "#" + std::to_string(index);
        ++index;
        try {
            if (label.front() == '#') throw std::invalid_argument("it has no name");
            const Json& rectJson = Member(entry, "rect");
            const Rect rect{Required(rectJson, "x"), Required(rectJson, "y"), Required(rectJson, "width"),
                            Required(rectJson, "height")};
            if (rect.width <= 0.0f || rect.height <= 0.0f) throw std::invalid_argument("its rect is empty");
            // Touching the edge is allowed: on a 64 wide texture, x 32 with width 32 passes and x
            // 33 does not.
            if (rect.x < 0.0f || rect.y < 0.0f || rect.xMax() > textureWidth || rect.yMax() > textureHeight)
                throw std::invalid_argument("its rect " + Describe(rect) + " lies outside the " +
                                            FormatInvariant(textureWidth) + "x" +
                                            FormatInvariant(textureHeight) + " texture");
            const Json& pivotJson = Member(entry, "pivot");
            const Vector2 pivot{Number(pivotJson, "x", 0.5f), Number(pivotJson, "y", 0.5f)};
            const Json& borderJson = Member(entry, "border");
            const Vector4 border{Number(borderJson, "left", 0.0f), Number(borderJson, "bottom", 0.0f),
                                 Number(borderJson, "right", 0.0f), Number(borderJson, "top", 0.0f)};
            // Opposite borders may meet but not overlap: in a 32 wide rect, left 16 and right 16
            // pass, left 17 and right 16 do not.
            if (border.x < 0.0f || border.y < 0.0f || border.z < 0.0f || border.w < 0.0f ||
                border.x + border.z > rect.width || border.y + border.w > rect.height)
                throw std::invalid_argument("its borders do not fit its rect");
            const float pixelsPerUnit = Number(entry, "pixelsPerUnit", atlasPixelsPerUnit);
            if (pixelsPerUnit <= 0.0f) throw std::invalid_argument("its pixels per unit are not positive");
            auto sprite = Sprite::Create(atlas->texture, rect, pivot, pixelsPerUnit, border);
            sprite->name = entry.at("name").get<std::string>();
            // Only accepted sprites are searched, so the first valid entry keeps a name and a
            // refused one does not use it up.
            if (atlas->GetSprite(sprite->name)) throw std::invalid_argument("the name is taken by an earlier sprite");
            atlas->_sprites.push_back(std::move(sprite));
        } catch (const std::exception& error) {
            Log::Error(prefix + "refuses sprite " + label + ": " + error.what());
        }
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view name) {
    const std::string sidecarName = std::string(name) + ".json";
    std::optional<Json> sidecar;
    try {
        sidecar = Resources::LoadJson(sidecarName);
    } catch (const std::exception& error) {
        Log::Error("[SpriteAtlas] Cannot read the atlas \"" + sidecarName + "\": " + error.what());
        return nullptr;
    }
    if (!sidecar) {
        Log::Error("[SpriteAtlas] No atlas \"" + sidecarName + "\"");
        return nullptr;
    }
    // If the sidecar is not an object, Member gives the empty object, which fails the string check
    // as well.
    const Json& textureName = Member(*sidecar, "texture");
    if (!textureName.is_string()) {
        Log::Error("[SpriteAtlas] The atlas \"" + sidecarName + "\" names no \"texture\"");
        return nullptr;
    }
    // The stated size only shapes the placeholder; a bad one gives the default.
    auto side = [&](const char* key) {
        try {
            // Clamped before the fraction is cut: 0 becomes 1, 63.9 becomes 63 and 5000 becomes
            // 4096.
            const float value = Number(*sidecar, key, TextureResources::kPlaceholderSide);
            return static_cast<int>(std::clamp(value, 1.0f, static_cast<float>(kMaxPlaceholderSide)));
        } catch (const std::exception&) {
            return TextureResources::kPlaceholderSide;
        }
    };
    // Parse checks rects against the texture it receives, so a placeholder smaller than the rects
    // reach would have those sprites refused.
    const int width = side("width"), height = side("height");
    auto texture = TextureResources::Load(textureName.get<std::string>(), width, height);
    return Parse(*sidecar, std::move(texture), name);
}

// A plain scan for an exact name; Parse runs it for each new sprite, so the cost of reading a list
// grows with the square of its length.
std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    for (const auto& sprite : _sprites)
        if (sprite->name == spriteName) return sprite;
    return nullptr;
}

}  // namespace engine
