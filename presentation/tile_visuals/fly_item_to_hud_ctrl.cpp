#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"

namespace lexiburst {

void FlyItemToHudCtrl::Fly(engine::Transform* /*target*/, float /*zStartOffset*/, std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

}  // namespace lexiburst
