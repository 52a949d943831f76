#include "meta/rewards/currency_reward_display_ctrl.h"

#include <string>
#include <utility>

#include "engine/ui/text.h"

namespace lexiburst {

void CurrencyRewardDisplayCtrl::Configure(std::shared_ptr<RewardDataModel> reward,
                                          engine::Ref<UIPanelCtrl> rewardEarnedPopup) {
    currencyReward = std::dynamic_pointer_cast<CurrencyRewardDataModel>(reward);
    RewardDisplayCtrl::Configure(std::move(reward), rewardEarnedPopup);
    ShowAmount(currencyReward ? currencyReward->currencyAmount : 0);
}

void CurrencyRewardDisplayCtrl::MultiplyDisplay(int factor) {
    if (currencyReward) ShowAmount(currencyReward->currencyAmount * factor);
}

void CurrencyRewardDisplayCtrl::ShowAmount(int amount) {
    if (engine::Text* text = amountText.Get()) text->text = "+" + std::to_string(amount);
}

}  // namespace lexiburst
