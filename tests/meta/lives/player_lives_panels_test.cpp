/*
 * Drives the two lives panels through a canvas and a panel manager, with a fake ad manager behind
 * the host, and checks lives, coins, labels and the sequence of callbacks. A test sets lives and
 * coins, opens a panel with a show command, steps frames until it is up, presses a button and
 * reads the shared progression state back. The add-lives callbacks write their names into order,
 * which is not cleared during a test, so it covers everything since the start.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/ui/ui_manager.h"
#include "leaderboards_shop/shop/shop_ui_panel.h"
#include "meta/economy/currency_cmds.h"
#include "meta/economy/economy_config_data_model.h"
#include "meta/economy/economy_config_state.h"
#include "meta/economy/economy_progression_state.h"
#include "meta/lives/dec_player_live_cmd.h"
#include "meta/lives/player_lives_panels.h"
#include "meta/lives/player_lives_progression_service.h"
#include "meta/lives/player_lives_progression_state.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/meta/lives/player_lives_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

engine::Text* AddLabel(const std::string& name, engine::SceneObject* parent) {
    return engine::CreateUIObject(name, parent)->AddComponent<engine::Text>();
}

// Both lives panels on one canvas with a shop, lives of 5 and a life at 100
// coins or one life a video, three videos a day.
class PlayerLivesPanelsTest : public test::EngineTest {
protected:
    void SetUp() override {
        ads = std::make_shared<test::FakeAdManager>();
        ads->cachedRewardedVideo = true;
        // Video presses end at this fake, which keeps the names asked for in rewardedVideos and
        // answers as wasShown and taskResult tell it.
        test::CreateHostWithAdManager(ads);
        GameSettingsConfigState::GameSettingsConfig = std::make_shared<GameSettingsConfigDataModel>();
        GameSettingsConfigState::GameSettingsConfig->playerLivesConfig = test::PlayerLivesRecord(engine::Json{
            {"enabled", true},
            {"initialLives", 5},
            {"lifeRefillPeriodInMin", 30},
            {"addLivesPopupConfig", {{"headingText", "Out of lives"}, {"descriptionText", "Get some"}}},
            {"endLevelPopupConfig", {{"headingText", "Lose a life?"}, {"descriptionText", "It costs one"}}}});
        SetEconomy(1);
        engine::Canvas* canvas = test::MakeRootCanvas("Panels");
        addLives = test::AddPanel<PlayerAddLiveUIPanelCtrl>("PlayerAddLives", canvas->sceneObject());
        engine::SceneObject* root = addLives->sceneObject();
        addLives->txtHeading = AddLabel("Heading", root);
        addLives->txtDescription = AddLabel("Description", root);
        addLives->btnAddMoreWithCoins = test::AddButton("Coins", root);
        addLives->btnAddMoreWithCoinsLabel = AddLabel("Price", root);
        addLives->btnAddMoreWithCoinsHeartLabel = AddLabel("Hearts", root);
        addLives->purchaseCurrencyImage = engine::CreateUIObject("Icon", root)->AddComponent<engine::Image>();
        addLives->btnAddMoreWithAd = test::AddButton("Video", root);
        addLives->rewardedVideoLeftText = AddLabel("Left", root);
        addLives->rewardedVideoRewardAmountText = AddLabel("Amount", root);
        loseLife = test::AddPanel<PlayerLoseLiveUIPanelCtrl>("PlayerLoseLives", canvas->sceneObject());
        loseLife->btnLoseLive = test::AddButton("LoseLife", loseLife->sceneObject());
        shop = test::AddPanel<ShopUIPanel>("Shop", canvas->sceneObject());
        manager = test::MakeManager(canvas);
        // Added once for the whole test, unlike the actions handed over at each opening, so it
        // still answers after those are dropped.
        addLives->onLivesPurchased.Add([this] { order.push_back("onLivesPurchased"); });
        StepFrame();
    }

    // Replaces the whole economy config, so a test that wants another reward calls this again
    // before it opens the panel; price and daily limit stay the same.
    static void SetEconomy(int livesPerVideo) {
        EconomyConfigState::SetConfig(engine::FromJson<std::shared_ptr<EconomyConfigDataModel>>(engine::Json{
            {"enabled", true},
            {"playerLivesEconomyConfig",
             {{"enabled", true},
              {"currencyEnabled", true},
              {"rewardedVideoEnabled", true},
              {"rewardedVideoMaximumPerDay", 3},
              {"currencyCostPerLife", 100},
              {"rewardedVideoLifeRewardAmount", livesPerVideo}}}}));
    }
    // Writes the count directly with no limit applied, which lets a test hold 7 lives under a
    // maximum of 5.
    static void SetLives(int lives) { PlayerLivesProgressionService::ProgressionData()->playerLives = lives; }
    static int Lives() { return PlayerLivesProgressionService::ProgressionData()->playerLives; }
    // Works by the difference through the currency commands: from 250 to 300 it adds 50, and an
    // equal amount runs neither command.
    static void SetCoins(int coins) {
        const int now = EconomyProgressionState::GetItemAmount("coins");
        if (coins > now) AddCurrencyCmd::Execute("coins", coins - now);
        if (coins < now) RemoveCurrencyCmd::Execute("coins", now - coins);
    }
    static int Coins() { return EconomyProgressionState::GetItemAmount("coins"); }
    // Returns a reference, so a test can set the count as well as read it.
    static int& VideosWatched() {
        return PlayerLivesProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched;
    }

    // Opens the add-lives panel with actions that write down their order.
    void OpenAddLives() {
        ShowPlayerAddLivePanelCmd::Execute([this] { order.push_back("OnConfirmation"); },
                                           [this] { order.push_back("OnDeny"); },
                                           [this] { order.push_back("OnCoinPurchase"); },
                                           [this] { order.push_back("OnRewardedVideoPurchase"); });
        // Gives the manager frames to bring the panel up before a test asks for the active panel
        // or presses a button.
        StepFrames(5);
    }
    std::string Text(const engine::Ref<engine::Text>& text) const { return text.Get()->text; }

    std::shared_ptr<test::FakeAdManager> ads;
    PlayerAddLiveUIPanelCtrl* addLives = nullptr;
    PlayerLoseLiveUIPanelCtrl* loseLife = nullptr;
    ShopUIPanel* shop = nullptr;
    UIManager* manager = nullptr;
    std::vector<std::string> order;
};

TEST_F(PlayerLivesPanelsTest, TheCoinOptionPricesTheMissingLivesAndTheShopTakesOverWhenShort) {
    SetLives(2);
    SetCoins(250);
    // Three lives are missing, 5 - 2, so the price is 3 * 100 = 300. With 250 coins the press must
    // spend nothing and open the shop.
    OpenAddLives();
    ASSERT_EQ(manager->ActivePanel(), addLives);
    EXPECT_EQ(Text(addLives->txtHeading), "Out of lives");
    EXPECT_EQ(Text(addLives->btnAddMoreWithCoinsLabel), "300");
    EXPECT_EQ(Text(addLives->btnAddMoreWithCoinsHeartLabel), "+3");

    test::Click(addLives->btnAddMoreWithCoins.Get());
    StepFrames(5);
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(Lives(), 2);
    ASSERT_EQ(manager->ActivePanel(), shop);
    // Fetched while the shop is still up, since the test calls its hide action by hand after
    // popping the shop.
    const auto data = shop->PanelDataAs<ShopPanelData>();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->showCloseButton);
    EXPECT_TRUE(order.empty());

    // Back from the shop the panel shows again, without the first actions.
    manager->PopPanel<ShopUIPanel>();
    data->hideAction();
    StepFrames(5);
    ASSERT_EQ(manager->ActivePanel(), addLives);
    // Adds the 50 coins that were short, so the same button now buys all three lives.
    SetCoins(300);
    test::Click(addLives->btnAddMoreWithCoins.Get());
    EXPECT_EQ(Lives(), 5);
    // The scene's event still hears the purchase; the first actions are gone.
    EXPECT_EQ(order, (std::vector<std::string>{"onLivesPurchased"}));
}

TEST_F(PlayerLivesPanelsTest, BuyingWithCoinsFillsTheLivesRunsTheActionsInOrderAndShowsFull) {
    SetLives(2);
    SetCoins(300);
    OpenAddLives();
    test::Click(addLives->btnAddMoreWithCoins.Get());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Lives(), 5);
    // The action for the way of paying runs before the general confirmation, and the scene's event
    // comes last.
    EXPECT_EQ(order, (std::vector<std::string>{"OnCoinPurchase", "OnConfirmation", "onLivesPurchased"}));
    EXPECT_EQ(Text(addLives->btnAddMoreWithCoinsLabel), "Full");
    EXPECT_EQ(Text(addLives->rewardedVideoLeftText), "Full");
    EXPECT_EQ(Text(addLives->btnAddMoreWithCoinsHeartLabel), "");
    EXPECT_FALSE(addLives->btnAddMoreWithCoins->interactable);
    EXPECT_FALSE(addLives->btnAddMoreWithAd->interactable);
    // The panel stays: what follows is the actions' choice.
    EXPECT_EQ(manager->ActivePanel(), addLives);

    // A life spent while it shows makes the options live again.
    DecPlayerLiveCmd::Execute();
    // The count went from 5 to 4, so the price is now 1 * 100. No frame is stepped before the
    // labels are read: the panel must follow the change at once. The coin button is live even with
    // 0 coins, since a press when short leads to the shop.
    EXPECT_EQ(Text(addLives->btnAddMoreWithCoinsLabel), "100");
    EXPECT_TRUE(addLives->btnAddMoreWithCoins->interactable);
    EXPECT_TRUE(addLives->btnAddMoreWithAd->interactable);
}

TEST_F(PlayerLivesPanelsTest, LivesAboveALoweredMaximumCountAsFullAndBuyNothing) {
    // Seven lives against a maximum of 5 would make -2 missing lives; the label must read Full,
    // not a negative price.
    SetLives(7);
    SetCoins(500);
    OpenAddLives();
    EXPECT_EQ(Text(addLives->btnAddMoreWithCoinsLabel), "Full");
    // The handlers are called directly, past the buttons, so they have to refuse by themselves
    // when lives are full.
    addLives->OnPurchaseWithCoins();
    addLives->OnPurchaseWithRewardedVideo();
    StepFrames(10);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Lives(), 7);
    EXPECT_TRUE(ads->rewardedVideos.empty());
    EXPECT_TRUE(order.empty());
}

TEST_F(PlayerLivesPanelsTest, TheDaysVideosRunOutAndComeBackWithTheDailyRestore) {
    SetLives(1);
    // Three watched of three gives 0/3: the label counts what is left, not what was used.
    VideosWatched() = 3;
    OpenAddLives();
    EXPECT_EQ(Text(addLives->rewardedVideoLeftText), "0/3");
    EXPECT_EQ(Text(addLives->rewardedVideoRewardAmountText), "+1");
    test::Click(addLives->btnAddMoreWithAd.Get());
    StepFrames(10);
    // A used-up day stops the press before a video is asked for, not merely before the reward.
    EXPECT_TRUE(ads->rewardedVideos.empty());
    EXPECT_EQ(Lives(), 1);

    RestorePlayerLivesAbilitiesCmd::Daily();
    manager->PopPanel<PlayerAddLiveUIPanelCtrl>();
    OpenAddLives();
    EXPECT_EQ(Text(addLives->rewardedVideoLeftText), "3/3");
}

TEST_F(PlayerLivesPanelsTest, AWatchedVideoAddsItsLivesUpToTheMaximumAndCountsOnce) {
    SetEconomy(2);
    // 4 + 2 would be 6, so the reward is cut to the maximum of 5. The day's count still rises by
    // one, as it counts videos, not lives.
    SetLives(4);
    OpenAddLives();
    test::Click(addLives->btnAddMoreWithAd.Get());
    StepFrames(10);
    EXPECT_EQ(ads->rewardedVideos, (std::vector<std::string>{"extra_lives"}));
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(VideosWatched(), 1);
    // The scene's onLivesPurchased event is absent: it follows a coin purchase, not a video.
    EXPECT_EQ(order, (std::vector<std::string>{"OnRewardedVideoPurchase", "OnConfirmation"}));
}

TEST_F(PlayerLivesPanelsTest, AFailedOrSkippedVideoChangesNothing) {
    for (const bool refused : {true, false}) {
        SetLives(3);
        // In the refused round the video is not shown; in the other it is shown but ends without a
        // reward. Both must leave lives, count and actions alone.
        ads->wasShown = !refused;
        ads->taskResult = false;
        OpenAddLives();
        test::Click(addLives->btnAddMoreWithAd.Get());
        StepFrames(10);
        // A refused video answers with the no-ad popup, which nothing here holds.
        EXPECT_EQ(Lives(), 3) << refused;
        EXPECT_EQ(VideosWatched(), 0) << refused;
        EXPECT_TRUE(order.empty()) << refused;
        manager->PopPanel<PlayerAddLiveUIPanelCtrl>();
        StepFrames(5);
    }
}

TEST_F(PlayerLivesPanelsTest, ExitRunsTheDenyAction) {
    SetLives(0);
    OpenAddLives();
    addLives->OnExitPressed();
    StepFrames(5);
    // Leaving runs the deny action alone, with no confirmation.
    EXPECT_EQ(order, (std::vector<std::string>{"OnDeny"}));
    EXPECT_NE(manager->ActivePanel(), addLives);
}

TEST_F(PlayerLivesPanelsTest, TheLoseLifePanelSpendsOneLifePerConfirmAndNoneWithoutLives) {
    int confirmed = 0;
    SetLives(3);
    ShowPlayerLoseLivesPanelCmd::Execute([&] { ++confirmed; });
    StepFrames(5);
    ASSERT_EQ(manager->ActivePanel(), loseLife);
    // Shown a second time: the button still confirms once.
    manager->PopPanel<PlayerLoseLiveUIPanelCtrl>();
    StepFrames(5);
    // Both showings raise the same counter, so a handler left over from the first would make
    // confirmed 2 on a single click.
    ShowPlayerLoseLivesPanelCmd::Execute([&] { ++confirmed; });
    StepFrames(5);
    test::Click(loseLife->btnLoseLive.Get());
    EXPECT_EQ(Lives(), 2);
    EXPECT_EQ(confirmed, 1);

    manager->PopPanel<PlayerLoseLiveUIPanelCtrl>();
    StepFrames(5);
    SetLives(0);
    ShowPlayerLoseLivesPanelCmd::Execute([&] { ++confirmed; });
    StepFrames(5);
    // With 0 lives the press must neither confirm nor take the count to -1, yet it still closes
    // the panel.
    test::Click(loseLife->btnLoseLive.Get());
    StepFrames(5);
    EXPECT_EQ(Lives(), 0);
    EXPECT_EQ(confirmed, 1);
    EXPECT_NE(manager->ActivePanel(), loseLife);
}

}  // namespace
}  // namespace lexiburst
