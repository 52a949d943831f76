/*
 * Fills a reward view with a currency's picture and its amount. The base class stores the reward
 * and calls OnConfigure, which narrows it to a currency reward; a later multiply redraws only the
 * text from that narrowed pointer.
 */
#include "meta/rewards/currency_reward_display_ctrl.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/economy/currency_visual_data.h"

namespace lexiburst {

void CurrencyRewardDisplayCtrl::OnConfigure() {
    currencyReward = std::dynamic_pointer_cast<CurrencyRewardDataModel>(_reward);
    // The failed cast has also cleared the pointer left by an earlier Configure, so a later
    // multiply cannot redraw the old amount.
    if (!currencyReward) {
        LogIncorrectReward();
        return;
    }
    ShowPicture();
    ShowAmount(currencyReward->currencyAmount);
}

void CurrencyRewardDisplayCtrl::OnMultiplyDisplay(int multiplier) {
    // Worked out from the unchanged amount, so repeated calls do not compound: 20 at a multiplier
    // of 3 reads "+60" each time.
    if (currencyReward) ShowAmount(RewardDataModel::ClampedProduct(currencyReward->currencyAmount, multiplier));
}

engine::RectTransform* CurrencyRewardDisplayCtrl::GetCoinFlySourceAnchor() {
    if (engine::Image* image = currencyRewardImage.Get())
        return image->sceneObject()->GetComponent<engine::RectTransform>();
    return RewardDisplayCtrl::GetCoinFlySourceAnchor();
}

// A bare "+20" says nothing of what is won: the currency's own picture
// stands beside it. A currency without a look keeps the template's picture.
void CurrencyRewardDisplayCtrl::ShowPicture() {
    engine::Image* image = currencyRewardImage.Get();
    if (!image) return;
    // A reward without an id is drawn as coins.
    const auto look = GetCurrencyVisualDataQry::Execute(currencyReward->ID.empty() ? "coins" : currencyReward->ID);
    if (!look) return;
    if (auto sprite = CurrencyVisualData::LoadSprite(look->currencyRewardImage)) image->sprite = sprite;
}

void CurrencyRewardDisplayCtrl::ShowAmount(int amount) {
    if (engine::Text* text = amountToReward.Get()) text->text = "+" + std::to_string(amount);
}

}  // namespace lexiburst
