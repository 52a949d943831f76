#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_fwd.h"

namespace engine {

class Sprite;
class Texture2D;

// Sprites packed into one texture, described by a JSON sidecar next to it:
//
//   {"texture": "Sprites/board.png", "width": 512, "height": 256, "pixelsPerUnit": 100,
//    "sprites": [{"name": "tile_face", "rect": {"x": 0, "y": 0, "width": 100, "height": 100},
//                 "pivot": {"x": 0.5, "y": 0.5},
//                 "border": {"left": 0, "bottom": 0, "right": 0, "top": 0}}]}
//
// Rects are in texture pixels from the texture's bottom-left corner, as a
// sprite's are; pivot (centre when absent), border (none when absent) and a
// sprite's own "pixelsPerUnit" are optional. An entry that is malformed or
// does not lie inside the texture is refused with an error and left out; the
// rest of the atlas still loads.
class SpriteAtlas {
public:
    // The sidecar `name` + ".json" among the resources and the image it
    // names. Null, with an error, when the sidecar is missing or no JSON. An
    // image that cannot be decoded gives a magenta placeholder of the size
    // the sidecar states, so the sprites still draw where they belong.
    static std::shared_ptr<SpriteAtlas> Load(std::string_view name);
    // The sprites of a parsed sidecar over a texture already made.
    static std::shared_ptr<SpriteAtlas> Parse(const nlohmann::ordered_json& sidecar, std::shared_ptr<Texture2D> texture,
                                              std::string_view name);

    std::string name;
    std::shared_ptr<Texture2D> texture;

    // Null when the atlas has no sprite of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return _sprites; }
    int spriteCount() const { return static_cast<int>(_sprites.size()); }

private:
    std::vector<std::shared_ptr<Sprite>> _sprites;
};

}  // namespace engine
