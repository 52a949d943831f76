#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace lexiburst::app {

// A sprite atlas read on first use, once per run, and forgotten when the
// engine resets. Meant for objects of static duration.
class LazyAtlas {
public:
    explicit LazyAtlas(std::string_view path);

    // Null when the atlas or the sprite is missing (the atlas logs why).
    std::shared_ptr<engine::Sprite> Get(std::string_view name);

private:
    std::string _path;
    std::shared_ptr<engine::SpriteAtlas> _atlas;
    bool _loaded = false;
};

}  // namespace lexiburst::app
