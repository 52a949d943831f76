/*
 * Offers more of one powerup for coins or for a rewarded ad. Configuring the panel fills in the
 * powerup's look, then shows each way to pay only if the economy config allows it. A press on
 * either button checks the balance or the ads left, records the kind of purchase and starts the
 * purchase command. Its callback closes the panel and, on success, plays the coin flight and tells
 * whoever opened the panel. The recorded kind and cost link the press to that later callback.
 */
#include "mechanics/powerups/powerup_purchase_ui_panel.h"

#include <cstdint>
#include <string>

#include "engine/media/sprite_atlas.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "host_bridge/ads/ads_enabled_qry.h"
#include "leaderboards_shop/shop/open_shop_cmd.h"
#include "mechanics/powerups/powerup_economy_data.h"
#include "mechanics/powerups/powerup_visual_data.h"
#include "mechanics/powerups/powerups_constants.h"
#include "mechanics/powerups/powerups_progression_service.h"
#include "meta/economy/economy_config_state.h"
#include "meta/economy/economy_progression_state.h"
#include "presentation/coin_fly/coin_fly_service.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst {

namespace {

constexpr const char* Coins = "coins";

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* widget = text.Get()) widget->text = value;
}

void ShowAll(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown) {
    for (const auto& object : objects)
        if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

// Null until there is an economy config with a powerups part; callers must test it.
std::shared_ptr<PowerupEconomyModuleDataModel> PowerupsEconomy() {
    const auto& economy = EconomyConfigState::GetEconomyData();
    return economy ? economy->powerupsEconomyConfig : nullptr;
}

}  // namespace

void PowerupPurchaseUIPanel::OnInitialise() {
    UIPanelCtrl::OnInitialise();
    if (engine::Button* button = currencyButton.Get()) button->onClick.Add([this] { OnPurchaseButtonPressed(); });
    if (engine::Button* button = rewardedVideoButton.Get())
        button->onClick.Add([this] { OnRewardedVideoButtonPressed(); });
}

void PowerupPurchaseUIPanel::ConfigureFromData() {
    UIPanelCtrl::ConfigureFromData();
    const auto data = PanelDataAs<PowerupPurchasePanelData>();
    if (!data || !data->powerup) return;
    const auto& powerup = *data->powerup;
    const auto look = GetVisualDataQry::Execute<PowerupVisualData>(PowerupsConstants::VisualDatabaseKey, powerup.powerupID);
    if (engine::Image* image = powerupImage.Get(); image && look) {
        if (const auto atlas = engine::SpriteAtlas::Load(PowerupVisualData::ImageAtlas)) image->sprite = atlas->GetSprite(look->powerupImage);
    }
    for (const auto& name : powerupNames) SetText(name, powerup.name);
    SetText(powerupDescription, powerup.description);
    ConfigurePurchaseDisplay(powerup);
}

void PowerupPurchaseUIPanel::ConfigurePurchaseDisplay(const BasePowerupConfigDataModel& powerup) {
    const auto item = EconomyConfigState::GetItemCostData<PowerupItemEconomyData>(powerup.powerupID);
    const auto module = PowerupsEconomy();
    // Shows what one purchase gives, such as x3 for an amount of 3, or x0 when the powerup has no
    // price entry.
    SetText(rewardAmount, "x" + std::to_string(item ? item->purchaseAmount : 0));

    const bool currencyShown = module && module->currencyEnabled;
    ShowAll(currencyParents, currencyShown);
    // The cost is written only while its parents are shown; a hidden text keeps its old value.
    if (currencyShown) SetText(currencyCostText, std::to_string(CurrencyCost()));

    // The module is tested first because the query takes it by reference.
    const bool adsShown = module && AdsEnabledQry::Execute(*module);
    ShowAll(rewardedVideoParents, adsShown);
    if (adsShown)
        SetText(rewardedVideoLeftText,
                std::to_string(RewardedVideosLeft()) + "/" + std::to_string(module->rewardedVideoMaximumPerDay));
}

int PowerupPurchaseUIPanel::CurrencyCost() const {
    const auto data = PanelDataAs<PowerupPurchasePanelData>();
    const auto item = data && data->powerup
                          ? EconomyConfigState::GetItemCostData<PowerupItemEconomyData>(data->powerup->powerupID)
                          : nullptr;
    // The price is for one powerup, so the cost covers the whole bundle: 100 coins each and 3 per
    // purchase make 300. The product is formed in 64 bits, so the multiplication itself cannot
    // overflow an int.
    return item ? static_cast<int>(std::int64_t{item->currencyAmount} * item->purchaseAmount) : 0;
}

int PowerupPurchaseUIPanel::RewardedVideosLeft() const {
    const auto module = PowerupsEconomy();
    if (!module) return 0;
    // With a daily maximum of 5 and 2 ads watched, 3 are left and the panel reads 3/5.
    return module->rewardedVideoMaximumPerDay -
           PowerupsProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched;
}

void PowerupPurchaseUIPanel::OnPurchaseButtonPressed() {
    const int cost = CurrencyCost();
    // A balance equal to the cost is enough: at a cost of 300, 300 coins buy and 299 open the
    // shop, leaving this panel as it is.
    if (EconomyProgressionState::GetItemAmount(Coins) < cost) {
        OpenShopCmd::Execute(true, nullptr, nullptr);
        return;
    }
    // Kept for the coin flight, which starts after the panel data is gone and could no longer work
    // out the cost.
    lastCurrencyCost = cost;
    Purchase(PurchaseType::Currency);
}

void PowerupPurchaseUIPanel::OnRewardedVideoButtonPressed() {
    if (RewardedVideosLeft() > 0) Purchase(PurchaseType::RewardedVideo);
}

void PowerupPurchaseUIPanel::Purchase(PurchaseType type) {
    // The callback receives only success or failure, so the kind of purchase has to be stored
    // before the command runs.
    lastPurchaseType = type;
    const auto data = PanelDataAs<PowerupPurchasePanelData>();
    PurchasePowerupCmd::Execute(data ? data->powerup : nullptr, type, [this](bool success) { OnPurchaseComplete(success); });
}

void PowerupPurchaseUIPanel::OnPurchaseComplete(bool success) {
    // Kept before the pop, which lets the record go.
    const auto data = PanelDataAs<PowerupPurchasePanelData>();
    PopPanel();
    // An ad costs no coins, so only a coin purchase plays the flight.
    if (success && lastPurchaseType == PurchaseType::Currency) {
        engine::Button* button = currencyButton.Get();
        CoinFlyService::PlayFromCurrencyTally(button ? button->sceneObject()->GetComponent<engine::RectTransform>() : nullptr,
                                              lastCurrencyCost);
    }
    // Runs after the panel has closed, and only on success; the opener may leave the callback
    // empty.
    if (success && data && data->onPurchaseSuccess) data->onPurchaseSuccess();
}

}  // namespace lexiburst
