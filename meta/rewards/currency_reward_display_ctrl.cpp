#include "meta/rewards/currency_reward_display_ctrl.h"

#include <string>
#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/economy/currency_visual_data.h"

namespace lexiburst {

void CurrencyRewardDisplayCtrl::Configure(std::shared_ptr<RewardDataModel> reward,
                                          engine::Ref<UIPanelCtrl> rewardEarnedPopup) {
    currencyReward = std::dynamic_pointer_cast<CurrencyRewardDataModel>(reward);
    RewardDisplayCtrl::Configure(std::move(reward), rewardEarnedPopup);
    ShowAmount(currencyReward ? currencyReward->currencyAmount : 0);
    ShowPicture();
}

// A bare "+20" says nothing of what is won: the currency's own picture
// stands beside it. A currency without a look keeps the template's picture.
void CurrencyRewardDisplayCtrl::ShowPicture() {
    engine::Image* image = currencyRewardImage.Get();
    if (!image || !currencyReward) return;
    const auto look = GetCurrencyVisualDataQry::Execute(currencyReward->ID.empty() ? "coins" : currencyReward->ID);
    if (!look) return;
    if (auto sprite = CurrencyVisualData::LoadSprite(look->currencyRewardImage)) image->sprite = sprite;
}

void CurrencyRewardDisplayCtrl::MultiplyDisplay(int factor) {
    if (currencyReward) ShowAmount(currencyReward->currencyAmount * factor);
}

void CurrencyRewardDisplayCtrl::ShowAmount(int amount) {
    if (engine::Text* text = amountText.Get()) text->text = "+" + std::to_string(amount);
}

}  // namespace lexiburst
