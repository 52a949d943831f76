/*
 * Loads an atlas from its path at the first sprite request and answers later requests from that
 * copy.
 */
#include "engine/media/lazy_sprite_atlas.h"

#include "engine/core/reset_registry.h"
#include "engine/media/sprite_atlas.h"

namespace engine {

LazySpriteAtlas::LazySpriteAtlas(std::string_view path) : _path(path) {
    ResetRegistry::Register([this] {
        _atlas.reset();
        _loaded = false;
    });
}

std::shared_ptr<engine::Sprite> LazySpriteAtlas::Get(std::string_view name) {
    if (!_loaded) {
        // Set before loading, so a failed load is not tried again on every call.
        _loaded = true;
        _atlas = SpriteAtlas::Load(_path);
    }
    return _atlas ? _atlas->GetSprite(name) : nullptr;
}

}  // namespace engine
