/*
 * Tests the analytics event sent when a round ends. The fixture plays a short round by filling the
 * shared state for level, moves, score, settings and stats, and SendGameEndAnalytics reads its
 * values from there and sends them to a host that records the event. Once a round has sent its
 * record, further calls do nothing until ResetForNewRound. A call stopped by missing level data
 * sends nothing and does not use up the round's one record. Stars are credited only for a win.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/moves/level_moves_state.h"
#include "board/scoring/level_score_state.h"
#include "engine/scene/scene_object.h"
#include "foundation/config/game_settings_config_state.h"
#include "meta/levels/chapters_state.h"
#include "meta/progress/player_stats_progression_service.h"
#include "round/level/gameplay_timer_manager.h"
#include "round/level/level_state.h"
#include "round/progression/chapter_progression_service.h"
#include "round/progression/level_progression_service.h"
#include "round/stats/game_stats.h"
#include "round/stats/send_game_end_analytics.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Json;
using engine::LogLevel;

// The seventh level of bank 11, a 6-row, 5-column board with 20 moves, in
// play at index 0 of chapter set 3, on a host whose analytics record what
// they are sent.
class SendGameEndAnalyticsTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // The recorder is a member and so exists before SetUp runs; the composer shares it, which
        // lets the tests read what the host was sent.
        auto* builder = test::CreateHostBuilder([this](HostComposerTable& table) {
            table.Set<bfn::AnalyticsComposer>(std::make_shared<test::FakeAnalyticsComposer>(analytics));
        });
        // A failed assertion here ends SetUp, and GoogleTest then does not run the test body.
        ASSERT_TRUE(test::BringUp(*builder));

        level = std::make_shared<LevelDataModel>();
        level->name = "level-007";
        level->maxMoves = 20;
        level->gridSize.rows = 6;
        level->gridSize.cols = 5;
        auto wrapper = std::make_shared<GsLevelDataWrapper>();
        // The wrapper and the active level share one object, so both lead to the same name, size
        // and move limit.
        wrapper->Data = level;
        wrapper->BankId = 11;
        wrapper->Number = 7;
        wrapper->ContentHash = "hash-7";
        ChaptersState::RawLevelsData = {wrapper};
        ChaptersState::CurrentChapterId = 3;
        LevelState::ActiveLevelIndex = 0;
        LevelState::SetActiveLevel(level);

        stats->gamesPlayed = 5;
        UseSettings(/*dynamicDifficulty=*/true, /*starThresholds=*/{2});
        ChapterProgressionService::ProgressionData()->encounteredLevelsData[0] =
            std::make_shared<EncounteredLevelProgressionDataModel>();
        ChapterProgressionService::ProgressionData()->encounteredLevelsData[0]->dynamicDifficultyData->difficultyAssigned =
            "b";

        // The clock has to run before the frames are stepped. The 90 frames below are expected to
        // last 1.5 seconds, which is 60 frames a second.
        engine::SceneObject::Create("Timer")->AddComponent<GameplayTimerManager>()->StartGameClock();
        for (int i = 0; i < 3; ++i) LevelMovesState::PlayWord(nullptr);
        // Comes after the three played words, so the moves left are 4 whatever those plays used
        // up.
        LevelMovesState::SetMoves(4);
        // The word has 6 letters, the value expected for longest_word.
        LevelScoreState::CheckLongestWord("planet");
        GameStats::RoundStatsData.maxCombo = 2;
        StepFrames(90);
    }

    // Replaces the whole settings object, so a test can switch dynamic difficulty after SetUp
    // without keeping anything from the earlier settings.
    void UseSettings(bool dynamicDifficulty, std::vector<int> starThresholds) {
        auto settings = std::make_shared<GameSettingsConfigDataModel>();
        settings->dynamicDifficultyConfig = std::make_shared<DynamicDifficultyConfigDataModel>();
        settings->dynamicDifficultyConfig->enabled = dynamicDifficulty;
        settings->wordGameConfig = std::make_shared<WordGameConfigDataModel>();
        settings->wordGameConfig->starConfig = std::make_shared<StarConfigDataModel>();
        settings->wordGameConfig->starConfig->enabled = true;
        // The fixture gives its level no difficulty, and the tests expect it to earn the one star
        // of the normal entry.
        settings->wordGameConfig->starConfig->levelDifficultyStars = {{"level_difficulty_normal", 1}};
        settings->wordGameConfig->starConfig->starThresholds = std::move(starThresholds);
        GameSettingsConfigState::SetConfig(settings);
    }

    // The function returns a value, so it cannot use an ASSERT macro, which returns void. With no
    // event, at throws and ends the test; with several, the check fails but the first event is
    // still returned.
    const bfn::AnalyticsEvent& OnlyEvent() const {
        EXPECT_EQ(analytics->events.size(), 1u);
        return *analytics->events.at(0);
    }

    std::shared_ptr<test::RecordingHostAnalytics> analytics = std::make_shared<test::RecordingHostAnalytics>();
    std::shared_ptr<LevelDataModel> level;
    // Fetched while the fixture is being constructed and shared with the service, so stars
    // credited during a test show up here.
    std::shared_ptr<PlayerStatsProgressionDataModel> stats = PlayerStatsProgressionService::ProgressionData();
};

TEST_F(SendGameEndAnalyticsTest, AWinSendsEveryValueInOrderAndCreditsItsStars) {
    SendGameEndAnalytics::Execute("success");

    const auto& event = OnlyEvent();
    EXPECT_EQ(event.Name, "Game_End");
    EXPECT_EQ(event.Categories, (std::vector<std::string>{"GameEnd", "GamePlayCore", "Global"}));
    // The event data carries the short form of the result, while the payload keeps the word passed
    // to Execute.
    EXPECT_EQ(bfn::ToJson(event.Data), Json({{"argument_value", "win"}}));

    std::vector<std::string> keys;
    // Collected into a vector so that the order of the payload is compared too, not just which
    // keys it has.
    for (const auto& [key, value] : event.Payload) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"AnalyticsContentData", "chapter_set_id", "level_bank_id", "level_id",
                                              "level", "game_round_id", "game_round_ordinal", "game_result",
                                              "layout_hash", "game_length", "move_count", "longest_word",
                                              "move_limit", "stars_collected", "max_combo", "grid_size",
                                              "dda_adjustment"}));
    // Checks the type of the value; its JSON form below is a bare empty object, which would not
    // show that.
    EXPECT_EQ(event.Payload.at("AnalyticsContentData"), bfn::AnalyticsValue(bfn::AnalyticsContentData()));
    const Json p = bfn::ToJson(event.Payload);
    EXPECT_EQ(p["AnalyticsContentData"], Json::object());
    EXPECT_EQ(p["chapter_set_id"], 3);
    EXPECT_EQ(p["level_bank_id"], 11);
    EXPECT_EQ(p["level_id"], "level-007");
    EXPECT_EQ(p["level"], 7);
    const auto roundId = GetGameRoundIdQry::Execute();
    // A round without an id must send a null, not leave the key out.
    EXPECT_EQ(p["game_round_id"], roundId ? Json(*roundId) : Json());
    EXPECT_EQ(p["game_round_ordinal"], 5);
    EXPECT_EQ(p["game_result"], "success");
    EXPECT_EQ(p["layout_hash"], "hash-7");
    // JSON does not tell a float from a double, so the type is checked on the value itself.
    ASSERT_TRUE(event.Payload.at("game_length").Is<float>());
    ASSERT_TRUE(p["game_length"].is_number_float());
    // One frame lasts about 0.017 seconds, so the tolerance of 0.02 lets the count be off by a
    // single frame.
    EXPECT_NEAR(p["game_length"].get<double>(), 1.5, 0.02);
    EXPECT_EQ(p["move_count"], 3);
    EXPECT_EQ(p["longest_word"], 6);
    // The authored budget, whatever dynamic difficulty gave the round.
    EXPECT_EQ(p["move_limit"], 20);
    // One normal star and two bought by the four moves left.
    EXPECT_EQ(p["stars_collected"], 3);
    EXPECT_EQ(p["max_combo"], 2);
    // Rows come first: 6 rows and 5 columns.
    EXPECT_EQ(p["grid_size"], "6x5");
    EXPECT_EQ(p["dda_adjustment"], "b");

    // The stars go to three places, the event, the stats of this round and the player's total, and
    // all must agree.
    EXPECT_EQ(GameStats::RoundStatsData.starsCollected, 3);
    EXPECT_EQ(stats->totalStarsCollected, 3);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[SendGameEndEvent][LX-293] -> gameEndResult: success"));
}

TEST_F(SendGameEndAnalyticsTest, AFailedRoundLosesAndCreditsNoStars) {
    SendGameEndAnalytics::Execute("failed");
    const auto& event = OnlyEvent();
    EXPECT_EQ(event.Data.at("argument_value"), bfn::AnalyticsValue("lose"));
    // A lost round sends a zero here, not an absent value, although moves were left.
    EXPECT_EQ(event.Payload.at("stars_collected"), bfn::AnalyticsValue(0));
    EXPECT_EQ(GameStats::RoundStatsData.starsCollected, 0);
    EXPECT_EQ(stats->totalStarsCollected, 0);
}

TEST_F(SendGameEndAnalyticsTest, ARoundSendsItsRecordOnceUntilTheNextLevelStart) {
    SendGameEndAnalytics::Execute("failed");
    SendGameEndAnalytics::Execute("failed");
    // Even a different result is held back, so the first record of a round stands and no stars are
    // credited.
    SendGameEndAnalytics::Execute("success");
    EXPECT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(stats->totalStarsCollected, 0);

    SendGameEndAnalytics::ResetForNewRound();
    SendGameEndAnalytics::Execute("success");
    // Four calls have given two events, one on each side of the reset.
    EXPECT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(stats->totalStarsCollected, 3);
}

TEST_F(SendGameEndAnalyticsTest, WithoutADifficultyKeyOrDynamicDifficultyTheAdjustmentIsNull) {
    // Each half takes away one condition: first the feature is off while the record has its key,
    // then the feature is on but the record is gone.
    UseSettings(/*dynamicDifficulty=*/false, {2});
    SendGameEndAnalytics::Execute("success");
    ChapterProgressionService::ProgressionData()->encounteredLevelsData.clear();
    UseSettings(/*dynamicDifficulty=*/true, {2});
    // Without this reset the second call would send nothing and the count of 2 below would fail.
    SendGameEndAnalytics::ResetForNewRound();
    SendGameEndAnalytics::Execute("success");

    ASSERT_EQ(analytics->events.size(), 2u);
    // The key stays in the payload with an absent value, so the set of keys is the same as for
    // other rounds.
    EXPECT_TRUE(analytics->events[0]->Payload.Contains("dda_adjustment"));
    EXPECT_TRUE(analytics->events[0]->Payload.at("dda_adjustment").IsAbsent());
    EXPECT_TRUE(analytics->events[1]->Payload.at("dda_adjustment").IsAbsent());
}

TEST_F(SendGameEndAnalyticsTest, AnUnknownResultIsLoggedAndSentWithoutArgument) {
    SendGameEndAnalytics::Execute("quit");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "TODO: quit"));
    // The event still goes out; only its argument has no value.
    EXPECT_TRUE(OnlyEvent().Data.at("argument_value").IsAbsent());
}

// One way for the level lookup to stop, with the warning it should log; an empty warning means
// that none may be logged.
struct GuardCase {
    std::string name;
    int activeIndex;
    int levelEntries;  // -1: one entry that is null
    std::string warning;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of the raw bytes.
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

// Builds on the full fixture, so a case starts from a round that would send its event and then
// spoils only the level lookup.
class SendGameEndGuardTest : public SendGameEndAnalyticsTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(SendGameEndGuardTest, StopsWithItsLineAndNoEvent) {
    const auto& c = GetParam();
    LevelState::ActiveLevelIndex = c.activeIndex;
    if (c.levelEntries < 0) {
        // The list is not empty and index 0 is within it, so only the check of the entry itself
        // can stop this case.
        ChaptersState::RawLevelsData = {nullptr};
    } else {
        // A size of 1 keeps the fixture's level in place, and a size of 0 leaves the list empty.
        ChaptersState::RawLevelsData.resize(static_cast<std::size_t>(c.levelEntries));
    }
    SendGameEndAnalytics::Execute("success");
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(stats->totalStarsCollected, 0);
    if (c.warning.empty()) {
        EXPECT_TRUE(log().Messages(LogLevel::Warning).empty());
    } else {
        EXPECT_TRUE(log().Contains(LogLevel::Warning, c.warning));
    }
    // A stopped round may still send its record once the data is there.
    EXPECT_FALSE(SendGameEndAnalytics::RoundRecordSent());
}

// In the index case 2 is not below the entry count of 1, and the warning must name both numbers.
// The last argument turns the case names into test names, which GoogleTest wants unique and
// without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SendGameEndGuardTest,
    ::testing::Values(GuardCase{"NoActiveLevel", -1, 1, ""},
                      GuardCase{"NoLevels", 0, 0, "[SendGameEndEvent][LX-293] -> RawLevelsData is empty"},
                      GuardCase{"IndexBeyondTheLevels", 2, 1,
                                "[SendGameEndEvent][LX-293] -> activeLevelIdx (2) >= ChaptersState.RawLevelsData.Count (1)"},
                      GuardCase{"NullEntry", 0, -1, "[SendGameEndEvent][LX-293] -> rawLevelsData is null"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lexiburst
