#include "app/board_art.h"

#include "app/lazy_atlas.h"

namespace lexiburst::app {

namespace {
LazyAtlas atlas{BoardArt::kAtlas};
}  // namespace

std::shared_ptr<engine::Sprite> BoardArt::Get(std::string_view name) { return atlas.Get(name); }

}  // namespace lexiburst::app
