#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace lexiburst::app {

// The panels' and buttons' drawings: the "Sprites/ui" atlas that
// scripts/make-art packs from art/ui/. The atlas is read once per run.
struct UiArt {
    static constexpr std::string_view kAtlas = "Sprites/ui";

    // Null when the atlas or the sprite is missing (the atlas logs why).
    static std::shared_ptr<engine::Sprite> Get(std::string_view name);
};

}  // namespace lexiburst::app
