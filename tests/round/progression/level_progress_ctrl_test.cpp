/*
 * Tests the controller that saves the round in progress after the board changes, and the command
 * that puts saved words back into the score. Raising BoardModified only asks for a save; the
 * controller acts in the frames stepped afterwards, once nothing is registered as moving. A
 * session in the progression state is the sign that a save took place.
 */
#include <memory>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "board/scoring/level_score_state.h"
#include "engine/scene/scene_object.h"
#include "foundation/start_up/game_state.h"
#include "round/dynamic_game_elements/dynamic_game_element_data_model.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/level/level_state.h"
#include "round/progression/level_progress_ctrl.h"
#include "round/progression/level_progression_service.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class LevelProgressCtrlTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        auto level = std::make_shared<LevelDataModel>();
        level->name = "level_1";
        LevelState::SetActiveLevel(level);
        GameState::SetGameMode(GameMode::Level);
        // Added last, when the level and mode are already set; the tests then reach the component
        // only through events and frames.
        engine::SceneObject::Create("Level")->AddComponent<LevelProgressCtrl>();
    }
    static bool Saved() { return LevelProgressionState::Session() != nullptr; }
};

TEST_F(LevelProgressCtrlTest, ABoardChangeIsSavedOnceNothingMoves) {
    const auto& moving = DynamicGameElements::DynamicGridElement_TilesMoving;
    RegisterDynamicGameElementCmd::Execute(moving, true);
    GameEvents::BoardModified.Raise();
    StepFrames(3);
    EXPECT_FALSE(Saved()) << "tiles in mid-move are never saved";
    // BoardModified is not raised again, so the save that follows proves the earlier request was
    // kept while the tiles moved.
    RegisterDynamicGameElementCmd::Execute(moving, false);
    StepFrames(2);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(LevelProgressionState::Session()->levelName, "level_1");
}

TEST_F(LevelProgressCtrlTest, NothingIsSavedInTheTutorialOrAfterTheEnd) {
    GameState::SetGameMode(GameMode::Tutorial);
    GameEvents::BoardModified.Raise();
    StepFrames(2);
    EXPECT_FALSE(Saved());
    // The mode is back to Level, so the end flag alone has to hold back the second save.
    GameState::SetGameMode(GameMode::Level);
    GameplayEndingState::GameEndTriggered = true;
    GameEvents::BoardModified.Raise();
    StepFrames(2);
    EXPECT_FALSE(Saved());
}

TEST_F(LevelProgressCtrlTest, SavedPlayedWordsGoBackIntoTheScore) {
    auto session = SessionLevelProgressionDataModel::CreateNew();
    auto word = std::make_shared<PlayedWordDataModel>();
    word->word = "cat";
    word->FinalScore = 10;
    session->playedWords.push_back(word);
    LevelProgressionService::ProgressionData()->sessionLevelProgression = session;
    RestoreSavedPlayedWordsCmd::Execute();
    ASSERT_EQ(LevelScoreState::PlayedWords().size(), 1u);
    EXPECT_EQ(LevelScoreState::PlayedWords()[0]->word, "cat");
    // The word has to return to the set of found words as well as to the list of played ones.
    EXPECT_TRUE(LevelScoreState::WordsFound().contains("cat"));
}

}  // namespace
}  // namespace lexiburst
