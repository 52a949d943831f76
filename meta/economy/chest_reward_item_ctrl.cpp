/*
 * Fills in one reward line; a setter whose reference resolves to nothing does nothing, and the
 * amount is written as a bare number.
 */
#include "meta/economy/chest_reward_item_ctrl.h"

#include <string>

#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lexiburst {

void ChestRewardItemCtrl::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::Image* image = imgIcon.Get()) image->sprite = std::move(sprite);
}

void ChestRewardItemCtrl::SetAmount(int amount) {
    if (engine::Text* text = txtAmount.Get()) text->text = std::to_string(amount);
}

}  // namespace lexiburst
