/*
 * Reads a sprite atlas at the first lookup and serves sprites from it until an engine reset clears
 * it.
 */
#include "app/lazy_atlas.h"

#include "engine/core/reset_registry.h"
#include "engine/media/sprite_atlas.h"

namespace lexiburst::app {

LazyAtlas::LazyAtlas(std::string_view path) : _path(path) {
    // The callback holds this object's address, so the object must outlive the registry's use of
    // it.
    engine::ResetRegistry::Register([this] {
        _atlas.reset();
        _loaded = false;
    });
}

std::shared_ptr<engine::Sprite> LazyAtlas::Get(std::string_view name) {
    if (!_loaded) {
        // Set before the load, so a failed load is not tried again before the next reset.
        _loaded = true;
        _atlas = engine::SpriteAtlas::Load(_path);
    }
    return _atlas ? _atlas->GetSprite(name) : nullptr;
}

}  // namespace lexiburst::app
