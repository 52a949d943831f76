/*
 * Plays rounds of a rewarded level to their end and checks what a win pays, what the end panels
 * are given, how games are counted, when a revive is offered and when a life is taken. The helpers
 * set up the economy and lives configurations, and Fail and Revive repeat the steps between one
 * failure and the next. Offers are read from the data handed to the no-moves panel, except in
 * ReviveOfferTest, which asks GameplayFailedCmd directly. The revive count and the deferred life
 * outlast a single end, so the order of Fail, Revive, Restart and PlayLevel matters in these
 * tests.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "engine/json/json.h"
#include "foundation/config/game_settings_config_state.h"
#include "meta/economy/economy_config_state.h"
#include "meta/economy/economy_progression_state.h"
#include "meta/lives/player_lives_progression_service.h"
#include "meta/progress/player_stats_progression_service.h"
#include "meta/rewards/rewards_state.h"
#include "round/gameplay_ending/end_gameplay_cmd.h"
#include "round/gameplay_ending/gameplay_failure_cmds.h"
#include "round/gameplay_ending/gameplay_success_cmds.h"
#include "round/gameplay_ending/level_end_panel_data.h"
#include "round/gameplay_ending/level_revive_cmd.h"
#include "round/level_end/level_completed_ui_panel.h"
#include "round/level_end/level_failed_ui_panel.h"
#include "round/level_end/no_moves_left_ui_panel.h"
#include "round/progression/chapter_progression_state.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/meta/lives/player_lives_test_support.h"
#include "tests/round/gameplay_ending/round_test_fixture.h"

namespace lexiburst {
namespace {

// Rounds of a level that pays 25 coins, with the player's statistics kept.
class RoundRewardsTest : public test::RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        // Needs the base SetUp to have run, since that is what makes a level active. The reward is
        // keyed by its item id and its value is JSON text.
        LevelState::ActiveLevel()->rewards.emplace();
        (*LevelState::ActiveLevel()->rewards)["coins"] = R"({"currencyAmount":25})";
        // Keeps the service's own object and not a copy of its numbers, so games counted later can
        // be read through it.
        stats = PlayerStatsProgressionService::ProgressionData();
        // A recognisable word, so the summary test can tell that it came from the daily
        // statistics.
        stats->dailyStats.longestWordPlayed = "quartz";
        engine::Canvas* canvas = test::MakeRootCanvas("Panels");
        failed = test::AddPanel<LevelFailedUIPanel>("Failed", canvas->sceneObject());
        noMovesLeft = test::AddPanel<NoMovesLeftUIPanel>("NoMovesLeft", canvas->sceneObject());
        completed = test::AddPanel<LevelCompletedUIPanel>("Completed", canvas->sceneObject());
        test::MakeManager();
    }
    // An economy that offers revives from level 1 after `movesRequired`
    // moves, `maxRevives` + 1 times a level.
    static void OfferRevives(int movesRequired = 0, int maxRevives = 1) {
        // The offer needs all three `enabled` flags, so they are all on here and a test varies
        // just the moves required and the revive limit.
        EconomyConfigState::SetConfig(engine::FromJson<std::shared_ptr<EconomyConfigDataModel>>(engine::Json{
            {"enabled", true},
            {"levelEconomyConfig",
             {{"enabled", true},
              {"reviveEconomyConfig",
               {{"enabled", true}, {"levelEnabled", 1}, {"movesRequiredBeforeAllowed", movesRequired},
                {"maxRevives", maxRevives}, {"currencyMovesGiven", 5}, {"rewardedVideoMovesGiven", 5}}}}}}));
    }
    static void LivesOn() {
        auto settings = std::make_shared<GameSettingsConfigDataModel>();
        settings->playerLivesConfig = test::PlayerLivesRecord({{"enabled", true}});
        GameSettingsConfigState::SetConfig(settings);
        PlayerLivesProgressionService::ProgressionData()->playerLives = 5;
    }
    static int Lives() { return PlayerLivesProgressionService::ProgressionData()->playerLives; }
    static bool LifeLossPending() { return PlayerLivesProgressionService::ProgressionData()->pendingLifeLossFromLevel; }
    // False both when the offer is off and when the panel has not been given any data.
    bool ReviveOffered() const {
        const auto data = noMovesLeft->PanelDataAs<NoMovesLeftPanelData>();
        return data && data->reviveEnabled;
    }
    // Setting the moves to 0 does not count as making moves. That is why a test that makes 2 moves
    // and then fails is still held to be short of a required 3.
    void Fail() {
        SpendMoves();
        EndGameplayCmd::Execute(GameEndReason::Fail);
    }
    // As the failed panel does once a revive is bought.
    static void Revive() {
        LevelReviveCmd::Execute(5);
        // Takes the panel off the stack, so that the next failure shows it again with data of its
        // own.
        UIManager::Instance()->PopPanel<NoMovesLeftUIPanel>();
    }

    std::shared_ptr<PlayerStatsProgressionDataModel> stats;
    LevelFailedUIPanel* failed = nullptr;
    NoMovesLeftUIPanel* noMovesLeft = nullptr;
    LevelCompletedUIPanel* completed = nullptr;
};

// The amount is read after the win and again after the summary. A summary that paid as well would
// bring the coins to 50.
TEST_F(RoundRewardsTest, AWinGrantsTheRoundsRewardsOnce) {
    CompleteMissions();
    EndGameplayCmd::Execute(GameEndReason::Success);
    EXPECT_TRUE(Logged("[SendGameEndEvent][LX-293] -> gameEndResult: success"));
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 25);
    ShowLevelCompletedPanelCmd::Execute();
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 25) << "the summary shows, it grants nothing";
}

TEST_F(RoundRewardsTest, AWinsRewardGrantCarriesTheLevelWinSource) {
    auto analytics = std::make_shared<test::RecordingHostAnalytics>();
    auto* builder = test::CreateHostBuilder([&](HostComposerTable& table) {
        // The recording composer has to be in the table before BringUp, which is when the host is
        // put together from it.
        table.Set<bfn::AnalyticsComposer>(std::make_shared<test::FakeAnalyticsComposer>(analytics));
    });
    ASSERT_TRUE(test::BringUp(*builder));
    CompleteMissions();
    // Drops what start-up and the missions reported, leaving just the events of the round's end.
    analytics->events.clear();
    EndGameplayCmd::Execute(GameEndReason::Success);
    std::vector<std::shared_ptr<bfn::AnalyticsEvent>> grants;
    for (const auto& event : analytics->events)
        if (event->Name == "Currency_Transaction") grants.push_back(event);
    // Exactly one transaction is expected, and the assert also protects the indexing below.
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0]->Payload["source"], "level_win");
    EXPECT_EQ(grants[0]->Payload["item"], "coins");
    // The amount travels as text in Data, while the balance in Payload is a number.
    EXPECT_EQ(grants[0]->Data["argument_value"], "25");
    EXPECT_EQ(grants[0]->Payload["balance"], 25) << "the coins held after the grant";
}

// A move, a finished mission and a played word are put in place before the end, and the summary's
// data is then compared with that state.
TEST_F(RoundRewardsTest, TheSummaryShowsTheRoundAsItEnded) {
    MakeMoves(1);
    CompleteMissions();
    LevelScoreState::PlayWord(std::make_shared<PlayedWordDataModel>());
    EndGameplayCmd::Execute(GameEndReason::Success);
    ShowLevelCompletedPanelCmd::Execute();
    const auto data = completed->PanelDataAs<LevelCompletedDataModel>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->gameMode, GameMode::Level);
    EXPECT_EQ(data->levelIndex, 0);
    ASSERT_EQ(data->rewardsEarned.size(), 1u);
    EXPECT_EQ(data->rewardsEarned[0]->ID, "coins");
    EXPECT_EQ(data->playedWords.size(), LevelScoreState::PlayedWords().size());
    EXPECT_EQ(data->difficultyTag, "level_difficulty_normal");
    EXPECT_EQ(data->longestWordToday, "quartz");
    // The level sets no difficulty, so this stays empty while the tag above still reads as normal.
    EXPECT_TRUE(data->levelDifficulty.empty());
}

TEST_F(RoundRewardsTest, TheFailedPanelShowsTheRewardsTheRoundWouldGiveUp) {
    Fail();
    // No economy config is set here, so the offer shown by the panel comes from this argument and
    // not from the revive rules.
    ShowLevelFailedPanelCmd::Execute(true);
    const auto data = failed->PanelDataAs<LevelRevivePanelData>();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->reviveEnabled);
    ASSERT_EQ(data->rewards.size(), 1u);
    EXPECT_EQ(data->rewards[0], (*RewardsState::LevelCompletionRewards)[0]) << "the same list the win would pay";
}

TEST_F(RoundRewardsTest, EveryEndCountsAGamePlayedBeforeItIsAnnounced) {
    // -1 tells an announcement that never came from one that came before the game was counted,
    // which would leave 0.
    int playedWhenAnnounced = -1;
    GameEvents::GameplayEnded.Add([&](GameEndReason) { playedWhenAnnounced = stats->gamesPlayed; });
    Fail();
    EXPECT_EQ(stats->gamesPlayed, 1);
    EXPECT_EQ(playedWhenAnnounced, 1);
}

// The failure has already counted the game, so the restart that follows must leave the count at 1.
// Both ends are announced, which makes 2.
TEST_F(RoundRewardsTest, RestartingAFailedRoundCountsNoSecondGame) {
    int announced = 0;
    GameEvents::GameplayEnded.Add([&](GameEndReason) { ++announced; });
    Fail();
    EndGameplayCmd::Execute(GameEndReason::Restart);
    EXPECT_EQ(stats->gamesPlayed, 1);
    EXPECT_EQ(announced, 2) << "the restart itself is still announced";
    EXPECT_TRUE(Logged("[LX-319][EndGameplayCmd] -> gameEndReason: Restart"));
}

// Here no failure comes first, so the restart itself ends the round: it counts the game and the
// attempt and reports a failed result.
TEST_F(RoundRewardsTest, ARestartMidRoundCountsAGameAndAnAttemptAndReportsTheRoundFailed) {
    EndGameplayCmd::Execute(GameEndReason::Restart);
    EXPECT_EQ(stats->gamesPlayed, 1);
    EXPECT_EQ(ChapterProgressionState::GetEncounteredLevelDataForLevel(0)->attempts, 1);
    EXPECT_TRUE(Logged("[SendGameEndEvent][LX-293] -> gameEndResult: failed"));
}

TEST_F(RoundRewardsTest, WithOneMaxReviveTheThirdFailureOffersNone) {
    OfferRevives(0, 1);
    std::vector<bool> offered;
    // With a limit of 1, the first failure sees 0 revives used and the second sees 1, and both
    // offer. The third sees 2, which is over the limit, and offers none.
    for (int failure = 0; failure < 3; ++failure) {
        Fail();
        offered.push_back(ReviveOffered());
        if (offered.back()) Revive();
    }
    EXPECT_EQ(offered, (std::vector<bool>{true, true, false}));
}

// A limit of 0 still allows one revive. After it the count is 1, which the restart keeps, so the
// next failure offers none. The win sets the count back to 0 and the last failure offers one
// again.
TEST_F(RoundRewardsTest, WinningResetsTheRevivesRestartingKeepsThem) {
    OfferRevives(0, 0);
    Fail();
    Revive();
    EndGameplayCmd::Execute(GameEndReason::Restart);
    // This fixture has no scene loader, so PlayLevel takes the place of the reload and starts the
    // level afresh. It leaves the revive count alone.
    PlayLevel(0);
    Fail();
    EXPECT_FALSE(ReviveOffered()) << "the revive used before the restart still counts";
    UIManager::Instance()->PopPanel<NoMovesLeftUIPanel>();
    PlayLevel(0);
    CompleteMissions();
    EndGameplayCmd::Execute(GameEndReason::Success);
    PlayLevel(0);
    Fail();
    EXPECT_TRUE(ReviveOffered());
}

// 2 moves are fewer than the 3 required, so nothing is offered and there is no reason to wait: the
// life goes at once, 5 - 1 = 4.
TEST_F(RoundRewardsTest, TooFewMovesOfferNoReviveAndTakeALifeAtOnce) {
    OfferRevives(3);
    LivesOn();
    MakeMoves(2);
    Fail();
    EXPECT_FALSE(ReviveOffered());
    EXPECT_EQ(Lives(), 4);
    EXPECT_FALSE(LifeLossPending());
}

TEST_F(RoundRewardsTest, AnOfferedReviveDefersTheLifeAndTheReviveCancelsIt) {
    OfferRevives(3);
    LivesOn();
    // Exactly the required number, which shows that the limit is inclusive.
    MakeMoves(3);
    Fail();
    EXPECT_TRUE(ReviveOffered());
    EXPECT_EQ(Lives(), 5);
    // While the offer is open the loss is just noted, and the lives stay at 5. The revive then
    // removes the note without taking a life.
    EXPECT_TRUE(LifeLossPending());
    LevelReviveCmd::Execute(5);
    EXPECT_FALSE(LifeLossPending());
    EXPECT_EQ(Lives(), 5);
}

struct OfferCase {
    const char* name;
    const char* economy;  // the economy config's JSON; none for no config
    // Counted from 0, unlike `levelEnabled` in the JSON.
    int levelIndex;
    bool offered;
};
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class ReviveOfferTest : public RoundRewardsTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(ReviveOfferTest, EveryPartOfTheEconomyMustOfferIt) {
    // A null entry leaves the economy without a config, which is a case of its own.
    if (GetParam().economy) EconomyConfigState::SetConfig(engine::FromJson<std::shared_ptr<EconomyConfigDataModel>>(engine::Json::parse(GetParam().economy)));
    PlayLevel(GetParam().levelIndex);
    EXPECT_EQ(GameplayFailedCmd::ReviveEnabled(), GetParam().offered);
}

// `levelEnabled` counts levels from 1: index 1 is level 2 and gets the offer, index 0 is level 1
// and does not. The required moves and the revive limit are left out, and their defaults allow the
// offer on a fresh round.
constexpr const char* kOn =
    R"({"enabled":true,"levelEconomyConfig":{"enabled":true,"reviveEconomyConfig":{"enabled":true,"levelEnabled":2}}})";
// Each refusal breaks one link of the chain from economy to level economy to revive record, by
// switching it off or leaving it out. The links above it stay on, and where a link is switched off
// the records below it are on too.
INSTANTIATE_TEST_SUITE_P(
    Economy, ReviveOfferTest,
    ::testing::Values(
        OfferCase{"no_economy_config", nullptr, 1, false}, OfferCase{"offered", kOn, 1, true},
        OfferCase{"below_the_first_level_that_offers_it", kOn, 0, false},
        OfferCase{"economy_off",
                  R"({"enabled":false,"levelEconomyConfig":{"enabled":true,"reviveEconomyConfig":{"enabled":true}}})",
                  1, false},
        OfferCase{"no_level_economy", R"({"enabled":true})", 1, false},
        OfferCase{"level_economy_off",
                  R"({"enabled":true,"levelEconomyConfig":{"enabled":false,"reviveEconomyConfig":{"enabled":true}}})",
                  1, false},
        OfferCase{"no_revive_record", R"({"enabled":true,"levelEconomyConfig":{"enabled":true}})", 1, false},
        OfferCase{"revive_off",
                  R"({"enabled":true,"levelEconomyConfig":{"enabled":true,"reviveEconomyConfig":{"enabled":false}}})",
                  1, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexiburst
