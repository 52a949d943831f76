#include "app/ui_art.h"

#include "app/lazy_atlas.h"

namespace lexiburst::app {

namespace {
LazyAtlas atlas{UiArt::kAtlas};
}  // namespace

std::shared_ptr<engine::Sprite> UiArt::Get(std::string_view name) { return atlas.Get(name); }

}  // namespace lexiburst::app
