/*
 * Follows a lost round through the failed panel: the offers to play on for coins or a video, the
 * deny steps that hold back a refusal, and the ways out to the menu or to a new try. The panel's
 * state is 0 while a revive is on offer and 1 once the level has failed, and the same exit button
 * acts differently in each. Tests set up the economy, lives and deny steps first, then fail the
 * round and press buttons, reading the outcome from the panel stack, the moves left, the ads shown
 * and the scenes loaded.
 */
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "engine/media/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "leaderboards_shop/shop/shop_ui_panel.h"
#include "meta/economy/economy_progression_state.h"
#include "meta/levels/chapters_state.h"
#include "meta/levels/gs_level_data_wrapper.h"
#include "meta/lives/player_lives_progression_service.h"
#include "round/gameplay_ending/end_gameplay_cmd.h"
#include "round/gameplay_ending/gameplay_failure_cmds.h"
#include "round/gameplay_ending/level_end_panel_data.h"
#include "round/level_end/level_failed_display_animator_ctrl.h"
#include "round/level_end/level_failed_ui_panel.h"
#include "round/level_end/no_moves_left_ui_panel.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "presentation/visual_data/visual_database_index.h"
#include "presentation/visual_data/visual_database_scriptable_object_manager.h"
#include "round/progression/chapter_progression_service.h"
#include "round/stats/send_game_end_analytics.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/round/level_end/level_end_panels_fixture.h"

namespace lexiburst {
namespace {

engine::Text* AddText(const std::string& name, engine::SceneObject* parent) {
    return engine::CreateUIObject(name, parent)->AddComponent<engine::Text>();
}

// The failed panel as the scene builds it, over the "no moves left" panel
// that a failed round shows first.
class LevelFailedUIPanelTest : public test::LevelEndPanelsTest {
protected:
    void SetUp() override {
        LevelEndPanelsTest::SetUp();
        noMovesLeft = test::AddPanel<NoMovesLeftUIPanel>("NoMovesLeft", canvas->sceneObject());
        shop = test::AddPanel<ShopUIPanel>("Shop", canvas->sceneObject());
        panel = test::AddPanel<LevelFailedUIPanel>("Failed", canvas->sceneObject());
        engine::SceneObject* object = panel->sceneObject();
        panel->exitButton = test::AddButton("Exit", object);
        panel->continueButton = test::AddButton("Continue", object);
        coins = engine::CreateUIObject("Coins", object);
        // The parents are shown or hidden as a unit, so a whole offer, button and texts included,
        // disappears when it is not available.
        panel->currencyParents = {coins};
        panel->currencyButton = test::AddButton("CoinButton", coins);
        panel->currencyCostText = AddText("Cost", coins);
        panel->purchaseCurrencyImage = engine::CreateUIObject("CoinIcon", coins)->AddComponent<engine::Image>();
        panel->currencyMovesGained = AddText("CoinMoves", coins);
        video = engine::CreateUIObject("Video", object);
        panel->rewardedVideoParents = {video};
        panel->rewardedVideoButton = test::AddButton("VideoButton", video);
        panel->rewardedVideoLeftText = AddText("VideosLeft", video);
        panel->rewardedVideoRewardAmountText = AddText("VideoMoves", video);
        failedLook = engine::CreateUIObject("FailedLook", object);
        reviveLook = engine::CreateUIObject("ReviveLook", object);
        auto* animator = object->AddComponent<LevelFailedDisplayAnimatorCtrl>();
        // The two looks are plain marker objects; which of them is active tells the tests the look
        // the panel has taken.
        animator->failedObjectsToEnable = {failedLook};
        animator->failedObjectsToDisable = {reviveLook};
        panel->levelFailedDisplayAnimator = animator;
        test::MakeManager();
        // The end reasons are collected because a restart from the failed panel ends the round a
        // second time, which the play-again cases count.
        GameEvents::GameplayEnded.Add([this](GameEndReason reason) { ends.push_back(reason); });
    }

    // This has to run before the panel opens, since opening takes the first step. The list is
    // brought to its full size before the listeners are attached, so no later growth moves the
    // containers, and the index is captured by value so that each listener reports its own step.
    void AddDenySteps(int count) {
        panel->denyCounterContainers.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            panel->denyCounterContainers[static_cast<std::size_t>(i)].onShown.Add(
                [this, i] { stepsShown.push_back(i); });
    }
    // A failed round with a revive on offer, at the failed panel.
    void FailWithRevive() {
        MakeMoves(3);
        SaveRound();
        SpendMoves();
        EndGameplayCmd::Execute(GameEndReason::Fail);
        // A fatal assertion leaves this helper but not the test that called it, so a failure here
        // is followed by further failures in the caller.
        ASSERT_TRUE(GameplayFailedCmd::ReviveEnabled());
        // The failed panel is opened directly, without waiting for the first panel to hand over;
        // that wait has a test of its own at the end.
        ShowLevelFailedPanelCmd::Execute(true);
        StepFrames(2);
    }
    // Both objects are checked, so a look that was switched halfway does not count as the failed
    // one.
    bool FailedLookShown() const { return failedLook->activeSelf() && !reviveLook->activeSelf(); }
    // The click event is raised directly, without asking whether the panel takes input, so tests
    // that care about a locked panel check PanelInteractive themselves.
    static void Press(const engine::Ref<engine::Button>& button) { button->onClick.Raise(); }
    // The whole stack is searched and not just its top, because a panel covered by another, such
    // as the failed panel under the shop, still counts as showing.
    bool Showing(const UIPanelCtrl* shown) const {
        const auto stack = UIManager::Instance()->ShownPanels();
        return std::find(stack.begin(), stack.end(), shown) != stack.end();
    }

    NoMovesLeftUIPanel* noMovesLeft = nullptr;
    ShopUIPanel* shop = nullptr;
    LevelFailedUIPanel* panel = nullptr;
    engine::SceneObject* coins = nullptr;
    engine::SceneObject* video = nullptr;
    engine::SceneObject* failedLook = nullptr;
    engine::SceneObject* reviveLook = nullptr;
    std::vector<int> stepsShown;
    std::vector<GameEndReason> ends;
};

TEST_F(LevelFailedUIPanelTest, TwoDenyStepsShowOnOpeningAndOnTheFirstExitTheSecondExitFailsAndTakesALife) {
    OfferRevives();
    LivesOn(5);
    AddDenySteps(2);
    // Opening takes step 0 and the first exit takes step 1. With both steps used up, the next exit
    // moves the state from 0 to 1 and costs a life, 5 to 4.
    FailWithRevive();
    EXPECT_EQ(stepsShown, std::vector{0});
    EXPECT_EQ(panel->state, 0);
    EXPECT_FALSE(FailedLookShown());

    Press(panel->exitButton);
    EXPECT_EQ(stepsShown, (std::vector{0, 1}));
    EXPECT_EQ(panel->state, 0);
    EXPECT_EQ(Lives(), 5);

    Press(panel->exitButton);
    StepFrames(2);
    EXPECT_EQ(panel->state, 1);
    EXPECT_TRUE(FailedLookShown());
    EXPECT_EQ(Lives(), 4);
    // The life has been taken at this point, so the loss must no longer be marked as pending, or
    // it could be charged again.
    EXPECT_FALSE(PlayerLivesProgressionService::ProgressionData()->pendingLifeLossFromLevel);
    // Interactive again once the failed look has grown in.
    EXPECT_TRUE(StepUntil([this] { return panel->PanelInteractive(); }, 300));
    EXPECT_TRUE(Logged("[SendGameEndEvent][LX-293] -> gameEndResult: failed"));
}

TEST_F(LevelFailedUIPanelTest, ADenyStepsSequencePlaysOnceThePanelStands) {
    OfferRevives();
    AddDenySteps(2);
    auto* sequencer = engine::CreateUIObject("SecondStep", panel->sceneObject())->AddComponent<SequencerCtrl>();
    int plays = 0;
    sequencer->onSequenceStart.Add([&] { ++plays; });
    // The sequencer is optional on a step: the other tests leave it unset and the steps are still
    // reported as shown.
    panel->denyCounterContainers[1].sequencer = sequencer;
    auto* first = engine::CreateUIObject("FirstStep", panel->sceneObject())->AddComponent<SequencerCtrl>();
    int firstPlays = 0;
    first->onSequenceStart.Add([&] { ++firstPlays; });
    panel->denyCounterContainers[0].sequencer = first;
    FailWithRevive();
    // Step 0 is taken while the panel is still opening, so its sequence has to be held back until
    // the panel is shown and then played once.
    EXPECT_EQ(firstPlays, 1) << "the panel was not yet shown when its first step was taken";
    EXPECT_EQ(plays, 0);
    Press(panel->exitButton);
    EXPECT_EQ(plays, 1);
}

TEST_F(LevelFailedUIPanelTest, WithoutDenyStepsTheLevelFailsAsSoonAsThePanelOpens) {
    OfferRevives();
    // With no step left to take, opening the panel amounts to a final refusal: the state is 1 at
    // once, although a revive was on offer.
    FailWithRevive();
    EXPECT_EQ(panel->state, 1);
    EXPECT_TRUE(FailedLookShown());
    EXPECT_TRUE(panel->PanelInteractive());
}

TEST_F(LevelFailedUIPanelTest, WithoutAReviveThePanelOpensFailed) {
    SpendMoves();
    EndGameplayCmd::Execute(GameEndReason::Fail);
    // Passing false leads to the same failed state without any revive configuration in place.
    ShowLevelFailedPanelCmd::Execute(false);
    EXPECT_EQ(panel->state, 1);
    EXPECT_TRUE(FailedLookShown());
}

TEST_F(LevelFailedUIPanelTest, TheOffersShowTheirPricesMovesAndTheVideosLeftToday) {
    OfferRevives(30, 3);
    AddDenySteps(1);
    // The count is set before the panel opens, since the texts are filled from it: one video
    // watched of three a day leaves "2/3".
    ChapterProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched = 1;
    FailWithRevive();
    EXPECT_TRUE(coins->activeSelf());
    EXPECT_EQ(panel->currencyCostText->text, "30");
    EXPECT_EQ(panel->currencyMovesGained->text, "+5");
    EXPECT_TRUE(video->activeSelf());
    EXPECT_EQ(panel->rewardedVideoLeftText->text, "2/3");
    EXPECT_EQ(panel->rewardedVideoRewardAmountText->text, "3");
}

// The price reads as coins: the coin icon of the currency's look stands
// beside it.
TEST_F(LevelFailedUIPanelTest, TheCoinPriceShowsTheCoinIconOfTheCurrencysLook) {
    // The database has to be in place before the panel opens, because the icon is looked up when
    // the offer is filled in.
    engine::SceneObject::Create("VisualDatabases")
        ->AddComponent<VisualDatabaseScriptableObjectManager>()
        ->visualDatabase = VisualDatabaseIndex::LoadLogged();
    OfferRevives(30, 3);
    AddDenySteps(1);
    FailWithRevive();
    ASSERT_NE(panel->purchaseCurrencyImage->sprite, nullptr);
    EXPECT_EQ(panel->purchaseCurrencyImage->sprite->name, "coin");
}

TEST_F(LevelFailedUIPanelTest, WithoutRewardedVideosTheVideoOfferIsHidden) {
    OfferRevives();
    // The installed configuration is changed in place, after the helper has set it and before the
    // panel reads it. The coin offer stays on, which shows that the two offers are hidden
    // independently.
    EconomyConfigState::GetEconomyData()->levelEconomyConfig->reviveEconomyConfig->rewardedVideoEnabled = false;
    AddDenySteps(1);
    FailWithRevive();
    EXPECT_FALSE(video->activeSelf());
    EXPECT_TRUE(coins->activeSelf());
}

TEST_F(LevelFailedUIPanelTest, TooFewCoinsOpenTheShopAndThePanelStays) {
    OfferRevives(30);
    AddDenySteps(1);
    // One coin below the price of 30 is the nearest amount that must still be refused.
    EconomyProgressionState::AddItem("coins", 29);
    FailWithRevive();
    Press(panel->currencyButton);
    EXPECT_EQ(UIManager::Instance()->ActivePanel(), shop);
    EXPECT_TRUE(Showing(panel));
    // The refused purchase takes nothing and gives nothing, and the panel waits under the shop so
    // the player can return to the offer.
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 29);
    EXPECT_EQ(LevelMovesState::MovesRemaining(), 0);
}

TEST_F(LevelFailedUIPanelTest, ACoinReviveSpendsThePriceAndPlaysOnWithTheCoinMoves) {
    OfferRevives(30);
    AddDenySteps(1);
    EconomyProgressionState::AddItem("coins", 100);
    auto analytics = std::make_shared<test::RecordingHostAnalytics>();
    // The recording analytics are put behind the host before the round fails, so the spending
    // below is sent to them.
    auto* builder = test::CreateHostBuilder([&](HostComposerTable& table) {
        table.Set<bfn::AnalyticsComposer>(std::make_shared<test::FakeAnalyticsComposer>(analytics));
    });
    ASSERT_TRUE(test::BringUp(*builder));
    FailWithRevive();
    // Events from the failing round are dropped here, so what is found afterwards comes from the
    // purchase.
    analytics->events.clear();
    Press(panel->currencyButton);
    // 100 coins less the price of 30 leave 70, and the transaction carries the same amount as a
    // negative string.
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 70);
    std::vector<std::shared_ptr<bfn::AnalyticsEvent>> spends;
    for (const auto& event : analytics->events)
        if (event->Name == "Currency_Transaction") spends.push_back(event);
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(spends[0]->Data.at("argument_value"), bfn::AnalyticsValue("-30"));
    EXPECT_EQ(spends[0]->Payload.at("item"), bfn::AnalyticsValue("playon"));
    EXPECT_EQ(spends[0]->Payload.at("source"), bfn::AnalyticsValue("level_fail"));
    // The round stood at 0 moves, so the 5 of the coin offer are all there is. Both end panels
    // have to close, as the first one still lay under the failed panel.
    EXPECT_EQ(LevelMovesState::MovesRemaining(), 5);
    EXPECT_FALSE(Showing(panel));
    EXPECT_FALSE(Showing(noMovesLeft));
}

TEST_F(LevelFailedUIPanelTest, AWatchedVideoCountsTodayAndPlaysOnWithTheVideoMoves) {
    OfferRevives();
    AddDenySteps(1);
    FailWithRevive();
    Press(panel->rewardedVideoButton);
    FinishAds();
    EXPECT_EQ(ads->shown, std::vector<std::string>{"playon"});
    // The video counts towards the day's limit once it has been watched to its reward, and its 3
    // moves are added to a round that had none left.
    EXPECT_EQ(ChapterProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched, 1);
    EXPECT_EQ(LevelMovesState::MovesRemaining(), 3);
    EXPECT_FALSE(Showing(panel));
}

TEST_F(LevelFailedUIPanelTest, AVideoNotWatchedMakesThePanelUsableAgainAndGrantsNothing) {
    OfferRevives();
    AddDenySteps(1);
    FailWithRevive();
    // Holding the ad keeps its answer back, so the panel can be examined while the ad is still
    // running.
    ads->holdTask = true;
    Press(panel->rewardedVideoButton);
    FinishAds();
    EXPECT_FALSE(panel->PanelInteractive()) << "nothing else is pressed while the ad runs";
    // The ad ends without a reward. The panel has to be unlocked again on this path too, or the
    // player could neither try another offer nor leave.
    ads->FinishHeld(false);
    FinishAds();
    EXPECT_TRUE(panel->PanelInteractive());
    EXPECT_EQ(LevelMovesState::MovesRemaining(), 0);
    EXPECT_EQ(ChapterProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched, 0);
    EXPECT_TRUE(Showing(panel));
}

TEST_F(LevelFailedUIPanelTest, NoVideosLeftTodayTheVideoButtonDoesNothing) {
    OfferRevives(30, 2);
    AddDenySteps(1);
    // Two videos watched of two allowed leave none, so the press must be refused before an ad is
    // requested.
    ChapterProgressionService::ProgressionData()->dailyRewardedVideoAbility->rewardedVideosWatched = 2;
    FailWithRevive();
    Press(panel->rewardedVideoButton);
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_TRUE(Showing(panel));
}

TEST_F(LevelFailedUIPanelTest, WithInfiniteLivesExitGoesStraightToTheFailedLookWithoutTakingALife) {
    OfferRevives();
    LivesOn(5);
    AddDenySteps(2);
    // The mere presence of this record, filled with its defaults, makes the lives infinite in this
    // test.
    PlayerLivesProgressionService::ProgressionData()->infiniteLives = std::make_shared<PlayerInfiniteLivesDataModel>();
    FailWithRevive();
    // With no life at stake there is nothing to warn about, so the first exit skips step 1 and
    // goes from state 0 straight to 1.
    Press(panel->exitButton);
    StepFrames(2);
    EXPECT_EQ(panel->state, 1);
    EXPECT_EQ(stepsShown, std::vector{0});
    EXPECT_EQ(Lives(), 5);
}

TEST_F(LevelFailedUIPanelTest, ExitOnceFailedLeavesForTheMenuAfterTheInterstitial) {
    OfferRevives();
    // Without deny steps the panel is already in state 1 here, so this exit leaves the level
    // instead of refusing the offer.
    FailWithRevive();
    Press(panel->exitButton);
    FinishAds();
    EXPECT_EQ(ads->shown, std::vector<std::string>{"game_end_lose"});
    EXPECT_EQ(loads, std::vector<std::string>{"Lexiburst-MainMenu"});
}

TEST_F(LevelFailedUIPanelTest, ExitInAnUnknownStateIsRefusedAndLogged) {
    OfferRevives();
    FailWithRevive();
    // The states the button knows are 0 and 1. Any other value must have no effect beyond the
    // error: no ad is shown and no scene is loaded.
    panel->state = 2;
    Press(panel->exitButton);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[LevelFailedUIPanel] ExitButtonPressed: state 2 is out of range"));
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_TRUE(loads.empty());
}

// The scene is the expected destination, and it also decides how many round ends the test expects.
struct PlayAgainCase {
    const char* name;
    bool livesOn;
    int lives;
    const char* scene;
};

void PrintTo(const PlayAgainCase& c, std::ostream* os) { *os << c.name; }

class PlayAgainTest : public LevelFailedUIPanelTest, public ::testing::WithParamInterface<PlayAgainCase> {};

TEST_P(PlayAgainTest, PlayAgainRestartsUnlessLivesAreOnAndNoneAreLeft) {
    // When lives are off, LivesOn is not called at all, so the -1 in that case is a label and is
    // not written anywhere.
    if (GetParam().livesOn) LivesOn(GetParam().lives);
    SpendMoves();
    EndGameplayCmd::Execute(GameEndReason::Fail);
    ShowLevelFailedPanelCmd::Execute(false);
    Press(panel->continueButton);
    FinishAds();
    EXPECT_EQ(ads->shown, std::vector<std::string>{"game_end_lose"});
    EXPECT_EQ(loads, std::vector<std::string>{GetParam().scene});
    const bool restarted = std::string(GetParam().scene) == "Lexiburst-Gameplay2D";
    // The failure itself gives one end. A restart ends the round once more and makes it 2, while
    // leaving for the menu adds nothing.
    EXPECT_EQ(ends.size(), restarted ? 2u : 1u);
}

// With lives on, 0 left leads to the menu and 2 left to a new round; with lives off the number
// does not matter.
INSTANTIATE_TEST_SUITE_P(
    Lives, PlayAgainTest,
    ::testing::Values(PlayAgainCase{"no_lives_left", true, 0, "Lexiburst-MainMenu"},
                      PlayAgainCase{"lives_left", true, 2, "Lexiburst-Gameplay2D"},
                      PlayAgainCase{"lives_off_never_filled", false, -1, "Lexiburst-Gameplay2D"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelFailedUIPanelTest, TheFailedRecordGoesOutOnceAlsoWhenPlayAgainRestarts) {
    ChaptersState::RawLevelsData = {std::make_shared<GsLevelDataWrapper>()};
    SpendMoves();
    EndGameplayCmd::Execute(GameEndReason::Fail);
    ShowLevelFailedPanelCmd::Execute(false);
    // The record goes out when the panel opens as failed, before the player has chosen anything.
    EXPECT_TRUE(SendGameEndAnalytics::RoundRecordSent());
    Press(panel->continueButton);
    FinishAds();
    const auto infos = log().Messages(engine::LogLevel::Info);
    const auto asked = std::count(infos.begin(), infos.end(), "[SendGameEndEvent][LX-293] -> gameEndResult: failed");
    const auto refused =
        std::count(infos.begin(), infos.end(), "[SendGameEndEvent][LX-293] -> the round's record was already sent");
    // This lower bound keeps the next check honest: without it, a restart that did not ask at all
    // would also leave a difference of 1. With two requests and one refusal, 2 - 1 = 1 record goes
    // out.
    EXPECT_GE(asked, 2) << "the failed look and the restart both ask";
    EXPECT_EQ(asked - refused, 1);
}

TEST_F(LevelFailedUIPanelTest, NoMovesLeftHandsOverToTheFailedPanelAfterItsDisplayTime) {
    OfferRevives();
    AddDenySteps(1);
    MakeMoves(3);
    SpendMoves();
    EndGameplayCmd::Execute(GameEndReason::Fail);
    EXPECT_EQ(UIManager::Instance()->ActivePanel(), noMovesLeft);
    // The first panel is still up after 30 frames and gone after 60, so its display time lies
    // between half a second and one second.
    StepFrames(30);  // half a second
    EXPECT_EQ(UIManager::Instance()->ActivePanel(), noMovesLeft);
    StepFrames(30);
    EXPECT_EQ(UIManager::Instance()->ActivePanel(), panel);
    // The data arrives with the hand-over and not from a direct command, so this also checks that
    // the revive offer is passed on to the failed panel.
    const auto data = panel->PanelDataAs<LevelRevivePanelData>();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->reviveEnabled);
}

}  // namespace
}  // namespace lexiburst
