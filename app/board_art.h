#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace lexiburst::app {

// The board's drawings: the sprites of the "Sprites/board" atlas that
// scripts/make-art packs from art/board/. The atlas is read once per run.
struct BoardArt {
    static constexpr std::string_view kAtlas = "Sprites/board";

    // Null when the atlas or the sprite is missing (the atlas logs why).
    static std::shared_ptr<engine::Sprite> Get(std::string_view name);
};

}  // namespace lexiburst::app
