/*
 * Answers each UiArt::Get by name from one atlas object kept for the whole program.
 */
#include "app/ui_art.h"

#include "engine/media/lazy_sprite_atlas.h"

namespace lexiburst::app {

namespace {
engine::LazySpriteAtlas atlas{UiArt::kAtlas};
}  // namespace

std::shared_ptr<engine::Sprite> UiArt::Get(std::string_view name) { return atlas.Get(name); }

}  // namespace lexiburst::app
