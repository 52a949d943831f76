/*
 * Checks the debug list that shows one row for each custom level and starts or exports the level
 * of a row. Levels come from a shared static collection, which a test fills before it pushes the
 * panel. Rows are copied from a hidden template the first time and kept when the panel is closed
 * and opened again. A row starts its level once and keeps its exported text.
 */
#include "debug/custom_level/debug_level_list_ui_panel.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json_text.h"
#include "engine/platform/clipboard.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/start_up/game_state.h"
#include "meta/main_menu/main_menu_events.h"
#include "round/level/level_state.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

std::shared_ptr<LevelDataModel> Level(const std::string& name, const std::string& version, int rows, int cols) {
    auto level = std::make_shared<LevelDataModel>();
    level->name = name;
    level->version = version;
    level->gridSize = {rows, cols};
    return level;
}

class DebugLevelListUIPanelTest : public test::EngineTest {
protected:
    // Builds the panel with its row template and an empty container. The panel manager is made
    // last, once the panel is in place.
    DebugLevelListUIPanel* MakeList() {
        engine::Canvas* canvas = test::MakeRootCanvas("Panels");
        auto* panel = test::AddPanel<DebugLevelListUIPanel>("DebugLevelList", canvas->sceneObject());
        engine::SceneObject* row = engine::CreateUIObject("LevelRow", panel->sceneObject());
        // The template stays hidden and sits outside the container, so it isn't counted among the
        // rows.
        row->SetActive(false);
        auto* item = row->AddComponent<DebugLevelListItemCtrl>();
        item->levelName = engine::CreateUIObject("Name", row)->AddComponent<engine::Text>();
        // The template's text becomes the start of each row's name: "Level" and a level named "A"
        // give "Level | A".
        item->levelName->text = "Level";
        item->levelNotes = engine::CreateUIObject("Notes", row)->AddComponent<engine::Text>();
        item->btn = test::AddButton("Button", row);
        panel->levelTemplate = row;
        panel->levelContainer = engine::CreateUIObject("Levels", panel->sceneObject());
        test::MakeManager();
        return panel;
    }
};

TEST_F(DebugLevelListUIPanelTest, RowsAreBuiltOnceInOrderWithTheirNotesByteForByte) {
    CustomLevelsState::customLevelCollection().levels = {Level("A", "3", 6, 5), Level("second one", "", 12, 1)};
    DebugLevelListUIPanel* list = MakeList();
    list->PushPanel();
    StepFrame();
    // Asks for the rows again, and the panel is then closed and reopened; two levels must still
    // give two rows, not four or six.
    list->CreateLevels();
    list->PopPanel();
    list->PushPanel();
    StepFrame();
    ASSERT_EQ(list->Rows().size(), 2u);
    EXPECT_EQ(list->levelContainer->childCount(), 2);
    EXPECT_TRUE(list->levelsCreated);
    const DebugLevelListItemCtrl& first = *list->Rows()[0];
    EXPECT_EQ(first.levelName->text, "Level | A");
    EXPECT_EQ(first.levelNotes->text, "A|Version:3|Grid: 6 x 5|");
    // An empty version still keeps its label and separator, so the notes have the same fields for
    // every level.
    EXPECT_EQ(list->Rows()[1]->levelNotes->text, "second one|Version:|Grid: 12 x 1|");
    EXPECT_EQ(first.debugLevelListPanel.Get(), list);
}

TEST_F(DebugLevelListUIPanelTest, ARowStartsItsLevelOnceAsACustomLevel) {
    CustomLevelsState::customLevelCollection().levels = {Level("A", "3", 6, 5)};
    int loads = 0;
    engine::Subscription load = MainMenuEvents::LoadToGameplay.Add([&loads] { ++loads; });
    DebugLevelListUIPanel* list = MakeList();
    list->PushPanel();
    StepFrame();
    ASSERT_EQ(list->Rows().size(), 1u);
    DebugLevelListItemCtrl* row = list->Rows()[0].Get();
    // Any index other than -1 will do, so that the reset by the click can be seen.
    LevelState::ActiveLevelIndex = 2;
    test::Click(row->btn.Get());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(GameState::GetGameMode(), GameMode::CustomLevel);
    // Compares pointers: the active level is the very object in the collection, not a copy.
    EXPECT_EQ(LevelState::ActiveLevel(), CustomLevelsState::customLevelCollection().levels[0]);
    EXPECT_EQ(LevelState::ActiveLevelIndex, -1);
    EXPECT_FALSE(row->btn->interactable);
    test::Click(row->btn.Get());
    // Calls the handler directly, past the disabled button, so the row itself must remember that
    // it has started.
    row->OnClicked();
    EXPECT_EQ(loads, 1);
}

TEST_F(DebugLevelListUIPanelTest, ExportSerialisesOnceAndCopiesTheSameText) {
    auto level = Level("A", "3", 6, 5);
    CustomLevelsState::customLevelCollection().levels = {level};
    DebugLevelListUIPanel* list = MakeList();
    list->PushPanel();
    StepFrame();
    DebugLevelListItemCtrl* row = list->Rows()[0].Get();
    row->Export();
    const std::string first = engine::Clipboard::GetText();
    EXPECT_EQ(first, engine::ToJsonText(*level));
    // Changing the level after the first export shows that the second one reuses the stored text:
    // a fresh one would contain "renamed".
    level->name = "renamed";
    // Emptied so that the second export has to write to the clipboard again.
    engine::Clipboard::SetText("");
    row->Export();
    EXPECT_EQ(engine::Clipboard::GetText(), first);
}

}  // namespace
}  // namespace lexiburst
