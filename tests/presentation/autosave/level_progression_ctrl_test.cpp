/*
 * Checks when LevelProgressionCtrl saves the level in progress and how a saved one is restored.
 * The tests raise board, word and powerup events, step frames and look at
 * LevelProgressionState::Session(), which is null until something has been saved. A probe's
 * end-of-frame looks are interleaved with the saves, so the order in which a test raises events
 * and calls Look() is part of what it checks. The game mode and the end-of-game flag are shared
 * static state, and either can forbid saving.
 */
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "board/scoring/level_score_state.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/powerups/powerups_events.h"
#include "presentation/autosave/level_progression_ctrl.h"
#include "round/dynamic_game_elements/dynamic_game_element_data_model.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/level/level_state.h"
#include "round/progression/level_progression_service.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// Looks at the saved level in progress at the end of the frame, in the order
// the looks and the saves were asked for, so a test can tell how many saves
// one frame made.
class SaveProbe : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<SessionLevelProgressionDataModel>> seen;
    // Each call starts a routine of its own, so two looks in one frame add two entries to seen.
    void Look() { StartRoutine(LookAtEndOfFrame()); }

private:
    engine::Routine LookAtEndOfFrame() {
        co_await engine::WaitForEndOfFrame{};
        // Keeping the shared pointer also keeps an earlier record alive, so a later save cannot
        // reuse its address and pointers can be compared to tell saves apart.
        seen.push_back(LevelProgressionState::Session());
    }
};

void FinishWord() { GameEvents::PlayedWordFinished.Raise(std::make_shared<PlayedWordDataModel>()); }
void FinishPowerup() { PowerupsEvents::PowerupCompleted.Raise("cross_clear"); }

class LevelProgressionCtrlTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        auto level = std::make_shared<LevelDataModel>();
        level->name = "level_1";
        // Level and mode have to be set before the first save: the level's name goes into the
        // record, and the tutorial mode would block saving.
        LevelState::SetActiveLevel(level);
        GameState::SetGameMode(GameMode::Level);
        auto* object = engine::SceneObject::Create("Level");
        object->AddComponent<LevelProgressionCtrl>();
        probe = object->AddComponent<SaveProbe>();
    }
    static bool Saved() { return LevelProgressionState::Session() != nullptr; }

    // Belongs to its scene object, not to the fixture.
    SaveProbe* probe = nullptr;
};

TEST_F(LevelProgressionCtrlTest, SeveralBoardChangesInOneFrameGiveOneSave) {
    GameEvents::BoardModified.Raise();
    // Queued between the two requests, this look would see the first save if that one still ran.
    probe->Look();
    GameEvents::BoardModified.Raise();
    probe->Look();
    StepFrame();
    ASSERT_EQ(probe->seen.size(), 2u);
    EXPECT_EQ(probe->seen[0], nullptr) << "the first request was replaced before it saved";
    EXPECT_NE(probe->seen[1], nullptr);
}

TEST_F(LevelProgressionCtrlTest, APowerupSaveNeitherCancelsNorIsCancelled) {
    GameEvents::BoardModified.Raise();
    FinishPowerup();
    probe->Look();
    GameEvents::BoardModified.Raise();
    probe->Look();
    StepFrame();
    ASSERT_EQ(probe->seen.size(), 2u);
    // The first board change was replaced by the second, so a record seen by this look can only
    // come from the powerup.
    ASSERT_NE(probe->seen[0], nullptr) << "the powerup's save ran";
    ASSERT_NE(probe->seen[1], nullptr);
    // Different pointers mean that two separate saves were made in the one frame.
    EXPECT_NE(probe->seen[0], probe->seen[1]) << "the later board change saved after it";
}

TEST_F(LevelProgressionCtrlTest, ASaveWaitsUntilTheBoardHasSettled) {
    // Either element alone must hold a save back, so the loop registers one at a time.
    const DynamicGameElementPtr elements[] = {DynamicGameElements::DynamicGridElement_TilesMoving,
                                              DynamicGameElements::DynamicGridElement_Mechanic_Apples};
    for (const auto& element : elements) {
        // Drops the save of the previous pass, which would otherwise make Saved() true from the
        // start.
        LevelProgressionState::ResetSession();
        RegisterDynamicGameElementCmd::Execute(element, true);
        FinishWord();
        StepFrames(3);
        EXPECT_FALSE(Saved()) << element->Key << " still moves";
        // No event is raised after this: the request made earlier is still pending and saves once
        // nothing moves.
        RegisterDynamicGameElementCmd::Execute(element, false);
        StepFrames(2);
        ASSERT_TRUE(Saved()) << element->Key;
        EXPECT_EQ(LevelProgressionState::Session()->levelName, "level_1");
    }
}

// Raises its event from its own update, as the board does mid-frame.
class MidFrameRaiser : public engine::Behaviour {
public:
    void (*event)() = nullptr;
    SaveProbe* probe = nullptr;

protected:
    void Update() override {
        if (!event) return;
        // The pointer is cleared before the call, so the event is raised once although Update()
        // runs again in later frames. The look follows the raise and is therefore queued behind
        // the save request.
        std::exchange(event, nullptr)();
        probe->Look();
    }
};

TEST_F(LevelProgressionCtrlTest, ASaveAskedForWhileNothingMovesLandsAtTheEndOfThatFrame) {
    // The unary plus turns each lambda into a plain function pointer. Without it the braced list
    // would hold three different closure types, and its element type could not be deduced.
    for (void (*event)() : {+[] { GameEvents::BoardModified.Raise(); }, +[] { FinishWord(); }, +[] { FinishPowerup(); }}) {
        LevelProgressionState::ResetSession();
        probe->seen.clear();
        auto* raiser = engine::SceneObject::Create("Raiser")->AddComponent<MidFrameRaiser>();
        raiser->probe = probe;
        raiser->event = event;
        StepFrame();
        ASSERT_EQ(probe->seen.size(), 1u);
        EXPECT_NE(probe->seen[0], nullptr) << "saved in the frame it was asked in";
        engine::Destroy(raiser->sceneObject());
        StepFrame();
    }
}

struct NoSaveCase {
    const char* name;
    bool tutorial;
    bool ended;
    void (*event)();
};
// gtest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const NoSaveCase& c, std::ostream* os) { *os << c.name; }

class NoSaveTest : public LevelProgressionCtrlTest, public ::testing::WithParamInterface<NoSaveCase> {};

TEST_P(NoSaveTest, NothingIsWritten) {
    // The fixture starts in the Level mode, so only the tutorial cases change it; the others are
    // blocked by the end flag alone.
    if (GetParam().tutorial) GameState::SetGameMode(GameMode::Tutorial);
    GameplayEndingState::GameEndTriggered = GetParam().ended;
    GetParam().event();
    // A permitted save lands within one frame when nothing moves, so an empty session after two
    // frames means that none was made.
    StepFrames(2);
    EXPECT_FALSE(Saved());
}

// The case names become part of the test names, where gtest accepts only letters, digits and
// underscores, and they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoSaveTest,
    ::testing::Values(NoSaveCase{"board_change_in_the_tutorial", true, false, [] { GameEvents::BoardModified.Raise(); }},
                      NoSaveCase{"word_in_the_tutorial", true, false, [] { FinishWord(); }},
                      NoSaveCase{"powerup_in_the_tutorial", true, false, [] { FinishPowerup(); }},
                      NoSaveCase{"board_change_after_the_end", false, true, [] { GameEvents::BoardModified.Raise(); }},
                      NoSaveCase{"word_after_the_end", false, true, [] { FinishWord(); }},
                      NoSaveCase{"powerup_after_the_end", false, true, [] { FinishPowerup(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelProgressionCtrlTest, AResumedRoundGetsItsWordsAndScoreBack) {
    auto session = SessionLevelProgressionDataModel::CreateNew();
    auto word = std::make_shared<PlayedWordDataModel>();
    word->word = "cat";
    word->FinalScore = 10;
    session->playedWords.push_back(word);
    session->score = 40;
    // The session is put in place before this test steps its first frame, so it is there when the
    // saved round is restored.
    LevelProgressionService::ProgressionData()->sessionLevelProgression = session;
    engine::SceneObject::Create("Resumed")->AddComponent<LevelProgressionCtrl>();
    StepFrame();
    ASSERT_EQ(LevelScoreState::PlayedWords().size(), 1u);
    EXPECT_EQ(LevelScoreState::PlayedWords()[0]->word, "cat");
    EXPECT_NE(LevelScoreState::PlayedWords()[0], word) << "a copy, not the saved record";
    EXPECT_TRUE(LevelScoreState::WordsFound().contains("cat"));
    // The 40 comes from the session's own score; adding up the restored words would give 10.
    EXPECT_EQ(LevelScoreState::CurrentScore(), 40);
}

}  // namespace
}  // namespace lexiburst
