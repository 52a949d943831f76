/*
 * Drives a PowerupPurchaseUIPanel through a UIManager and checks what it displays and what its ad
 * and coin buttons do to the coins and the stock. The fixture builds the widgets by hand, and each
 * test goes through Open, which pushes the panel data and steps frames before any label is read.
 * Changes to the config or to the count of watched ads are made before the Open that has to show
 * them. The purchase callback just raises a counter, which tells a completed purchase from a
 * refused one.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_manager.h"
#include "mechanics/powerups/powerup_purchase_ui_panel.h"
#include "mechanics/powerups/powerup_queries.h"
#include "mechanics/powerups/powerups_progression_service.h"
#include "mechanics/powerups/trigger_game_started_actions_cmd.h"
#include "meta/economy/economy_progression_state.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/mechanics/powerups/powerups_test_helpers.h"

namespace lexiburst {
namespace {

class PowerupPurchasePanelTest : public test::PowerupsTest {
protected:
    void SetUp() override {
        test::PowerupsTest::SetUp();
        engine::Canvas* canvas = test::MakeRootCanvas();
        panel = test::AddPanel<PowerupPurchaseUIPanel>("PowerupPurchase", canvas->sceneObject());
        engine::SceneObject* root = panel->sceneObject();
        // Two name labels, so a panel that filled just the first entry of the list would fail the
        // test.
        panel->powerupNames = {AddText("Name", root), AddText("Title", root)};
        panel->powerupDescription = AddText("Description", root);
        panel->rewardAmount = AddText("Amount", root);
        panel->currencyCostText = AddText("Cost", root);
        panel->rewardedVideoLeftText = AddText("AdsLeft", root);
        panel->currencyButton = test::AddButton("Coins", root);
        panel->rewardedVideoButton = test::AddButton("Ad", root);
        panel->currencyParents = {engine::CreateUIObject("CoinsParent", root)};
        panel->rewardedVideoParents = {engine::CreateUIObject("AdParent", root)};
        manager = test::MakeManager();
    }

    static engine::Text* AddText(const std::string& name, engine::SceneObject* parent) {
        return engine::CreateUIObject(name, parent)->AddComponent<engine::Text>();
    }
    // The id has to be one the current config knows, since the powerup is looked up there. A test
    // that opens twice pops the panel and steps frames in between.
    void Open(const std::string& id) {
        auto data = std::make_shared<PowerupPurchasePanelData>();
        data->powerup = GetPowerupFromIdQry<>::Execute(id);
        // The count adds up over every Open in one test, as nothing sets it back to zero.
        data->onPurchaseSuccess = [this] { ++fired; };
        manager->PushPanel<PowerupPurchaseUIPanel>(data);
        StepFrames(2);
    }
    std::string Text(const engine::Ref<engine::Text>& text) { return text.Get() ? text.Get()->text : "<none>"; }

    PowerupPurchaseUIPanel* panel = nullptr;
    UIManager* manager = nullptr;
    int fired = 0;
};

TEST_F(PowerupPurchasePanelTest, ThePanelShowsThePowerupAndItsPricesFromData) {
    config->findTheWordPowerupConfig->description = "Shows a word.";
    Open(PowerupsConstants::PowerupFindTheWord);
    EXPECT_EQ(Text(panel->powerupNames[0]), "powerup-find-the-word name");
    EXPECT_EQ(Text(panel->powerupNames[1]), "powerup-find-the-word name");
    EXPECT_EQ(Text(panel->powerupDescription), "Shows a word.");
    EXPECT_EQ(Text(panel->rewardAmount), "x5");
    // The cost is for the whole pack: 5 pieces at 100 coins each.
    EXPECT_EQ(Text(panel->currencyCostText), "500");
    EXPECT_TRUE(panel->currencyParents[0].Get()->activeSelf());
    EXPECT_TRUE(panel->rewardedVideoParents[0].Get()->activeSelf());

    // With the economy's rewarded videos off the ad offer is hidden.
    EconomyConfigState::GetEconomyData()->powerupsEconomyConfig->rewardedVideoEnabled = false;
    manager->PopPanel();
    StepFrames(2);
    Open(PowerupsConstants::PowerupFindTheWord);
    EXPECT_FALSE(panel->rewardedVideoParents[0].Get()->activeSelf());
}

TEST_F(PowerupPurchasePanelTest, WithTheDaysAdsWatchedTheAdButtonDoesNothingUntilTheDailyReset) {
    // The fixture allows 3 ads a day, so 3 watched leaves 0 and the label reads "0/3".
    PowerupsProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched = 3;
    Open(PowerupsConstants::PowerupCrossClear);
    EXPECT_EQ(Text(panel->rewardedVideoLeftText), "0/3");
    panel->OnRewardedVideoButtonPressed();
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_EQ(fired, 0);

    RestorePowerupsAbilitiesCmd::Daily();
    manager->PopPanel();
    StepFrames(2);
    Open(PowerupsConstants::PowerupCrossClear);
    EXPECT_EQ(Text(panel->rewardedVideoLeftText), "3/3");
    panel->OnRewardedVideoButtonPressed();
    FinishAds();
    // One ad in total: the press made with none left did not reach the ad manager.
    EXPECT_EQ(ads->shown.size(), 1u);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(PowerupsProgressionState::GetPowerupSaveData(PowerupsConstants::PowerupCrossClear)->amountOwned, 1);
}

TEST_F(PowerupPurchasePanelTest, ShortOfCoinsTheShopOpensAndNothingIsSpentWithEnoughThePowerupFires) {
    // One coin short of the pack price, which is 3 pieces at 100 each.
    EconomyProgressionState::AddItem("coins", 299);
    Open(PowerupsConstants::PowerupCrossClear);
    test::Click(panel->currencyButton.Get());
    // No shop panel is registered in this test, so the logged error is the evidence that the panel
    // tried to open the shop.
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "[OpenShopCmd] ShopUIPanel is not registered with UIManager"));
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 299);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(panel->PanelShowing());

    // The panel is still open, so the same button is clicked again, now with exactly 300 coins.
    // This also covers the boundary where the balance equals the price.
    EconomyProgressionState::AddItem("coins", 1);
    test::Click(panel->currencyButton.Get());
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 0);
    EXPECT_EQ(panel->lastCurrencyCost, 300);
    EXPECT_EQ(panel->lastPurchaseType, PurchaseType::Currency);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(PowerupsProgressionState::GetPowerupSaveData(PowerupsConstants::PowerupCrossClear)->amountOwned, 3);
}

}  // namespace
}  // namespace lexiburst
