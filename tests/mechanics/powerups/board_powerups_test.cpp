/*
 * Checks which cells a cross clear covers, then runs the cross clear, board blast and
 * find-the-word powerups on a live board until they complete. A test triggers a powerup by id,
 * feeds touches where an aim is needed, and steps frames until PowerupCompleted arrives. That
 * event comes for success, cancel and failure alike, so the outcome is read from the owned amount,
 * the log, the tiles and the count of level-end checks. Screen size, configs and save data are
 * reached through statics, so the fixture fills them in before a test triggers its powerup.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/clearing/board_clearing_ctrl.h"
#include "board/events/game_events.h"
#include "board/generation/invisible_hand_worker_hook.h"
#include "board/scoring/level_score_state.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "mechanics/clear_preview/clear_preview_ctrl.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "mechanics/powerups/board_blast_powerup.h"
#include "mechanics/powerups/cross_clear_powerup.h"
#include "mechanics/powerups/find_the_word_powerup.h"
#include "mechanics/powerups/gameplay_powerups_ctrl.h"
#include "mechanics/powerups/powerups_config_state.h"
#include "mechanics/powerups/powerups_constants.h"
#include "mechanics/powerups/powerups_events.h"
#include "mechanics/powerups/powerups_progression_service.h"
#include "mechanics/powerups/trigger_powerup_cmd.h"
#include "round/config/word_game_config_data_model.h"
#include "round/level_end/check_level_end_conditions_cmd.h"
#include "tests/board/board_test_helpers.h"
#include "tests/board/manager/board_manager_test_helpers.h"
#include "tests/board/use_word_game_config.h"
#include "tests/engine/ui_test_scene.h"

namespace lexiburst {
namespace {

using Positions = std::vector<BoardPosition>;

// The arguments are the two board sizes, the aimed row and column, then the straight and diagonal
// switches. Comparing vectors compares order too: column 2 comes first from row 0 to row 4, then
// row 2 from left to right, skipping (2, 2) because the column has already given it.
TEST(CrossClearPositionsTest, StraightThroughTheCenterTakesTheColumnThenTheRowWithoutTheCenter) {
    EXPECT_EQ(CrossClearPositions(5, 5, 2, 2, true, false),
              (Positions{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {2, 0}, {2, 1}, {2, 3}, {2, 4}}));
}

// From (0, 0) the other diagonal holds just the corner itself, which the main diagonal has already
// taken, so five cells remain.
TEST(CrossClearPositionsTest, DiagonalFromTheCornerTakesTheMainDiagonalAlone) {
    EXPECT_EQ(CrossClearPositions(5, 5, 0, 0, false, true), (Positions{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}));
}

TEST(CrossClearPositionsTest, BothTakeEachCellOnceAndAPositionOffTheBoardTakesNone) {
    // With both switches on, the order is column, row, main diagonal, other diagonal. The center
    // lies on all four lines but is listed once, with the column: 3 + 2 + 2 + 2 = 9 cells, the
    // whole 3 x 3 board.
    EXPECT_EQ(CrossClearPositions(3, 3, 1, 1, true, true),
              (Positions{{0, 1}, {1, 1}, {2, 1}, {1, 0}, {1, 2}, {0, 0}, {2, 2}, {0, 2}, {2, 0}}));
    // Rows run from 0 to 2, so row 3 is one past the edge. The aim isn't clamped onto the board,
    // although column 0 exists.
    EXPECT_TRUE(CrossClearPositions(3, 3, 3, 0, true, true).empty());
}

// The clear preview, keeping the cells it was last asked to show.
class RecordingPreview : public ClearPreviewCtrl {
public:
    using ClearPreviewCtrl::ShowPreview;
    // Stores positions instead of the cell pointers, so the record doesn't depend on the caller's
    // list afterwards. A null list leaves it empty, just as hiding does. The base call still runs,
    // so the actual preview is exercised too.
    void ShowPreview(const std::vector<TileCell*>* cells) override {
        shown.clear();
        if (cells)
            for (const TileCell* cell : *cells) shown.emplace_back(cell->Row, cell->Column);
        ClearPreviewCtrl::ShowPreview(cells);
    }
    void HidePreview() override {
        shown.clear();
        ClearPreviewCtrl::HidePreview();
    }
    Positions shown;
};

// Does nothing on every call, so no letters come from a search. The board blast test relies on
// this: the cells it empties stay empty and can be checked.
class NoLetterSearch : public IInvisibleHandWorker {
public:
    void TryTriggerInvisibleHandCalculations(BoardGenerator&, const std::optional<InvisibleHandSettings>&) override {}
    void ResetBoard() override {}
    void ResetResultsList() override {}
    void RequestCancellation() override {}
};

// A revealed 5 x 5 level board whose cells take touches, under a camera on
// a 1000 x 1000 screen; the cross clear (straight only) with its visuals and
// the clear preview, and the board blast with its visuals, run by the
// gameplay powerups controller. Two of each are owned.
class BoardPowerupsTest : public test::BoardSceneTest {
protected:
    static constexpr int Size = 5;

    void SetUp() override {
        BoardSceneTest::SetUp();
        engine::Screen::width = 1000;
        engine::Screen::height = 1000;
        generator->SetInvisibleHandWorker(std::make_shared<NoLetterSearch>());
        auto wordConfig = std::make_shared<WordGameConfigDataModel>();
        wordConfig->tileMovementConfig = std::make_shared<TileMovementConfigDataModel>();
        wordConfig->tileClearConfig = std::make_shared<TileClearConfigDataModel>();
        test::UseWordGameConfig(wordConfig);
        // Stands in for the level-end check, so a request for it is merely counted. Tests use the
        // count to tell a run that asked for the check from one that didn't.
        CheckLevelEndConditionsCmd::SetImplementation([this] { ++endChecks; });

        StartingBoardDataModel start;
        // Letters follow reading order: 'a' + row * 5 + column gives 'a' at (0, 0), 'g' at (1, 1),
        // 'm' at (2, 2) and 'y' at (4, 4). All 25 differ, so a letter shows which tile has moved
        // where.
        for (int row = 0; row < Size; ++row)
            for (int column = 0; column < Size; ++column)
                start.board.cells.push_back(ConfigCell(row, column, std::string(1, static_cast<char>('a' + row * Size + column))));
        SetLevel(Size, Size, start);
        GameEvents::LevelInitialised.Raise();
        StepUntil([this] { return manager->BoardRevealed(); });
        manager->sceneObject()->AddComponent<BoardClearingCtrl>();
        for (int row = 0; row < Size; ++row)
            for (int column = 0; column < Size; ++column)
                Cell(row, column)->sceneObject()->AddComponent<engine::BoxCollider2D>()->size = {0.9f, 0.9f};

        // Read once, after the reveal. Looking straight at the middle cell leaves the screen
        // corners free for a touch that misses the board.
        const engine::Vector3 center = Cell(2, 2)->sceneObject()->transform().position();
        auto* cameraObject = engine::SceneObject::Create("Camera");
        cameraObject->transform().localPosition = engine::Vector3(center.x, center.y, -10.0f);
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;

        auto powerups = std::make_shared<PowerupsConfigDataModel>();
        powerups->enabled = true;
        powerups->crossClearPowerupConfig = std::make_shared<CrossClearPowerupConfigDataModel>();
        powerups->crossClearPowerupConfig->enabled = true;
        powerups->crossClearPowerupConfig->powerupID = PowerupsConstants::PowerupCrossClear;
        powerups->crossClearPowerupConfig->straight = true;
        PowerupsConfigState::SetConfig(powerups);
        powerups->boardBlastPowerupConfig = std::make_shared<BoardBlastPowerupConfigDataModel>();
        powerups->boardBlastPowerupConfig->enabled = true;
        powerups->boardBlastPowerupConfig->powerupID = PowerupsConstants::PowerupBoardBlast;
        PowerupsConfigState::SetConfig(powerups);
        powerups->findTheWordPowerupConfig = std::make_shared<FindTheWordPowerupConfigDataModel>();
        powerups->findTheWordPowerupConfig->enabled = true;
        powerups->findTheWordPowerupConfig->powerupID = PowerupsConstants::PowerupFindTheWord;
        PowerupsConfigState::SetConfig(powerups);
        for (const char* id : {PowerupsConstants::PowerupCrossClear, PowerupsConstants::PowerupBoardBlast,
                               PowerupsConstants::PowerupFindTheWord}) {
            // The entry is changed in place through the returned pointer. Starting from two, a
            // spent powerup shows as 1 and an unspent one as 2.
            auto save = PowerupsProgressionState::GetPowerupSaveData(id);
            save->unlocked = true;
            save->amountOwned = 2;
        }

        auto* object = engine::SceneObject::Create("Powerups");
        // Kept inactive while the components are added and wired, then switched on once the
        // references and the controller list are filled, so activation doesn't meet half-built
        // powerups.
        object->SetActive(false);
        preview = object->AddComponent<RecordingPreview>();
        cross = object->AddComponent<CrossClearPowerupFunctionalityCtrl>();
        cross->powerupID = PowerupsConstants::PowerupCrossClear;
        cross->powerupVisualsCtrl = object->AddComponent<CrossClearPowerupVisualsCtrl>();
        // ScreenOfCell projects through this same camera, so a touch made from a cell's position
        // leads back to that cell.
        cross->gameplayCamera = camera;
        auto* blastObject = engine::SceneObject::Create("BoardBlast", object);
        blast = blastObject->AddComponent<BoardBlastPowerupFunctionalityCtrl>();
        blast->powerupID = PowerupsConstants::PowerupBoardBlast;
        auto* blastVisuals = blastObject->AddComponent<BoardBlastPowerupVisualsCtrl>();
        blast->powerupVisualsCtrl = blastVisuals;
        shakes += blastVisuals->onShakeTrigger.Add([this] { ++shakeCount; });
        auto* find = engine::SceneObject::Create("FindTheWord", object)->AddComponent<FindTheWordPowerupFunctionalityCtrl>();
        find->powerupID = PowerupsConstants::PowerupFindTheWord;
        object->AddComponent<GameplayPowerupsCtrl>()->powerupFunctionalityCtrls = {cross, blast, find};
        object->SetActive(true);
        completed += PowerupsEvents::PowerupCompleted.Add([this](const std::string&) { ++completions; });
    }

    void TearDown() override {
        // The screen size is static and would otherwise carry over into later tests.
        engine::Screen::Reset();
        BoardSceneTest::TearDown();
    }

    engine::Vector2 ScreenOfCell(int row, int column) const {
        return camera->WorldToScreenPoint(Cell(row, column)->sceneObject()->transform().position()).xy();
    }
    // Steps a frame after each phase, so Began, Moved and Ended reach the powerup in separate
    // frames.
    void Touch(engine::TouchPhase phase, int row, int column) {
        engine::InputFeed::Touch(0, phase, ScreenOfCell(row, column));
        StepFrame();
    }
    // Starts the cross clear and gives its run two frames to begin waiting for a touch. Touches
    // fed by a test come after this.
    void Fire() {
        TriggerPowerupCmd::Execute(PowerupsConstants::PowerupCrossClear);
        StepFrames(2);
    }
    Positions Highlighted() const { return preview->shown; }
    static int Owned(const char* id = PowerupsConstants::PowerupCrossClear) {
        return PowerupsProgressionState::GetPowerupSaveData(id)->amountOwned;
    }

    engine::Camera* camera = nullptr;
    RecordingPreview* preview = nullptr;
    CrossClearPowerupFunctionalityCtrl* cross = nullptr;
    BoardBlastPowerupFunctionalityCtrl* blast = nullptr;
    engine::SubscriptionSet completed, shakes;
    int shakeCount = 0;
    // Goes up for every completed run, whatever its outcome, so a test needs Owned or the log as
    // well to know how the run ended.
    int completions = 0;
    int endChecks = 0;
};

TEST_F(BoardPowerupsTest, AProtectedCellInTheCrossIsNeitherPreviewedNorCleared) {
    // The full cross through (2, 2) has 9 cells. Protecting (0, 2) leaves 8, in the preview and in
    // cellsToClear alike.
    Cell(0, 2)->Data()->cellMechanics().Add(test::MechanicWith<PreventClearMechanicComponent>(MechanicType::Box));
    GameState::SetGameMode(GameMode::Level);
    Fire();
    Touch(engine::TouchPhase::Began, 2, 2);
    EXPECT_EQ(Highlighted(), (Positions{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {2, 0}, {2, 1}, {2, 3}, {2, 4}}));
    EXPECT_EQ(cross->cellsToClear.size(), 8u);

    // Moving to another cell aims there instead.
    Touch(engine::TouchPhase::Moved, 4, 4);
    EXPECT_EQ(cross->selectedTileToClear.Get(), Cell(4, 4));
    // Aims back at the center before the release, since the cell under the touch when it ends is
    // the one the letters below are worked out for.
    Touch(engine::TouchPhase::Moved, 2, 2);
    const int scoreBefore = LevelScoreState::CurrentScore();
    Touch(engine::TouchPhase::Ended, 2, 2);
    ASSERT_TRUE(StepUntil([this] { return completions == 1; }, 600));
    EXPECT_EQ(Owned(), 1);
    // Row 0 is the top. 'c' starts at (0, 2) and drops four rows once (1, 2) to (4, 2) are
    // cleared. In column 1 just (2, 1) is cleared, so 'g' moves from (1, 1) to (2, 1).
    EXPECT_EQ(LetterAt(4, 2), "c") << "the protected tile stays, and falls into the cleared column";
    EXPECT_EQ(LetterAt(2, 1), "g") << "row 2 cleared: the tiles above it fell by one";
    EXPECT_GT(LevelScoreState::CurrentScore(), scoreBefore);
    EXPECT_EQ(endChecks, 1);
    EXPECT_TRUE(Highlighted().empty());
}

TEST_F(BoardPowerupsTest, AReleaseOverTheUiKeepsThePowerupWaitingForANewTouch) {
    Fire();
    Touch(engine::TouchPhase::Began, 2, 2);
    Touch(engine::TouchPhase::Moved, 0, 0);
    // The button is as large as the screen and is added after the aiming touches, so those still
    // reach the board and only the release lands on the UI.
    auto* canvas = test::MakeOverlayCanvas("canvas", 0);
    test::MakeButton("button", canvas->sceneObject(), {1000, 1000});
    Touch(engine::TouchPhase::Ended, 0, 0);
    StepFrames(5);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(cross->selectedTileToClear);
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_EQ(Owned(), 2);
    // The covering button has to go, with a frame for its removal, before the next touch can reach
    // the board.
    engine::Destroy(canvas->sceneObject());
    StepFrame();

    // There is no second Fire: the same run is still waiting, and this touch completes it and
    // spends one.
    Touch(engine::TouchPhase::Began, 1, 1);
    Touch(engine::TouchPhase::Ended, 1, 1);
    ASSERT_TRUE(StepUntil([this] { return completions == 1; }, 600));
    EXPECT_EQ(Owned(), 1);
}

TEST_F(BoardPowerupsTest, ATouchOffTheBoardCancelsAndSpendsNothing) {
    Fire();
    // A point near the screen corner, away from every cell. Began alone is enough to cancel; no
    // release is fed.
    engine::InputFeed::Touch(0, engine::TouchPhase::Began, {5.0f, 5.0f});
    ASSERT_TRUE(StepUntil([this] { return completions == 1; }, 60));
    EXPECT_EQ(Owned(), 2);
    EXPECT_EQ(endChecks, 0);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info, "Powerup powerup-cross-clear has been cancelled."));
}

TEST_F(BoardPowerupsTest, ABoardBlastDiscardsTheBoardShakesItAndSpendsOne) {
    int modified = 0;
    // Declared after the counter it refers to, so it is destroyed first and the callback can't
    // outlive the variable. The blast needs no touch and runs from the trigger to its end.
    const engine::Subscription counting = GameEvents::BoardModified.Add([&modified] { ++modified; });
    TriggerPowerupCmd::Execute(PowerupsConstants::PowerupBoardBlast);
    ASSERT_TRUE(StepUntil([this] { return completions == 1; }, 600));
    EXPECT_EQ(Owned(PowerupsConstants::PowerupBoardBlast), 1);
    EXPECT_EQ(shakeCount, 1);
    EXPECT_GE(modified, 1);
    EXPECT_EQ(endChecks, 1);
    EXPECT_EQ(LetterAt(0, 0), "") << "no letter search here: the discarded board stays empty";
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info, "Board Blast functionality finish!"));
}

TEST_F(BoardPowerupsTest, ABoardBlastWithNothingToDiscardFailsAndSpendsNothing) {
    // Locked tiles don't count as discardable, so locking all 25 leaves the blast nothing to take.
    // The run still completes, which lets waiting code go on, but it ends as a failure without a
    // shake.
    for (int row = 0; row < Size; ++row)
        for (int column = 0; column < Size; ++column) Cell(row, column)->Data()->locked = true;
    EXPECT_TRUE(BoardBlastPowerupFunctionalityCtrl::DiscardableCells().empty());
    TriggerPowerupCmd::Execute(PowerupsConstants::PowerupBoardBlast);
    ASSERT_TRUE(StepUntil([this] { return completions == 1; }, 60));
    EXPECT_EQ(Owned(PowerupsConstants::PowerupBoardBlast), 2);
    EXPECT_EQ(shakeCount, 0);
    EXPECT_EQ(LetterAt(0, 0), "a");
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info, "Powerup powerup-board-blast has failed."));
}

TEST_F(BoardPowerupsTest, FindTheWordFailsOnABoardWithoutWords) {
    // A precondition, hence ASSERT: if the board did hold words, the failure expected below would
    // no longer follow.
    ASSERT_TRUE(manager->FoundWordsOnBoard().empty());  // no dictionary here
    TriggerPowerupCmd::Execute(PowerupsConstants::PowerupFindTheWord);
    ASSERT_TRUE(StepUntil([this] { return completions == 1; }, 60));
    EXPECT_EQ(Owned(PowerupsConstants::PowerupFindTheWord), 2);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Info, "Powerup powerup-find-the-word has failed."));
}

}  // namespace
}  // namespace lexiburst
