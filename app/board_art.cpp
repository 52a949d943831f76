/*
 * Answers every board sprite lookup by name from one atlas object that all callers share.
 */
#include "app/board_art.h"

#include "engine/media/lazy_sprite_atlas.h"

namespace lexiburst::app {

namespace {
engine::LazySpriteAtlas atlas{BoardArt::kAtlas};
}  // namespace

std::shared_ptr<engine::Sprite> BoardArt::Get(std::string_view name) { return atlas.Get(name); }

}  // namespace lexiburst::app
