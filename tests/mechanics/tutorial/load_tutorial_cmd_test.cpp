/*
 * Runs the tutorial load to its end and checks the state it leaves behind. A usable config puts
 * the game in Tutorial mode at step 0 with level progress, active level and missions cleared; an
 * unusable one logs an error and leads to Level mode. In both cases the completed flag is already
 * in the general save when the command ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "engine/storage/storage.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/tutorial/load_tutorial_cmd.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "round/level/level_state.h"
#include "round/missions/level_mission_state.h"
#include "round/progression/chapter_progression_service.h"
#include "tests/engine/tasks_test_fixture.h"

namespace lexiburst {
namespace {

class LoadTutorialCmdTest : public test::TasksTest {
protected:
    // Runs the command to its end on the manual clock.
    void Load() {
        engine::Task<> task = LoadTutorialCmd::Execute();
        // The clock moves only when frames are stepped, so the task is polled between steps. A
        // failed ASSERT leaves this helper but not the calling test.
        ASSERT_TRUE(StepUntilWithin([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(task.IsCompletedSuccessfully());
    }

    // Reads the file and not TutorialState, which proves that the flag was written. A missing file
    // or key counts as false.
    bool SavedFlag() {
        const auto saved = engine::Storage::ReadFile(dataDir() / "general" / "general-progression.json");
        return saved && engine::ParseJson(*saved).value("hasCompletedTutorial", false);
    }

    // A resource root of its own, holding the tutorial text given (none for
    // no file).
    void UseTutorialResource(const std::optional<std::string>& text) {
        const auto root = dataDir() / "resources";
        std::filesystem::create_directories(root / "_ProjectResources" / "Configs");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the load reads it. It replaces the text of an earlier case.
        if (text) std::ofstream(root / "_ProjectResources" / "Configs" / "tutorial.json") << *text;
        engine::Resources::SetRoot(root);
    }
};

TEST_F(LoadTutorialCmdTest, LoadsThePackagedTutorialOffTheMainThreadAndMarksItCompleted) {
    // Start from non-zero progress and an active level, so that the reset is visible.
    const auto& progress = ChapterProgressionService::ProgressionData();
    progress->currentLevelProgress = 4;
    progress->currentChapterProgress = 1;
    progress->totalLevelProgress = 9;
    LevelState::SetActiveLevel(std::make_shared<LevelDataModel>());
    LevelMissionState::SetActiveMissions({});

    Load();

    EXPECT_TRUE(SavedFlag()) << "the general save already holds the flag";
    EXPECT_TRUE(TutorialState::HasCompletedTutorial());
    // A default id means that no parse was recorded. It would also differ from this thread's id,
    // so the next check alone isn't enough.
    EXPECT_NE(LoadTutorialCmd::LastParseThread(), std::thread::id());
    EXPECT_NE(LoadTutorialCmd::LastParseThread(), std::this_thread::get_id());
    EXPECT_EQ(GameState::GetGameMode(), GameMode::Tutorial);
    ASSERT_NE(TutorialState::CurrentTutorialData, nullptr);
    EXPECT_EQ(TutorialState::CurrentTutorialStepIndex, 0);
    EXPECT_EQ(TutorialState::CurrentTutorialStepData()->targetWord, "cat");
    EXPECT_EQ(progress->currentLevelProgress, 0);
    EXPECT_EQ(progress->currentChapterProgress, 0);
    EXPECT_EQ(progress->totalLevelProgress, 0);
    EXPECT_EQ(LevelState::ActiveLevel(), nullptr);
    EXPECT_TRUE(LevelMissionState::ActiveMissions().empty());
    const auto lines = log().Messages(engine::LogLevel::Info);
    const auto start = std::find(lines.begin(), lines.end(), "[LoadTutorialCmd][LoadConfigFromResources][LX-613] - Start");
    const auto done = std::find(lines.begin(), lines.end(), "[LoadTutorialCmd][LoadConfigFromResources][LX-613] - Done");
    // A missing Start line makes start equal to the end and fails the first half; a missing Done
    // line is caught by the second.
    EXPECT_TRUE(start < done && done != lines.end());
}

// Without a usable tutorial the game goes on to the first level rather than
// stopping on the splash screen or showing an empty board.
TEST_F(LoadTutorialCmdTest, ABrokenOrMissingTutorialLeadsToTheFirstLevel) {
    // The case without a file has to come first, because the later ones leave a tutorial.json in
    // the same root. They cover cut-off JSON, steps of the wrong type, and valid JSON without
    // steps.
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "No tutorial config"},
        {"{\"tutorialSteps\": [", "could not be read"},
        {"{\"tutorialSteps\": 3}", "could not be read"},
        {"{\"gridSize\": {\"rows\": 4, \"cols\": 4}}", "holds no steps"},
    };
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(error);
        UseTutorialResource(text);
        // Undo what the previous case left. The log matters too: two cases expect the same error
        // text, and an old line would satisfy the second.
        TutorialState::CurrentTutorialData = nullptr;
        TutorialState::SetHasCompletedTutorial(false);
        log().Clear();
        Load();
        EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, error));
        EXPECT_EQ(TutorialState::CurrentTutorialData, nullptr);
        EXPECT_TRUE(SavedFlag());
        EXPECT_EQ(GameState::GetGameMode(), GameMode::Level);
    }
}

}  // namespace
}  // namespace lexiburst
