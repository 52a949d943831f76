/*
 * Checks that restarting, going to the next level and exiting each load the right scene, with the
 * loading screen shown once and hidden once, and reset the round. SetUp registers empty scenes,
 * creates the real SceneLoadingManager and counts its events. Loading finishes over later frames,
 * so checks on the finished load come after Loaded has stepped the engine, while checks on the
 * round's own state can follow the command directly.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "foundation/scenes/scene_loading_manager.h"
#include "foundation/scenes/scene_management_events.h"
#include "round/gameplay_ending/end_gameplay_cmd.h"
#include "round/gameplay_ending/leave_gameplay_cmds.h"
#include "round/gameplay_ending/revive_state.h"
#include "round/progression/chapter_progression_state.h"
#include "tests/round/gameplay_ending/round_test_fixture.h"

namespace lexiburst {
namespace {

// The round flow's ways out, each into a scene loaded with the loading
// screen shown and hidden.
class LeaveGameplayTest : public test::RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        // The scenes are registered with a builder that adds nothing, so a load by name can finish
        // without any real content.
        for (const char* name : {"Lexiburst-Gameplay2D", "Lexiburst-MainMenu"})
            engine::SceneManager::Register(name, [](engine::Scene&) {});
        engine::SceneObject::Create("SceneLoading")->AddComponent<SceneLoadingManager>();
        SceneManagementEvents::LoadingBegin.Add([this](const std::string& scene) { loads.push_back(scene); });
        SceneManagementEvents::ShowLoadingScreen.Add([this] { ++shown; });
        SceneManagementEvents::HideLoadingScreen.Add([this] { ++hidden; });
        SceneManagementEvents::LoadingFinished.Add([this](const std::string&) { finished = true; });
    }
    // Steps frames until LoadingFinished has been raised. The flag is not lowered again, so this
    // can wait for one load per test.
    bool Loaded() { return StepUntil([this] { return finished; }); }
    static int Attempts(int level) { return ChapterProgressionState::GetEncounteredLevelDataForLevel(level)->attempts; }

    std::vector<std::string> loads;
    int shown = 0;
    int hidden = 0;
    bool finished = false;
};

struct LeaveCase {
    const char* name;
    // Wrapping each command in a function lets one test body run three unrelated static Execute
    // calls.
    std::function<void()> leave;
    const char* scene;
    // Attempts expected on level 0 afterwards: 1 for a restart, 0 for the other two ways out.
    int attempts;
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeaveTest : public LeaveGameplayTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, LoadsItsSceneWithTheLoadingScreenAndResetsTheRound) {
    SaveRound();
    // The cache and the end flag are filled by hand to start from a round that has ended with a
    // revive still open. Without a cached session the check for null below would prove nothing.
    ReviveState::CachedReviveSessionLevelProgression = LevelProgressionState::Session();
    GameplayEndingState::GameEndTriggered = true;
    GetParam().leave();
    ASSERT_TRUE(Loaded());
    // The exact list shows that one load began, so a second load of the same scene would fail
    // here.
    EXPECT_EQ(loads, std::vector<std::string>{GetParam().scene});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(ReviveState::CachedReviveSessionLevelProgression, nullptr);
    EXPECT_EQ(Attempts(0), GetParam().attempts);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveTest,
    ::testing::Values(LeaveCase{"restart", [] { RestartLevelCmd::Execute(); }, "Lexiburst-Gameplay2D", 1},
                      LeaveCase{"next_level", [] { LoadNextLevelCmd::Execute(); }, "Lexiburst-Gameplay2D", 0},
                      LeaveCase{"exit", [] { ExitGameplayCmd::Execute(); }, "Lexiburst-MainMenu", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeaveGameplayTest, ARestartDropsTheRoundButKeepsTheRevivesUsed) {
    SaveRound();
    LevelProgressionService::ProgressionData()->revives = 1;
    // Starts in another mode, so that finding Level afterwards shows the restart set it and did
    // not merely keep it.
    GameState::SetGameMode(GameMode::CustomLevel);
    EndGameplayCmd::Execute(GameEndReason::Restart);
    // These checks come before Loaded, so the restart has to drop the session, switch the mode and
    // count the attempt before the scene has finished loading.
    EXPECT_EQ(LevelProgressionState::Session(), nullptr);
    EXPECT_EQ(LevelProgressionService::ProgressionData()->revives, 1);
    EXPECT_EQ(GameState::GetGameMode(), GameMode::Level);
    EXPECT_EQ(Attempts(0), 1);
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(loads, std::vector<std::string>{"Lexiburst-Gameplay2D"});
}

TEST_F(LeaveGameplayTest, TheNextLevelIsTheOneTheProgressPointsAt) {
    // The win has to come first, because it moves the progress from level 0 to index 1 and the
    // next level is picked from there. The fixture names levels by index plus one, so index 1 is
    // "level_2".
    CompleteMissions();
    EndGameplayCmd::Execute(GameEndReason::Success);
    LoadNextLevelCmd::Execute();
    EXPECT_EQ(LevelState::ActiveLevelIndex, 1);
    EXPECT_EQ(LevelState::ActiveLevel()->name, "level_2");
    EXPECT_FALSE(GameplayEndingState::GameEndTriggered);
}

}  // namespace
}  // namespace lexiburst
