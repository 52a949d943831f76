/*
 * Runs the start of a level against static state and records the events it raises as strings in
 * one list, so that a test can check both what happened and in what order. The fixture subscribes
 * the recorders, then makes a level with one mission active in Level mode. Loading goes from
 * missions to configuration, which ends by raising an initialisation step. Once that step and the
 * dictionary step have both arrived, LevelInitialised follows a frame later, and game time counts
 * from there.
 */
#include <algorithm>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "engine/scene/scene_object.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/powerups/powerups_config_state.h"
#include "mechanics/powerups/powerups_constants.h"
#include "mechanics/powerups/powerups_events.h"
#include "mechanics/powerups/powerups_gameplay_state.h"
#include "mechanics/powerups/trigger_game_started_actions_cmd.h"
#include "board/moves/level_moves_state.h"
#include "foundation/config/game_settings_config_state.h"
#include "round/stats/game_stats.h"
#include "round/gameplay_ending/reset_before_gameplay_cmd.h"
#include "round/level/gameplay_timer_manager.h"
#include "round/level/level_config_loaded_cmd.h"
#include "round/level/level_initialisation_ctrl.h"
#include "round/level/level_manager.h"
#include "round/level/level_state.h"
#include "round/missions/level_mission_state.h"
#include "round/missions/load_level_missions_cmd.h"
#include "tests/round/missions/mission_test_helpers.h"
#include "round/progression/chapter_progression_service.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// Records the level-start steps and events in the order they happen.
class LevelStartTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // A powerup that the first level unlocks shows the game-started
        // actions, and whether the round's powerup state was reset before.
        auto powerups = std::make_shared<PowerupsConfigDataModel>();
        powerups->enabled = true;
        powerups->findTheWordPowerupConfig = std::make_shared<FindTheWordPowerupConfigDataModel>();
        powerups->findTheWordPowerupConfig->powerupID = PowerupsConstants::PowerupFindTheWord;
        powerups->findTheWordPowerupConfig->enabled = true;
        powerups->findTheWordPowerupConfig->totalUnlockLevel = 1;
        PowerupsConfigState::SetConfig(powerups);
        // A leftover from an earlier round. The handler below records "reset" only if this has
        // been cleared by the time the reward arrives.
        PowerupsGameplayState::ActivePowerup = powerups->findTheWordPowerupConfig;
        PowerupsEvents::RewardPowerupAdded.Add([this](const std::string&, int, PowerupRewardSource) {
            calls.push_back(PowerupsGameplayState::ActivePowerup ? "no reset" : "reset");
            calls.push_back("game started actions");
        });
        // Configuring the missions for the level re-announces their progress.
        GameEvents::MissionsAssigned.Add([this] {
            calls.push_back("missions loaded");
            // These handlers hang on the mission objects, so they can be added only once the
            // missions have been assigned. The level has a single target, so one configuration
            // gives one entry.
            for (const auto& mission : LevelMissionState::ActiveMissions())
                mission->OnProgressChanged.Add([this](Mission&) { calls.push_back("missions configured"); });
        });
        GameEvents::LevelConfigLoaded.Add([this] { calls.push_back("LevelConfigLoaded"); });
        GameEvents::LevelInitialisationStepComplete.Add(
            [this](const std::string& step) { calls.push_back("step " + step); });
        GameEvents::LevelInitialised.Add([this] { calls.push_back("LevelInitialised"); });

        auto level = std::make_shared<LevelDataModel>();
        level->name = "start";
        level->targets = std::vector{test::Target("levelscore", "", 100)};
        // The difficulty test finds its record under this index.
        LevelState::ActiveLevelIndex = 4;
        // Setting the level and the mode adds nothing to calls; some tests rely on this and expect
        // an empty list without clearing it first.
        LevelState::SetActiveLevel(level);
        GameState::SetGameMode(GameMode::Level);
    }

    // Filled by the handlers from SetUp, oldest first. Tests clear it to drop what their own
    // preparation has recorded.
    std::vector<std::string> calls;
};

TEST_F(LevelStartTest, TheConfigurationLoadsInItsOrder) {
    // The command configures missions that are already assigned and does not load them itself, so
    // they have to be there first. Clearing the list then leaves just the command's own records.
    LoadLevelMissionsCmd::Execute();
    calls.clear();
    LevelConfigLoadedCmd::Execute();
    // The event LevelConfigLoaded comes before the step of the same name, so listeners to the
    // event have run before the handshake hears of the configuration.
    EXPECT_EQ(calls, (std::vector<std::string>{"reset", "game started actions", "missions configured",
                                               "LevelConfigLoaded", "step LevelConfigLoaded"}));
}

TEST_F(LevelStartTest, TheDifficultyIsAssignedBeforeTheMovesAndTheRoundRecordStartsAfresh) {
    auto settings = std::make_shared<GameSettingsConfigDataModel>();
    settings->dynamicDifficultyConfig = std::make_shared<DynamicDifficultyConfigDataModel>();
    settings->dynamicDifficultyConfig->enabled = true;
    settings->dynamicDifficultyConfig->defaultDifficulty = "normal";
    GameSettingsConfigState::SetConfig(settings);
    auto difficulties = std::make_shared<DynamicDifficultyLevelConfigDataModel>();
    // The level leaves maxMoves at 0, so the 30 moves checked below can come only from this entry,
    // and that needs the difficulty to be assigned first.
    difficulties->levelDifficulties = {{"normal", 30, 0}};
    LevelState::ActiveLevel()->dynamicDifficultyConfig = difficulties;
    // Stands for the record of an earlier round; it has to be back at 0 after the command.
    GameStats::RoundStatsData.maxCombo = 5;

    LevelConfigLoadedCmd::Execute();

    EXPECT_EQ(LevelMovesState::MaxMovesAssigned(), 30);
    EXPECT_EQ(ChapterProgressionService::ProgressionData()->encounteredLevelsData.at(4)->dynamicDifficultyData
                  ->difficultyAssigned,
              "normal");
    EXPECT_EQ(GameStats::RoundStatsData.maxCombo, 0);
}

TEST_F(LevelStartTest, TheManagerLoadsAtStartAndWhenAskedAgain) {
    auto* object = engine::SceneObject::Create("Level");
    int started = 0;
    auto* manager = object->AddComponent<LevelManager>();
    // The callback is set after AddComponent but before the first frame. The manager calls it
    // during that frame, once the level has been loaded.
    manager->onStart = [&] {
        calls.push_back("onStart");
        ++started;
    };
    StepFrame();
    EXPECT_EQ(calls.front(), "missions loaded");
    EXPECT_EQ(calls.back(), "onStart");

    calls.clear();
    // The event runs the whole load again but not the start callback, which is why started is
    // still 1 afterwards.
    GameEvents::LoadLevelConfig.Raise();
    EXPECT_EQ(calls.front(), "missions loaded");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "LevelConfigLoaded"), 1);  // subscribed once
    EXPECT_EQ(started, 1);

    // A disabled manager no longer listens.
    object->SetActive(false);
    calls.clear();
    GameEvents::LoadLevelConfig.Raise();
    EXPECT_TRUE(calls.empty());
}

TEST_F(LevelStartTest, TheTutorialLoadsNoLevelAndComingFromItLoadsNoMissions) {
    GameState::SetGameMode(GameMode::Tutorial);
    // LoadLevelConfig is static and takes the mode and the level from shared state, so no manager
    // component is needed here.
    LevelManager::LoadLevelConfig();
    EXPECT_TRUE(calls.empty());

    GameState::SetGameMode(GameMode::Level);  // previous: Tutorial
    LevelManager::LoadLevelConfig();
    // The first level's missions already count the tutorial's last word, so they are not loaded a
    // second time, while the configuration still runs once.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "missions loaded"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "LevelConfigLoaded"), 1);
}

TEST_F(LevelStartTest, NoActiveLevelIsLoggedAndLoadsNothing) {
    // The mode is still Level from SetUp, so the missing level alone stops the load, and it does
    // so before any missions are loaded.
    LevelState::SetActiveLevel(nullptr);
    LevelManager::LoadLevelConfig();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "No level to load"));
}

// One row of the handshake table. The steps are raised in the order given, and
// expectedInitializations is the count for one pass through them, checked for two passes.
struct HandshakeCase {
    std::string name;
    GameMode mode;
    std::vector<std::string> steps;
    int expectedInitializations;
};

// GoogleTest finds this by argument-dependent lookup and prints a case by its name instead of its
// bytes, so it has to stay in the same namespace as the type.
void PrintTo(const HandshakeCase& c, std::ostream* out) { *out << c.name; }

// Takes the recorders and the active level from LevelStartTest, so the table varies only the mode
// and the steps.
class LevelHandshakeTest : public LevelStartTest, public ::testing::WithParamInterface<HandshakeCase> {};

TEST_P(LevelHandshakeTest, TheLevelIsInitializedOnceOneFrameAfterTheSecondStep) {
    const HandshakeCase& c = GetParam();
    GameState::SetGameMode(c.mode);
    auto* object = engine::SceneObject::Create("Level");
    object->AddComponent<GameplayTimerManager>();
    object->AddComponent<LevelInitialisationCtrl>();
    // Gives the new components a frame to start; a step raised before they listen would be lost.
    StepFrame();

    for (const std::string& step : c.steps) GameEvents::LevelInitialisationStepComplete.Raise(step);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "LevelInitialised"), 0);  // never in the same frame
    // One frame would be enough for the level to come up. The further two show that it is not
    // initialised again.
    StepFrames(3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "LevelInitialised"), c.expectedInitializations);

    // The steps are open again for the next level.
    calls.clear();
    // Cases that expect 0 stay at 0 here too: OneStepOnly has by then raised LevelConfigLoaded
    // four times and still lacks the dictionary step.
    for (const std::string& step : c.steps) GameEvents::LevelInitialisationStepComplete.Raise(step);
    StepFrames(2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "LevelInitialised"), c.expectedInitializations);
}

// The two steps may come in either order, but a repeated or unknown step does not stand in for a
// missing one. Even with both steps, only Level and CustomLevel lead to an initialised level among
// the modes listed. The last argument turns each name into part of a test name, so names have to
// be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelHandshakeTest,
    ::testing::Values(
        HandshakeCase{"ConfigFirst", GameMode::Level, {"LevelConfigLoaded", "InvisibleHandDictionaryLoaded"}, 1},
        HandshakeCase{"DictionaryFirst", GameMode::Level, {"InvisibleHandDictionaryLoaded", "LevelConfigLoaded"}, 1},
        HandshakeCase{"CustomLevel", GameMode::CustomLevel, {"LevelConfigLoaded", "InvisibleHandDictionaryLoaded"}, 1},
        HandshakeCase{"OneStepOnly", GameMode::Level, {"LevelConfigLoaded", "LevelConfigLoaded"}, 0},
        HandshakeCase{"UnknownStep", GameMode::Level, {"LevelConfigLoaded", "SomethingElse"}, 0},
        HandshakeCase{"Classic", GameMode::Classic, {"LevelConfigLoaded", "InvisibleHandDictionaryLoaded"}, 0},
        HandshakeCase{"Tutorial", GameMode::Tutorial, {"LevelConfigLoaded", "InvisibleHandDictionaryLoaded"}, 0},
        HandshakeCase{"None", GameMode::None, {"LevelConfigLoaded", "InvisibleHandDictionaryLoaded"}, 0}),
    [](const ::testing::TestParamInfo<HandshakeCase>& info) { return info.param.name; });

TEST_F(LevelStartTest, GameTimeCountsFromTheInitializedLevel) {
    auto* object = engine::SceneObject::Create("Timer");
    auto* timer = object->AddComponent<GameplayTimerManager>();
    StepFrames(30, 0.1);  // three seconds before the level is up
    LevelInitialisedCmd::Execute();
    StepFrames(20, 0.1);
    // Twenty frames of 0.1 seconds make 2.0; counting the earlier thirty as well would give 5.0.
    // The tolerance covers the rounding that builds up when 0.1 is added repeatedly.
    EXPECT_NEAR(timer->GetGameTime(), 2.0f, 1e-3f);
    EXPECT_EQ(calls.back(), "LevelInitialised");
}

}  // namespace
}  // namespace lexiburst
