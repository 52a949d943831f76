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
    engine::Ref<engine::Text> amountToReward;
    // The reward shown; none while the view holds another kind.
    std::shared_ptr<CurrencyRewardDataModel> currencyReward;

    // The picture's rectangle, or the view's own without a picture.
    engine::RectTransform* GetCoinFlySourceAnchor() override;

protected:
    void OnConfigure() override;
    void OnMultiplyDisplay(int multiplier) override;

private:
    void ShowAmount(int amount);
    void ShowPicture();
};

}  // namespace lexiburst
