/*
 * Follows level and star chests from their config to the coins they grant. A test sets the config
 * and the progress, builds a widget, and lets a frame run so that the widget picks its schedule
 * entry and shows its progress. A tap then opens the reveal panel, and a claim there records
 * itself in the chest save, adds the coins and raises OnChestClaimed, on which the widget picks
 * its next chest. Config, progress and save sit behind static services that widgets, queries and
 * tests share, so a change made by a test shows on a widget after its next refresh.
 */
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/json/json.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/events/engine_event_manager.h"
#include "foundation/persistence/progression_service.h"
#include "foundation/ui/test_ui_panel_ctrl.h"
#include "meta/economy/chest_config_progression_service.h"
#include "meta/economy/chest_ctrl.h"
#include "meta/economy/chest_events.h"
#include "meta/economy/chest_queries.h"
#include "meta/economy/chest_reveal_ui_panel_ctrl.h"
#include "meta/economy/chest_reward_item_ctrl.h"
#include "meta/economy/economy_progression_state.h"
#include "meta/economy/level_chest_ctrl.h"
#include "meta/economy/show_chest_reveal_panel_cmd.h"
#include "meta/economy/star_chest_ctrl.h"
#include "meta/progress/player_stats_progression_service.h"
#include "round/progression/chapter_progression_service.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Json;
using engine::LogLevel;

// Level chests at 5, 10 and 20 levels completed from an unlock at 2, then
// every 10; star chests from level 5 at 15 and 40 stars, then every 40.
constexpr const char* kFixtureConfig = R"({
  "enabled": true,
  "levelChestConfig": {
    "unlockLevel": 2, "repeatingLevelInterval": 10,
    "initialSchedule": [
      {"level": 5, "rewards": [{"rewardId": "coins", "amount": 50}]},
      {"level": 10, "rewards": [{"rewardId": "coins", "amount": 75}]},
      {"level": 20, "rewards": [{"rewardId": "coins", "amount": 100}]}],
    "repeatingSchedule": [
      {"rewards": [{"rewardId": "coins", "amount": 100}]},
      {"rewards": [{"rewardId": "coins", "amount": 150}]}]},
  "starChestConfig": {
    "unlockLevel": 5, "repeatingStarsInterval": 40,
    "initialSchedule": [
      {"stars": 15, "rewards": [{"rewardId": "coins", "amount": 50}]},
      {"stars": 40, "rewards": [{"rewardId": "coins", "amount": 100}]}],
    "repeatingSchedule": [
      {"rewards": [{"rewardId": "coins", "amount": 100}]},
      {"rewards": [{"rewardId": "coins", "amount": 150}]}]}
})";

// A file that cannot be opened gives an empty string, so a missing save shows up as a failed
// comparison.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The two chest widgets and the reveal panel as the menu has them, on a host
// whose analytics record what they are sent.
class ChestsTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // The recorder is a member built before SetUp runs, so the composer made here shares the
        // very object that Transactions reads later.
        auto* builder = test::CreateHostBuilder([this](HostComposerTable& table) {
            table.Set<bfn::AnalyticsComposer>(std::make_shared<test::FakeAnalyticsComposer>(analytics));
        });
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its host.
        ASSERT_TRUE(test::BringUp(*builder));
        // Deferred saves are written after the frame's late updates.
        engine::SceneObject::Create("EngineEvents")->AddComponent<EngineEventManager>();
        SetConfig(Json::parse(kFixtureConfig));
    }

    // A null Json leaves chestsConfig unset, which is how a test gets a game without any chest
    // config. The whole settings object is replaced on each call, so nothing carries over from the
    // config before.
    static void SetConfig(const Json& chests) {
        auto settings = std::make_shared<GameSettingsConfigDataModel>();
        if (!chests.is_null()) settings->chestsConfig = engine::FromJson<std::shared_ptr<ChestConfigDataModel>>(chests);
        GameSettingsConfigState::SetConfig(settings);
    }
    // Changes one value, named by a JSON pointer such as
    // "/levelChestConfig/initialSchedule/0/rewards". The text is parsed anew on each call, so
    // changes do not add up: a second call starts from the plain fixture again.
    static Json FixtureWith(const std::string& pointer, const Json& value) {
        Json config = Json::parse(kFixtureConfig);
        config[Json::json_pointer(pointer)] = value;
        return config;
    }
    // Writes straight to the progression data and tells nobody, so a widget that is already built
    // needs HandleConfig or a claim event to take the new count in. SetStars works the same way.
    static void SetLevels(int levels) { ChapterProgressionService::ProgressionData()->totalLevelProgress = levels; }
    static void SetStars(int stars) { PlayerStatsProgressionService::ProgressionData()->totalStarsCollected = stars; }
    // Gives the live data by reference: tests assign to it to prepare claims and read it to see
    // new ones, without going through the file.
    static ChestProgressionDataModel& Save() { return *ChestConfigProgressionService::ProgressionData(); }
    static int Coins() { return EconomyProgressionState::GetItemAmount("coins"); }

    // A chest widget, built inactive and shown, as a scene builds it; its
    // first refresh runs on the next frame.
    template <typename Chest>
    Chest* BuildChest(const std::string& name) {
        engine::SceneObject* object = engine::CreateUIObject(name);
        // Stays inactive until the widget, its texts, bar and button, and the chest's link to the
        // widget are all in place, so nothing that runs on activation finds them unset.
        object->SetActive(false);
        auto* widget = object->AddComponent<ChestCtrl>();
        engine::SceneObject* visuals = engine::CreateUIObject("Visuals", object);
        widget->visuals = visuals;
        widget->txtProgress = engine::CreateUIObject("Progress", visuals)->AddComponent<engine::Text>();
        widget->imgProgress = engine::CreateUIObject("Bar", visuals)->AddComponent<engine::Image>();
        widget->btn = test::AddButton("Button", visuals);
        auto* chest = object->AddComponent<Chest>();
        chest->chestCtrl = widget;
        object->SetActive(true);
        return chest;
    }

    // Must run before Open is expected to show anything and before Claim, Lines or PanelShowing,
    // which all use the panel pointer. The base panel is pushed here, while the reveal panel is
    // only registered under the canvas and waits for a tap.
    void BuildPanel() {
        engine::Canvas* canvas = test::MakeRootCanvas();
        auto* base = test::AddPanel<TestUIPanelCtrl>("Base", canvas->sceneObject());
        panel = test::AddPanel<ChestRevealUiPanelCtrl>("ChestReveal", canvas->sceneObject());
        panel->rewardsContainer = engine::CreateUIObject("Rewards", panel->sceneObject())->GetComponent<engine::RectTransform>();
        panel->btnClaim = test::AddButton("Claim", panel->sceneObject());
        // Runs once for each reward line made from the prefab. Lines later reads the amount text
        // set up here, so the component and its text must both be present.
        panel->rewardItemPrefab = engine::Prefab{"RewardLine", [](engine::SceneObject& line) {
                                                     line.AddComponent<engine::RectTransform>();
                                                     auto* item = line.AddComponent<ChestRewardItemCtrl>();
                                                     item->imgIcon = line.AddComponent<engine::Image>();
                                                     item->txtAmount =
                                                         engine::CreateUIObject("Amount", &line)->AddComponent<engine::Text>();
                                                 }};
        manager = test::MakeManager();
        manager->PushPanel(base);
    }

    // Builds the level chest and the panel at the given progress, and lets
    // the chest's first refresh run.
    LevelChestCtrl* LevelChestAt(int levels) {
        // The levels come first because the refresh in StepFrame reads them to choose the chest.
        SetLevels(levels);
        BuildPanel();
        LevelChestCtrl* chest = BuildChest<LevelChestCtrl>("LevelChest");
        StepFrame();
        return chest;
    }

    static std::string Text(const ChestCtrl* chest) { return chest->txtProgress->text; }
    static float Fill(const ChestCtrl* chest) { return chest->imgProgress->fillAmount(); }
    static bool Shown(const ChestCtrl* chest) { return chest->visuals->activeSelf(); }
    template <typename Chest>
    static ChestCtrl* Widget(const Chest* chest) {
        return chest->chestCtrl.Get();
    }

    bool PanelShowing() const { return panel->PanelShowing(); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> amounts;
        // The panel keeps handles to its lines, and a line that has been destroyed gives null and
        // is left out.
        for (const auto& line : panel->RewardLines())
            if (engine::SceneObject* object = line.Get())
                amounts.push_back(object->GetComponent<ChestRewardItemCtrl>()->txtAmount->text);
        return amounts;
    }
    // A tap, and the frames of the panel's transition.
    template <typename Chest>
    void Open(const Chest* chest) {
        test::Click(Widget(chest)->btn.Get());
        StepFrames(30);
    }
    void Claim() {
        test::Click(panel->btnClaim.Get());
        StepFrames(30);
    }

    std::vector<std::shared_ptr<bfn::AnalyticsEvent>> Transactions() const {
        std::vector<std::shared_ptr<bfn::AnalyticsEvent>> sent;
        // The host may be sent other events too, so only those with the currency name count as
        // grants.
        for (const auto& event : analytics->events)
            if (event->Name == "Currency_Transaction") sent.push_back(event);
        return sent;
    }

    std::shared_ptr<test::RecordingHostAnalytics> analytics = std::make_shared<test::RecordingHostAnalytics>();
    // Null until BuildPanel runs; tests that never open a chest leave it so.
    ChestRevealUiPanelCtrl* panel = nullptr;
    UIManager* manager = nullptr;
};

// The goals of repeating chests are worked out at run time: a file can
// neither set them nor receive them.
TEST_F(ChestsTest, TheRepeatingGoalsAreNeverReadFromOrWrittenToJson) {
    const auto entry = engine::FromJson<std::shared_ptr<ChestScheduleDataModel>>(Json::parse(
        R"({"DynamicLevelIdx": 7, "DynamicStarIdx": 8, "rewards": [{"rewardId": "coins", "amount": 3}]})"));
    ASSERT_NE(entry, nullptr);
    // The file's 7 and 8 are ignored, and both goals keep their default of 0.
    EXPECT_EQ(entry->DynamicLevelIdx, 0);
    EXPECT_EQ(entry->DynamicStarIdx, 0);
    entry->DynamicLevelIdx = 10;
    // A goal set at run time is left out of the output as well, so 10 never ends up in a file.
    EXPECT_EQ(engine::ToJson(entry), Json::parse(R"({"rewards": [{"rewardId": "coins", "amount": 3}]})"));
    const auto level = engine::FromJson<ChestLevelScheduleDataModel>(Json::parse(R"({"level": 5})"));
    EXPECT_EQ(level.level, 5);
    EXPECT_FALSE(level.rewards) << "no rewards: nothing to reveal";
}

// A save written without the claimed lists reads as nothing claimed, and the
// first claim makes the list.
TEST_F(ChestsTest, ASaveWithoutTheClaimedListsOffersTheFirstChestAndMakesTheListOnAClaim) {
    // An empty optional is what a save without these keys loads as, which differs from a list with
    // no entries.
    Save().levelChestsClaimed.reset();
    Save().startChestsClaimed.reset();
    LevelChestCtrl* chest = LevelChestAt(12);
    // With no claim recorded the first chest is offered, although 12 levels are already past both
    // 5 and 10.
    EXPECT_EQ(std::dynamic_pointer_cast<ChestLevelScheduleDataModel>(chest->chestScheduleDataModel)->level, 5);
    Open(chest);
    Claim();
    // The entry is the 12 levels completed, not the chest's level 5.
    EXPECT_EQ(Save().levelChestsClaimed, std::vector<int>{12});
    // A level claim makes only its own list; the star list stays absent.
    EXPECT_FALSE(Save().startChestsClaimed);
}

TEST_F(ChestsTest, TheNextLevelChestIsTheFirstBeforeAnyClaimAndSkipsPassedOnesAfter) {
    struct Case {
        std::vector<int> claimed;
        int levels;
        int next;  // 0: none from the initial schedule
    };
    // Without claims the answer is the first entry, even at 25 levels. With claims it is the first
    // entry that is neither passed nor claimed: {7} at 10 still gives 10, at 12 it gives 20, and
    // at 21 nothing is left. In the {5, 10, 20} row, 20 is not yet passed at 20 levels but has
    // been claimed, so the answer is none.
    for (const Case& c : {Case{{}, 3, 5}, Case{{}, 12, 5}, Case{{}, 25, 5}, Case{{7}, 7, 10}, Case{{7}, 10, 10},
                          Case{{7}, 12, 20}, Case{{5, 10}, 11, 20}, Case{{5, 10, 20}, 20, 0}, Case{{7}, 21, 0}}) {
        SCOPED_TRACE(::testing::Message() << "claimed " << c.claimed.size() << ", levels " << c.levels);
        Save().levelChestsClaimed = c.claimed;
        SetLevels(c.levels);
        const auto next = GetNextUnclaimedLevelChestQry::Execute();
        EXPECT_EQ(next ? next->level : 0, c.next);
    }
    SetLevels(7);
    // The claims are still {7} from the last case. This query does not look at them: it gives the
    // first entry not yet passed, 10 at 7 levels and none at 21.
    ASSERT_NE(GetChestConfigForNextSeqQry::Execute(), nullptr);
    EXPECT_EQ(GetChestConfigForNextSeqQry::Execute()->level, 10) << "claimed or not";
    SetLevels(21);
    EXPECT_EQ(GetChestConfigForNextSeqQry::Execute(), nullptr);

    Save().startChestsClaimed = std::vector<int>{15};
    // The star query follows the same rule: after a claim, 50 stars have passed both 15 and 40,
    // while an empty list brings back the first chest.
    SetStars(50);
    EXPECT_EQ(GetNextUnclaimedStarChestQry::Execute(), nullptr) << "40 was passed";
    Save().startChestsClaimed = std::vector<int>{};
    ASSERT_NE(GetNextUnclaimedStarChestQry::Execute(), nullptr);
    EXPECT_EQ(GetNextUnclaimedStarChestQry::Execute()->stars, 15);
}

TEST_F(ChestsTest, AMissingOrDisabledConfigOffersNothingAndHidesBothChests) {
    // The null config leaves the chests out of the settings altogether; the second keeps the full
    // schedules and only switches them off. Both must look the same to the queries and widgets.
    for (const Json& config : {Json(), FixtureWith("/enabled", false)}) {
        SCOPED_TRACE(config.dump());
        SetConfig(config);
        SetLevels(12);
        EXPECT_EQ(GetNextUnclaimedLevelChestQry::Execute(), nullptr);
        EXPECT_EQ(GetNextUnclaimedStarChestQry::Execute(), nullptr);
        EXPECT_EQ(GetRepeatingLevelChestQry::Execute(), nullptr);
        EXPECT_EQ(GetRepeatingStarChestQry::Execute(), nullptr);
        EXPECT_EQ(GetChestConfigForNextSeqQry::Execute(), nullptr);
        auto* level = BuildChest<LevelChestCtrl>("LevelChest");
        auto* star = BuildChest<StarChestCtrl>("StarChest");
        // BuildChest does not hide the visuals, so if they are hidden after this frame, the first
        // refresh did it.
        StepFrame();
        EXPECT_FALSE(Shown(Widget(level)));
        EXPECT_FALSE(Shown(Widget(star)));
    }
    // Playing without chests is a normal setup and must not be reported as an error.
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(ChestsTest, RepeatingGoalsStepByTheIntervalWithTheRewardsInTurn) {
    struct Case {
        int claimed;
        int goal;
        int amount;
    };
    // The goal is (claimed + 1) times the interval, and the reward is the entry at claimed modulo
    // the two in the schedule. After 5 claims that is 6 * 10 = 60 levels and entry 5 % 2 = 1,
    // which pays 150.
    for (const Case& c : {Case{0, 10, 100}, Case{1, 20, 150}, Case{2, 30, 100}, Case{5, 60, 150}}) {
        Save().repeatingLevelRewardIdx = c.claimed;
        Save().repeatingStarsRewardIdx = c.claimed;
        const auto level = GetRepeatingLevelChestQry::Execute();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->DynamicLevelIdx, c.goal);
        EXPECT_EQ(level->rewards->front()->amount, c.amount);
        const auto star = GetRepeatingStarChestQry::Execute();
        ASSERT_NE(star, nullptr);
        // The star interval is 40 against 10 for levels, so the same claim count gives four times
        // the goal: 30 levels, 120 stars.
        EXPECT_EQ(star->DynamicStarIdx, c.goal * 4);
        EXPECT_EQ(star->rewards->front()->amount, c.amount);
    }
}

// An interval of 0 or less would make a goal of 0, open at once and, for
// the level chest, recorded as a star chest's claim.
TEST_F(ChestsTest, ARepeatingIntervalOfZeroOrLessOffersNoRepeatingChest) {
    for (int interval : {0, -10}) {
        SCOPED_TRACE(interval);
        // The comparison below expects exactly one error, so messages from the previous interval
        // must be gone.
        log().Clear();
        SetConfig(FixtureWith("/levelChestConfig/repeatingLevelInterval", interval));
        EXPECT_EQ(GetRepeatingLevelChestQry::Execute(), nullptr);
        EXPECT_EQ(log().Messages(LogLevel::Error),
                  std::vector<std::string>{"[GetRepeatingChestQry][LX-704] repeatingLevelInterval is " +
                                           std::to_string(interval) + ": no repeating chest is offered"});
        SetConfig(FixtureWith("/starChestConfig/repeatingStarsInterval", interval));
        EXPECT_EQ(GetRepeatingStarChestQry::Execute(), nullptr);
        // The error about the level interval is still in the log at this point, so this looks for
        // a message instead of comparing the whole list.
        EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "repeatingStarsInterval is " + std::to_string(interval)));
    }
}

TEST_F(ChestsTest, BeforeAnyClaimTheLevelChestCountsFromItsUnlockLevel) {
    struct Case {
        int levels;
        std::string text;
        float fill;
        bool claimable;
    };
    // The first chest at 5 less the unlock at 2 makes a span of 3, and 3 levels make 1 of it. At
    // 12 levels the count would be 10, but the text stops at 3/3.
    for (const Case& c : {Case{2, "0/3\nLevels", 0.0f, false}, Case{3, "1/3\nLevels", 1.0f / 3.0f, false},
                          Case{5, "3/3\nLevels", 1.0f, true}, Case{12, "3/3\nLevels", 1.0f, true}}) {
        SCOPED_TRACE(c.levels);
        log().Clear();
        SetLevels(c.levels);
        auto* chest = BuildChest<LevelChestCtrl>("LevelChest");
        StepFrame();
        EXPECT_TRUE(Shown(Widget(chest)));
        EXPECT_EQ(Text(Widget(chest)), c.text);
        EXPECT_FLOAT_EQ(Fill(Widget(chest)), c.fill);
        EXPECT_EQ(chest->canRevealChest, c.claimable);
        ASSERT_NE(std::dynamic_pointer_cast<ChestLevelScheduleDataModel>(chest->chestScheduleDataModel), nullptr);
        EXPECT_EQ(std::dynamic_pointer_cast<ChestLevelScheduleDataModel>(chest->chestScheduleDataModel)->level, 5);
        // The message comes only with a chest that can be opened. The log is cleared for each
        // case, so an earlier claimable one cannot answer here.
        EXPECT_EQ(log().Contains(LogLevel::Info, "TODO: CanCollectChest -> Play SFX, VFX, etc...."), c.claimable);
        // The chest goes before the next case sets its levels, so one widget at a time refreshes
        // and logs.
        engine::Destroy(chest->sceneObject());
    }
}

TEST_F(ChestsTest, AClosedChestDoesNotOpenTheRevealPanel) {
    LevelChestCtrl* chest = LevelChestAt(3);
    // At 3 levels the bar stands at 1/3, so the button takes the tap but the panel must stay
    // closed.
    Open(chest);
    EXPECT_FALSE(PanelShowing());
    SetLevels(5);
    chest->HandleConfig();
    chest->HandleConfig();  // the click stays subscribed once
    Open(chest);
    EXPECT_TRUE(PanelShowing());
    EXPECT_EQ(Lines(), std::vector<std::string>{"50"});
    std::size_t reveals = 0;
    // Each comparison adds 0 or 1. Had the second HandleConfig subscribed the button again, one
    // tap would count two reveals.
    for (const std::string& line : log().Messages(LogLevel::Info)) reveals += line == "Reward Chests -> TODO: VFX/SFX/Haptics...";
    EXPECT_EQ(reveals, 1u) << "one tap, one reveal";
}

TEST_F(ChestsTest, AClaimRecordsTheLevelsCompletedGrantsTheCoinsOnceAndRefreshes) {
    LevelChestCtrl* chest = LevelChestAt(7);
    ASSERT_TRUE(chest->canRevealChest);
    const int before = Coins();
    int claims = 0;
    engine::Subscription counted = ChestEvents::OnChestClaimed.Add([&] { ++claims; });
    Open(chest);
    ASSERT_TRUE(PanelShowing());
    test::Click(panel->btnClaim.Get());
    test::Click(panel->btnClaim.Get());  // a second click before the panel has gone
    // The next chest is counted from this number, so recording 7 instead of 5 decides the texts
    // checked below.
    EXPECT_EQ(Save().levelChestsClaimed, std::vector<int>{7}) << "the levels completed, not the chest's level";
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_EQ(claims, 1);
    const auto sent = Transactions();
    // The two clicks must lead to one grant, and so to one analytics event.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Payload["source"], "chest");
    EXPECT_EQ(sent[0]->Data["argument_value"], "50");
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Reward Chests Claimed -> TODO: VFX/SFX/Haptics..."));
    StepFrames(30);
    EXPECT_FALSE(PanelShowing());
    EXPECT_EQ(std::dynamic_pointer_cast<ChestLevelScheduleDataModel>(chest->chestScheduleDataModel)->level, 10);
    // Counted from the claim at 7, the chest at 10 is 3 levels away and none of them is done yet.
    EXPECT_EQ(Text(Widget(chest)), "0/3\nLevels");
    EXPECT_FLOAT_EQ(Fill(Widget(chest)), 0.0f);
    EXPECT_FALSE(chest->canRevealChest);
    // The save is deferred, so the file is read only after frames have run. The comparison is
    // exact: it fixes the order of the keys as well as their values.
    EXPECT_EQ(ReadFile(dataDir() / "chests" / "chests-progression.json"),
              "{\"version\":\"" + engine::Application::version +
                  "\",\"repeatingLevelRewardIdx\":0,\"repeatingStarsRewardIdx\":0,\"levelChestsClaimed\":[7],"
                  "\"startChestsClaimed\":[]}");

    // Past 10 without claiming it: the next refresh offers 20.
    SetLevels(12);
    // Raising the event by hand makes the widget refresh with no new claim, so the list stays at
    // {7}.
    ChestEvents::OnChestClaimed.Raise();
    EXPECT_EQ(std::dynamic_pointer_cast<ChestLevelScheduleDataModel>(chest->chestScheduleDataModel)->level, 20);
    // Still counted from 7: 12 - 7 = 5 done out of 20 - 7 = 13.
    EXPECT_EQ(Text(Widget(chest)), "5/13\nLevels");
}

TEST_F(ChestsTest, ASecondClaimOfTheSameChestGrantsNothingAndLeavesThePanelOpen) {
    LevelChestCtrl* chest = LevelChestAt(7);
    // Keeps the claimed entry, as the widget moves on to another one after the claim.
    const auto first = chest->chestScheduleDataModel;
    Open(chest);
    Claim();
    StepFrames(30);
    const int coins = Coins();
    // Opens the panel directly with the old entry, which a tap on the widget no longer offers.
    ShowChestRevealPanelCmd::Execute(first);
    StepFrames(30);
    ASSERT_TRUE(PanelShowing());
    Claim();
    // The refusal goes by the levels completed: 7 is already in the list, whatever level the chest
    // itself has.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Already claimed chest for level 7"));
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Save().levelChestsClaimed, std::vector<int>{7});
    StepFrames(30);
    // Only a successful claim closes the panel.
    EXPECT_TRUE(PanelShowing());
}

TEST_F(ChestsTest, AfterTheScheduleRepeatingChestsFollowTheClaimsWithTheirRewardsInTurn) {
    LevelChestCtrl* chest = LevelChestAt(5);
    // Each level count meets a scheduled chest exactly, so the three claims are recorded as 5, 10
    // and 20 and use up the initial schedule.
    for (int levels : {5, 10, 20}) {
        SetLevels(levels);
        chest->HandleConfig();
        Open(chest);
        Claim();
    }
    ASSERT_EQ(Save().levelChestsClaimed, (std::vector<int>{5, 10, 20}));
    struct Step {
        int goal;
        int amount;
        std::string text;
    };
    // The goals count by repeating claims, not from the levels completed, so
    // the first ones stand behind the last claim: the bar shows them full.
    for (const Step& step : {Step{10, 100, "0/-10\nLevels"}, Step{20, 150, "0/0\nLevels"},
                            Step{30, 100, "0/10\nLevels"}}) {
        SCOPED_TRACE(step.goal);
        EXPECT_EQ(chest->chestScheduleDataModel->DynamicLevelIdx, step.goal);
        // All three texts count from 20, even in the second step, when the list already ends in
        // the repeating claim of 10. With 20 levels done the progress is 0, and the spans are 10 -
        // 20, 20 - 20 and 30 - 20.
        EXPECT_EQ(Text(Widget(chest)), step.text);
        EXPECT_FLOAT_EQ(Fill(Widget(chest)), step.goal <= 20 ? 1.0f : 0.0f);
        EXPECT_EQ(chest->canRevealChest, step.goal <= 20);
        // The goal of 30 is out of reach at 20 levels, so the last step checks only the display.
        if (!chest->canRevealChest) break;
        const int coins = Coins();
        Open(chest);
        EXPECT_EQ(Lines(), std::vector<std::string>{std::to_string(step.amount)});
        Claim();
        StepFrames(30);
        EXPECT_TRUE(log().Contains(LogLevel::Info, "Repeating chest dynamicLevelIdx: " + std::to_string(step.goal)));
        EXPECT_EQ(Coins(), coins + step.amount);
    }
    EXPECT_EQ(Save().repeatingLevelRewardIdx, 2);
    // A repeating claim records its goal, so 10 and 20 appear a second time, although the levels
    // completed stayed at 20 throughout.
    EXPECT_EQ(Save().levelChestsClaimed, (std::vector<int>{5, 10, 20, 10, 20}));
}

TEST_F(ChestsTest, NoRepeatingChestIsOfferedBeforeAFirstClaim) {
    // With no initial schedule there is nothing to claim first, so the list of claims stays empty.
    SetConfig(FixtureWith("/levelChestConfig/initialSchedule", Json::array()));
    SetLevels(30);
    auto* chest = BuildChest<LevelChestCtrl>("LevelChest");
    // A marker text: if it is still there after the refresh, the widget did not write any
    // progress.
    Widget(chest)->txtProgress->text = "as built";
    StepFrame();
    // The repeating entry is still chosen, and 30 levels are well past its goal of 10, yet without
    // an earlier claim it cannot be opened.
    EXPECT_EQ(chest->chestScheduleDataModel->DynamicLevelIdx, 10);
    EXPECT_FALSE(chest->canRevealChest);
    EXPECT_EQ(Text(Widget(chest)), "as built");
}

TEST_F(ChestsTest, LockedChestsShowTheirUnlockLevel) {
    // One level is below both unlocks, 2 and 5. The star chest also unlocks by level, not by
    // stars.
    SetLevels(1);
    auto* level = BuildChest<LevelChestCtrl>("LevelChest");
    auto* star = BuildChest<StarChestCtrl>("StarChest");
    StepFrame();
    EXPECT_EQ(Text(Widget(level)), "Levels: 2");
    EXPECT_EQ(Text(Widget(star)), "Level: 5");
    for (const ChestCtrl* widget : {Widget(level), Widget(star)}) {
        EXPECT_TRUE(Shown(widget));
        EXPECT_EQ(Fill(widget), 0.0f);
    }
    EXPECT_TRUE(log().Contains(LogLevel::Info,
                               "[LX-704] Level chest not unlocked yet. currentLevel: 1, unlocked level: 2"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Star chest not unlocked yet. currentLevel: 1, unlocked level: 5"));
    EXPECT_FALSE(level->canRevealChest);
}

TEST_F(ChestsTest, AMissingInitialScheduleHidesTheLevelChestButNotTheStarChest) {
    Json config = Json::parse(kFixtureConfig);
    config["levelChestConfig"].erase("initialSchedule");
    config["starChestConfig"].erase("initialSchedule");
    SetConfig(config);
    // Six levels are past both unlocks, so a hidden chest here cannot be put down to being locked.
    SetLevels(6);
    SetStars(3);
    auto* level = BuildChest<LevelChestCtrl>("LevelChest");
    auto* star = BuildChest<StarChestCtrl>("StarChest");
    StepFrame();
    // Comparing the whole list shows that only one of the two chests reports the missing schedule.
    EXPECT_EQ(log().Messages(LogLevel::Error), std::vector<std::string>{"[LX-704] initialConfig is null"});
    EXPECT_FALSE(Shown(Widget(level)));
    EXPECT_TRUE(Shown(Widget(star)));
    EXPECT_EQ(star->chestScheduleDataModel->DynamicStarIdx, 40) << "the repeating schedule is used";
}

TEST_F(ChestsTest, TheStarChestFillsWithStarsAndCountsFromItsLastClaim) {
    SetLevels(5);
    SetStars(12);
    BuildPanel();
    auto* star = BuildChest<StarChestCtrl>("StarChest");
    StepFrame();
    // Before a star claim the count starts at 0 stars, not at an unlock: 12 of 15 fills 0.8 of the
    // bar.
    EXPECT_EQ(Text(Widget(star)), "12/15\nStars");
    EXPECT_FLOAT_EQ(Fill(Widget(star)), 0.8f);
    EXPECT_FALSE(star->canRevealChest);
    SetStars(16);
    star->HandleConfig();
    EXPECT_EQ(Text(Widget(star)), "16/15\nStars") << "not clamped";
    ASSERT_TRUE(star->canRevealChest);
    const int coins = Coins();
    Open(star);
    Claim();
    StepFrames(30);
    // A star claim records the chest's goal, so the extra star of the 16 is kept for the next
    // chest. A scheduled level claim records the player's own count instead.
    EXPECT_EQ(Save().startChestsClaimed, std::vector<int>{15}) << "the chest's stars";
    EXPECT_EQ(Coins(), coins + 50);
    // Counted from 15: 16 - 15 = 1 of 40 - 15 = 25.
    EXPECT_EQ(Text(Widget(star)), "1/25\nStars");
    // The panel opens without a chest here and must show no lines from the one before.
    ShowChestRevealPanelCmd::Execute(nullptr);
    StepFrames(30);
    EXPECT_TRUE(Lines().empty());
    Claim();  // a panel with no chest has nothing to claim
    EXPECT_EQ(Coins(), coins + 50);
}

TEST_F(ChestsTest, ASecondClaimOfTheSameStarChestIsRefused) {
    SetLevels(5);
    SetStars(15);
    BuildPanel();
    auto* star = BuildChest<StarChestCtrl>("StarChest");
    StepFrame();
    // Held so that the same chest can be shown again after the widget has gone on to the next.
    const auto chest = star->chestScheduleDataModel;
    Open(star);
    Claim();
    StepFrames(30);
    const int coins = Coins();
    ShowChestRevealPanelCmd::Execute(chest);
    StepFrames(30);
    Claim();
    // The star check goes by the chest's goal: 15 is already in the list.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Already claimed chest for stars 15"));
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(PanelShowing());
}

TEST_F(ChestsTest, ARewardOtherThanCoinsIsOnlyLoggedAndNeverGranted) {
    // Replaces the rewards of the first chest, the one at level 5, with one unknown reward ahead
    // of the coins.
    SetConfig(FixtureWith("/levelChestConfig/initialSchedule/0/rewards",
                          Json::parse(R"([{"rewardId": "gems", "amount": 5}, {"rewardId": "coins", "amount": 20}])")));
    LevelChestCtrl* chest = LevelChestAt(5);
    const int coins = Coins();
    Open(chest);
    // The gems get no line in the panel, and coming first they must not keep the coins from
    // showing or being granted.
    EXPECT_EQ(Lines(), std::vector<std::string>{"20"});
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Reward Chests -> TODO: gems"));
    Claim();
    EXPECT_EQ(Coins(), coins + 20);
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("gems"), 0);
}

// Where a goal leaves no span, the bar is full once the value has reached
// the goal and empty before; the text stays as it is.
TEST_F(ChestsTest, AnEmptySpanFillsTheBarWhenTheGoalIsReached) {
    struct Case {
        int progress;
        int max;
        float fill;
    };
    auto* chest = BuildChest<LevelChestCtrl>("LevelChest");
    StepFrame();
    ChestCtrl* widget = Widget(chest);
    // Without a positive span no share can be worked out, so reaching the goal decides: 0 of -10
    // is past it and full, -12 of -10 is short of it and empty. With a positive span the share is
    // capped, so 5 of 4 gives 1.
    for (const Case& c : {Case{0, 0, 1.0f}, Case{-1, 0, 0.0f}, Case{0, -10, 1.0f}, Case{-12, -10, 0.0f}, Case{1, 4, 0.25f},
                          Case{5, 4, 1.0f}}) {
        SCOPED_TRACE(::testing::Message() << c.progress << "/" << c.max);
        // No case expects 0.5, so a call that leaves the bar untouched fails.
        widget->SetImageProgress(0.5f);
        widget->SetImageProgress(c.progress, c.max);
        EXPECT_FLOAT_EQ(Fill(widget), c.fill);
    }

    // The unlock now equals the first chest's level, so the span is 5 - 5 = 0 and the chest is
    // reached as soon as it unlocks.
    SetConfig(FixtureWith("/levelChestConfig/unlockLevel", 5));
    SetLevels(5);
    chest->HandleConfig();
    EXPECT_EQ(Text(widget), "0/0\nLevels");
    EXPECT_EQ(Fill(widget), 1.0f);
    // A goal of 0 stars gives the star chest the same empty span; at 5 levels it is already
    // unlocked.
    SetConfig(FixtureWith("/starChestConfig/initialSchedule/0/stars", 0));
    auto* star = BuildChest<StarChestCtrl>("StarChest");
    StepFrame();
    EXPECT_EQ(Text(Widget(star)), "0/0\nStars");
    EXPECT_EQ(Fill(Widget(star)), 1.0f);
}

}  // namespace
}  // namespace lexiburst
