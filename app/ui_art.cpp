#include "app/ui_art.h"

#include "engine/core/reset_registry.h"
#include "engine/media/sprite_atlas.h"

namespace lexiburst::app {

bool UiArt::_registered = engine::ResetRegistry::Register([] {
    _atlas.reset();
    _loaded = false;
});

std::shared_ptr<engine::Sprite> UiArt::Get(std::string_view name) {
    if (!_loaded) {
        _loaded = true;
        _atlas = engine::SpriteAtlas::Load(kAtlas);
    }
    return _atlas ? _atlas->GetSprite(name) : nullptr;
}

}  // namespace lexiburst::app
