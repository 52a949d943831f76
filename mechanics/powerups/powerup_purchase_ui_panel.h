#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "foundation/ui/panel_data.h"
#include "foundation/ui/ui_panel_ctrl.h"
#include "mechanics/powerups/powerup_config_data_models.h"
#include "mechanics/powerups/purchase_powerup_cmd.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace lexiburst {

struct PowerupPurchasePanelData : PanelData {
    std::shared_ptr<BasePowerupConfigDataModel> powerup;
    // Runs once the powerup is bought (it fires it).
    std::function<void()> onPurchaseSuccess;
};

// Offers a pack of a powerup for coins, or one for a rewarded ad while the
// day's ads last. Short of coins it opens the shop and stays open.
class PowerupPurchaseUIPanel : public UIPanelCtrl {
public:
    engine::Ref<engine::Image> powerupImage;
    std::vector<engine::Ref<engine::Text>> powerupNames;
    engine::Ref<engine::Text> powerupDescription;
    engine::Ref<engine::Text> rewardAmount;
    std::vector<engine::Ref<engine::SceneObject>> currencyParents;
    engine::Ref<engine::Button> currencyButton;
    engine::Ref<engine::Text> currencyCostText;
    engine::Ref<engine::Image> purchaseCurrencyImage;
    std::vector<engine::Ref<engine::SceneObject>> rewardedVideoParents;
    engine::Ref<engine::Button> rewardedVideoButton;
    engine::Ref<engine::Text> rewardedVideoLeftText;

    PurchaseType lastPurchaseType = PurchaseType::None;
    int lastCurrencyCost = 0;

    void OnPurchaseButtonPressed();
    void OnRewardedVideoButtonPressed();
    virtual void Purchase(PurchaseType type);

protected:
    void OnInitialise() override;
    void ConfigureFromData() override;

private:
    void ConfigurePurchaseDisplay(const BasePowerupConfigDataModel& powerup);
    void OnPurchaseComplete(bool success);
    int CurrencyCost() const;
    int RewardedVideosLeft() const;
};

}  // namespace lexiburst
