#pragma once

#include <memory>

#include "engine/scene/object.h"
#include "meta/rewards/currency_reward_data_model.h"
#include "meta/rewards/reward_display_ctrl.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace lexiburst {

// A currency reward as its currency's reward picture and "+{amount}".
class CurrencyRewardDisplayCtrl : public RewardDisplayCtrl {
public:
    engine::Ref<engine::Image> currencyRewardImage;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::RectTransform> coinFlySourceAnchor;
    std::shared_ptr<CurrencyRewardDataModel> currencyReward;

    void Configure(std::shared_ptr<RewardDataModel> reward, engine::Ref<UIPanelCtrl> rewardEarnedPopup) override;
    void MultiplyDisplay(int factor) override;
    engine::RectTransform* GetCoinFlySourceAnchor() override { return coinFlySourceAnchor.Get(); }

private:
    void ShowAmount(int amount);
    void ShowPicture();
};

}  // namespace lexiburst
