/*
 * Checks the small round HUD controllers: the level number, the moves counter with its visibility
 * and layout, and the button that switches the game mode. Each test builds an inactive object with
 * Counter, adds a controller and sets its fields, then activates the object and raises game events
 * to see what changes. The controllers read static game state when such an event arrives, so a
 * test changes that state first and raises the event after it.
 */
#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "board/moves/level_moves_state.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/start_up/game_state.h"
#include "round/constraints/level_constraints_state.h"
#include "round/hud_counters/level_number_display_ctrl.h"
#include "round/hud_counters/moves_display_ctrl.h"
#include "round/hud_counters/set_game_mode_on_button_press_ctrl.h"
#include "round/level/level_state.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class HudCountersTest : public test::EngineTest {
protected:
    // The object is left inactive, so a controller added to it can have its fields set before
    // activation runs its enable step. The "-" marks text that no controller has written yet.
    engine::SceneObject* Counter(const char* name) {
        engine::SceneObject* canvas = engine::CreateUIObject(std::string(name) + "Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::SceneObject* object = engine::CreateUIObject(name, canvas);
        object->SetActive(false);
        text = object->AddComponent<engine::Text>();
        text->text = "-";
        return object;
    }
    // Belongs to the object made by the latest Counter call.
    engine::Text* text = nullptr;
};

TEST_F(HudCountersTest, TheFirstLevelReadsLvl1) {
    engine::SceneObject* object = Counter("Level");
    object->AddComponent<LevelNumberDisplayCtrl>()->levelText = text;
    object->SetActive(true);
    // The index counts from 0 and the label from 1, so 11 reads "LVL 12". The second pass also
    // shows that the label follows a later event.
    for (const auto& [index, shown] : {std::pair{0, "LVL 1"}, std::pair{11, "LVL 12"}}) {
        LevelState::ActiveLevelIndex = index;
        GameEvents::LevelConfigLoaded.Raise();
        EXPECT_EQ(text->text, shown);
    }
}

TEST_F(HudCountersTest, TheMovesCounterWaitsForTheFirstMovesEventAfterItIsEnabled) {
    LevelMovesState::SetMoves(20);
    engine::SceneObject* object = Counter("Moves");
    auto* moves = object->AddComponent<MovesDisplayCtrl>();
    moves->movesText = text;
    object->SetActive(true);
    StepFrame();
    // The 20 moves were set before the counter was enabled. Neither enabling it nor a full frame
    // writes them, so the dash is still there until the event comes.
    EXPECT_EQ(text->text, "-");
    GameEvents::MovesModified.Raise();
    EXPECT_EQ(text->text, "20");

    // A disabled counter must ignore the event: the state now says 19, but the text keeps the 20
    // it last showed.
    object->SetActive(false);
    LevelMovesState::SetMoves(19);
    GameEvents::MovesModified.Raise();
    EXPECT_EQ(text->text, "20");
}

// The tutorial's first boards count no moves: the counter stays out of
// sight until the last board brings the first level's moves.
TEST_F(HudCountersTest, TheMovesCounterShowsOnlyWhileItCountsALevelsMoves) {
    GameState::SetGameMode(GameMode::Tutorial);
    LevelState::SetActiveLevel(nullptr);
    engine::SceneObject* object = Counter("Moves");
    object->SetActive(false);
    auto* moves = object->AddComponent<MovesDisplayCtrl>();
    moves->movesText = text;
    auto* group = object->AddComponent<engine::CanvasGroup>();
    moves->countGroup = group;
    object->SetActive(true);
    // The counter is hidden through the group's alpha and its object stays active. Deactivating
    // the object would also stop it from hearing the event that brings it back.
    EXPECT_EQ(group->alpha, 0.0f);
    GameEvents::MovesModified.Raise();  // a tutorial word spends nothing of a level
    EXPECT_EQ(group->alpha, 0.0f);

    // Still in tutorial mode: having an active level is enough for the counter to appear.
    LevelState::SetActiveLevel(std::make_shared<LevelDataModel>());
    LevelMovesState::SetMoves(21);
    GameEvents::MovesModified.Raise();
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(text->text, "21");

    GameState::SetGameMode(GameMode::Level);
    // The opposite case, with no active level, shows that the level mode alone keeps the counter
    // visible.
    LevelState::SetActiveLevel(nullptr);
    GameEvents::LevelConfigLoaded.Raise();
    EXPECT_EQ(group->alpha, 1.0f) << "a level always counts its moves";
}

TEST_F(HudCountersTest, TheMovesCounterTakesTheLayoutOfTheLevelsConstraints) {
    engine::SceneObject* object = Counter("Moves");
    auto* moves = object->AddComponent<MovesDisplayCtrl>();
    moves->parentRect = object->GetComponent<engine::RectTransform>();
    // The third pair of each profile is the one checked below as offsetMin. The two profiles
    // differ there, -100 against -300 in y, so the check tells which one was applied.
    moves->defaultProfile = {{1.0f, 1.0f}, {1.0f, 1.0f}, {-300.0f, -100.0f}, {0.0f, 0.0f}};
    moves->levelConstraintActiveProfile = {{1.0f, 1.0f}, {1.0f, 1.0f}, {-300.0f, -300.0f}, {0.0f, -200.0f}};
    LevelConstraintsState::Enabled = false;
    // Enabling applies a layout straight away, so the constraints flag has to be set before this.
    object->SetActive(true);
    const auto* rect = object->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->offsetMin(), (engine::Vector2{-300.0f, -100.0f}));
    LevelConstraintsState::Enabled = true;
    // The flag is a plain value, so the counter takes up the change when this event makes it look
    // again.
    GameEvents::LevelConfigLoaded.Raise();
    EXPECT_EQ(rect->offsetMin(), (engine::Vector2{-300.0f, -300.0f}));
}

TEST_F(HudCountersTest, TheModeButtonSwitchesTheGameModeAndMayLockItself) {
    GameState::SetGameMode(GameMode::Level);
    for (const bool disable : {false, true}) {
        engine::SceneObject* object = Counter("ModeButton");
        auto* button = object->AddComponent<engine::Button>();
        auto* ctrl = object->AddComponent<SetGameModeOnButtonPressCtrl>();
        ctrl->button = button;
        ctrl->mode = GameMode::Classic;
        ctrl->disableButtonOnClick = disable;
        object->SetActive(true);
        // Gives the controller a frame to finish starting before the click is raised.
        StepFrame();
        button->onClick.Raise();
        EXPECT_EQ(GameState::GetGameMode(), GameMode::Classic);
        // The first pass goes from Level to Classic, so the previous mode is Level. The second
        // pass starts in Classic already, and setting it again makes the previous mode Classic as
        // well.
        EXPECT_EQ(GameState::PreviousGameMode(), disable ? GameMode::Classic : GameMode::Level);
        EXPECT_EQ(button->interactable, !disable);
    }
}

}  // namespace
}  // namespace lexiburst
