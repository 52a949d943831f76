/*
 * Drives the star rules of a level and the records that count collected stars, games played and
 * power-ups used. The level tests put a star config, a tagged active level and a number of moves
 * left into shared static state, then ask the queries for a result, so the setup has to come
 * before the query. The statistics tests run commands and look at the player and leaderboard
 * progression objects, and at whether a save is pending for each. The last test only reads a
 * tooltip config from JSON and touches none of that state.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/moves/level_moves_state.h"
#include "foundation/config/game_settings_config_state.h"
#include "leaderboards_shop/leaderboards/is_leaderboards_unlocked_qry.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "meta/progress/inc_games_played_cmd.h"
#include "meta/progress/player_stats_progression_service.h"
#include "round/level/level_state.h"
#include "round/stats/add_stars_collected_cmd.h"
#include "round/stats/calculate_active_level_stars_qry.h"
#include "round/stats/game_stats.h"
#include "round/stats/star_queries.h"
#include "round/stats/star_tooltip_config_data_model.h"
#include "engine/json/json_text.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// A word-game config whose stars give hard levels 2 to start with.
std::shared_ptr<StarConfigDataModel> UseStarConfig(std::vector<int> thresholds, bool enabled = true) {
    // The two difficulty keys differ in case on purpose: the hard key is upper case while the
    // tests tag levels in lower or mixed case, so a lookup that minds case would miss it.
    auto stars = std::make_shared<StarConfigDataModel>();
    stars->enabled = enabled;
    stars->levelDifficultyStars = {{"level_difficulty_normal", 1}, {"LEVEL_DIFFICULTY_HARD", 2}};
    stars->starThresholds = std::move(thresholds);
    auto settings = std::make_shared<GameSettingsConfigDataModel>();
    settings->wordGameConfig = std::make_shared<WordGameConfigDataModel>();
    settings->wordGameConfig->starConfig = stars;
    GameSettingsConfigState::SetConfig(settings);
    return stars;
}

// Makes a fresh active level whose only set property is its difficulty tag. Calling it again
// replaces the level, which lets one test try several tags against the same config.
void PlayLevelTagged(const std::string& tag) {
    auto level = std::make_shared<LevelDataModel>();
    level->difficultyTag = std::make_shared<LevelDifficultyDataModel>();
    level->difficultyTag->difficultyTag = tag;
    LevelState::ActiveLevelIndex = 0;
    LevelState::SetActiveLevel(level);
}

struct StarsCase {
    std::string name;
    std::vector<int> thresholds;
    int movesLeft;
    bool enabled;
    int expected;
};

// GoogleTest finds this overload by argument type and uses it to show a failing case by name
// instead of dumping its bytes.
void PrintTo(const StarsCase& c, std::ostream* os) { *os << c.name; }

// Serves both TEST_P and TEST_F. GetParam() may be called only in the TEST_P body, since the
// TEST_F tests have no parameter.
class StarsTest : public test::EngineTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(StarsTest, DifficultyStarsPlusOnePerThresholdOfMovesLeft) {
    const auto& c = GetParam();
    UseStarConfig(c.thresholds, c.enabled);
    PlayLevelTagged("level_difficulty_hard");
    LevelMovesState::SetMoves(c.movesLeft);
    EXPECT_EQ(CalculateActiveLevelStarsQry::Execute(), c.expected);
}

// Thresholds are paid out of the moves left, in order, one star each, and the last one repeats.
// With {2, 3} and 10 moves: 10-2=8, 8-3=5, 5-3=2, and 2 cannot pay another 3, so three stars join
// the 2 for a hard level and make 5. With 4 moves only the 2 is paid, giving 3. The case names
// become test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StarsTest,
    ::testing::Values(StarsCase{"NoMovesLeft", {2, 3}, 0, true, 2},
                      StarsCase{"ExactSumPaysEveryThreshold", {2, 3}, 5, true, 4},
                      StarsCase{"OneShortOfTheSecondThreshold", {2, 3}, 4, true, 3},
                      StarsCase{"LastThresholdRepeats", {2, 3}, 10, true, 5},
                      StarsCase{"NoThresholds", {}, 10, true, 2},
                      StarsCase{"Disabled", {2, 3}, 10, false, 0}),
    [](const auto& info) { return info.param.name; });

// A threshold of 0 takes no moves, so repeating it would never finish. Here 10 moves pay the 2 for
// one star, then the 0 at index 1 stops the count: 2+1=3, and the error names that index.
TEST_F(StarsTest, AThresholdOfZeroEndsTheCountWithAnError) {
    UseStarConfig({2, 0});
    PlayLevelTagged("level_difficulty_hard");
    LevelMovesState::SetMoves(10);
    EXPECT_EQ(CalculateActiveLevelStarsQry::Execute(), 3);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "[CalculateActiveLevelStarsQry] Star threshold 1 is 0; the stars stop here"));
}

// The level and moves are set as usual, so the 0 can come only from the absent config. It relies
// on no config being left over from another test.
TEST_F(StarsTest, WithoutAWordGameConfigThereAreNoStars) {
    PlayLevelTagged("level_difficulty_hard");
    LevelMovesState::SetMoves(10);
    EXPECT_EQ(GetStarsConfigQry::Execute(), nullptr);
    EXPECT_EQ(CalculateActiveLevelStarsQry::Execute(), 0);
}

TEST_F(StarsTest, DifficultyStarsMatchTheTagIgnoringCaseAndDefaultToNormal) {
    UseStarConfig({});
    PlayLevelTagged("Level_Difficulty_Hard");
    EXPECT_EQ(GetLevelDifficultyStarsQry::Execute(), 2);
    // An empty tag is read as normal and gives 1, while a tag that is set but not in the config
    // gives 0 and does not fall back to normal.
    PlayLevelTagged("");
    EXPECT_EQ(GetLevelDifficultyStarsQry::Execute(), 1);
    PlayLevelTagged("level_difficulty_super_hard");
    EXPECT_EQ(GetLevelDifficultyStarsQry::Execute(), 0);
}

class GameStatisticsTest : public test::EngineTest {
protected:
    static bool StatsSavePending() { return PlayerStatsProgressionService::ProgressionService().SavePending(); }
    static bool LeaderboardsSavePending() {
        return LeaderboardsProgressionService::ProgressionService().SavePending();
    }

    // Both pointers are taken when the fixture is built and share the objects the services hold.
    // The tests therefore see what a command changes without asking again, and can set up
    // progression by writing through them.
    std::shared_ptr<PlayerStatsProgressionDataModel> stats = PlayerStatsProgressionService::ProgressionData();
    std::shared_ptr<LeaderboardProgressionDataModel> leaderboards = LeaderboardsProgressionService::ProgressionData();
};

TEST_F(GameStatisticsTest, StarsGoToThePlayerAloneWhileLeaderboardsAreClosed) {
    AddStarsCollectedCmd::Execute(3);
    EXPECT_EQ(stats->totalStarsCollected, 3);
    EXPECT_TRUE(StatsSavePending());
    EXPECT_EQ(leaderboards->monthlyLeaderboardStarsEarned, 0);
    EXPECT_FALSE(LeaderboardsSavePending());
}

// The first call runs with no league, so only the month and the player count its 2 stars. Once a
// league exists the next 4 go to all three: league 4, month 2+4=6, player 2+4=6.
TEST_F(GameStatisticsTest, OpenLeaderboardsAlsoCountTheStarsForTheLeagueAndTheMonth) {
    // Unlocked in the save, and on.
    leaderboards->unlocked = true;
    auto config = std::make_shared<LeaderboardsConfigDataModel>();
    config->enabled = true;
    LeaderboardsConfigState::SetConfig(config);
    AddStarsCollectedCmd::Execute(2);
    EXPECT_EQ(leaderboards->monthlyLeaderboardStarsEarned, 2);
    EXPECT_TRUE(LeaderboardsSavePending());

    leaderboards->league = std::make_shared<LeagueProgressionDataModel>();
    AddStarsCollectedCmd::Execute(4);
    EXPECT_EQ(leaderboards->league->starsEarned, 4);
    EXPECT_EQ(leaderboards->monthlyLeaderboardStarsEarned, 6);
    EXPECT_EQ(stats->totalStarsCollected, 6);
}

TEST_F(GameStatisticsTest, GamesPlayedCountEveryRoundAndAreSaved) {
    IncGamesPlayedCmd::Execute();
    EXPECT_TRUE(StatsSavePending());
    // Clears the save left pending by the first call. Without it the last check would pass even if
    // the second call asked for no save.
    PlayerStatsProgressionService::ProgressionService().ForceSave();
    IncGamesPlayedCmd::Execute();
    EXPECT_EQ(stats->gamesPlayed, 2);
    EXPECT_TRUE(StatsSavePending());
}

TEST_F(GameStatisticsTest, ResetGivesAnEmptyRoundRecord) {
    IncPowerUpUsedCountCmd::Execute("cross_clear");
    IncPowerUpUsedCountCmd::Execute("cross_clear");
    IncPowerUpUsedCountCmd::Execute("board_blast");
    // RoundStatsData is static and shared, so the fields can be filled directly here. They get
    // non-zero values so that the zeros after Reset prove something.
    GameStats::RoundStatsData.maxCombo = 4;
    GameStats::RoundStatsData.starsCollected = 2;
    EXPECT_EQ(GameStats::RoundStatsData.PowerUpsUsedDic(),
              (std::map<std::string, int>{{"board_blast", 1}, {"cross_clear", 2}}));
    GameStats::Reset();
    EXPECT_TRUE(GameStats::RoundStatsData.PowerUpsUsedDic().empty());
    EXPECT_EQ(GameStats::RoundStatsData.maxCombo, 0);
    EXPECT_EQ(GameStats::RoundStatsData.starsCollected, 0);
}

TEST(StarTooltipConfigTest, DefaultsAndFieldsReadFromJson) {
    const StarTooltipConfigDataModel defaults;
    EXPECT_FLOAT_EQ(defaults.initialShowDelay, 1.2f);
    EXPECT_FLOAT_EQ(defaults.autoCloseTimeout, 4.0f);
    EXPECT_TRUE(defaults.showAtStartOfLevels.empty());
    const auto read = engine::FromJsonText<StarTooltipConfigDataModel>(
        R"({"enabled":true,"initialShowDelay":0.5,"showAtStartOfLevels":[3,7]})");
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->enabled);
    EXPECT_FLOAT_EQ(read->initialShowDelay, 0.5f);
    EXPECT_FLOAT_EQ(read->autoCloseTimeout, 4.0f) << "a member missing from the text keeps its default";
    EXPECT_EQ(read->showAtStartOfLevels, (std::vector<int>{3, 7}));
}

}  // namespace
}  // namespace lexiburst
