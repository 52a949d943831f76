#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Sprite;
class SpriteAtlas;

// A sprite atlas read on first use, once per run, and forgotten when the
// engine resets. Meant for objects of static duration.
class LazySpriteAtlas {
public:
    explicit LazySpriteAtlas(std::string_view path);

    // Null when the atlas or the sprite is missing (the atlas logs why).
    std::shared_ptr<Sprite> Get(std::string_view name);

private:
    std::string _path;
    std::shared_ptr<SpriteAtlas> _atlas;
    bool _loaded = false;
};

}  // namespace engine
