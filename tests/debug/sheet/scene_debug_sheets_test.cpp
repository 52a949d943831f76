/*
 * Tests the first pages of the two scene sheets, the main menu's and the word game's, and what
 * their cells set off elsewhere. Both fixtures open a fresh sheet through OpenFirstPage and step a
 * frame, so the cells exist when a test reads or taps them. Where order matters, listeners on
 * different events write to one list, which proves that the sheet is hidden before the panel opens
 * or the level ends. The word game page also reads the shared game settings, which its fixture
 * installs before each test.
 */
#include "debug/sheet/scene_debug_sheets.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "debug/custom_level/debug_level_list_ui_panel.h"
#include "debug/events/debug_events.h"
#include "debug/state/debug_state.h"
#include "engine/scene/scene_manager.h"
#include "foundation/config/game_settings_config_data_model.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/scenes/scene_loading_manager.h"
#include "foundation/ui/ui_manager.h"
#include "round/config/word_game_config_data_model.h"
#include "round/gameplay_ending/game_end_reason.h"
#include "tests/debug/sheet/debug_sheet_test_support.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using K = DebugCellKind;

class MainMenuDebugSheetTest : public test::EngineTest {
protected:
    // Each call makes another sheet, so the switch values are read anew from the stored state.
    DebugSheet* OpenFirstPage() {
        DebugSheet* sheet = test::MakeSheet();
        sheet->Initialize<MainMenuDebugSheet>();
        StepFrame();
        return sheet;
    }
};

TEST_F(MainMenuDebugSheetTest, TheCoreLinkComesFirstThenTheMenusOwnCells) {
    DebugSheet* sheet = OpenFirstPage();
    EXPECT_EQ(test::TitleShown(*sheet), "Main Menu Debug");
    test::ExpectCells(*sheet->CurrentPage(), {{K::PageLink, "Core Debug Sheet Page", ""},
                                              {K::Switch, "Main Menu Debug", ""},
                                              {K::Button, "Debug Levels", ""}});
    // The link carries the title of the page it opens, with blanks removed for the object name.
    test::Tap(*sheet, "CoreDebugSheetPage");
    StepFrame();
    EXPECT_EQ(test::TitleShown(*sheet), "Core Debug Sheet Page");
}

TEST_F(MainMenuDebugSheetTest, TheSwitchReloadsTheMenuEvenWhenSetBackToTheStoredValue) {
    int loads = 0;
    // Stands in for the real scene and only counts how often it is loaded.
    engine::SceneManager::Register("Lexiburst-MainMenu", [&loads](engine::Scene&) { ++loads; });
    // The reload goes through this component, and the next frame lets it start before the first
    // tap.
    engine::SceneObject::Create("SceneLoadingManager")->AddComponent<SceneLoadingManager>();
    StepFrame();
    // The flag starts off, so the first round turns it on and the second returns it to its old
    // value. The second must reload too.
    for (bool expected : {true, false}) {
        DebugSheet* sheet = OpenFirstPage();
        // A new sheet shows what the previous round stored, the opposite of what this tap will
        // store.
        EXPECT_EQ(sheet->CurrentPage()->Cells()[1].switchValue, !expected);
        test::Tap(*sheet, "MainMenuDebug");
        EXPECT_EQ(DebugState::MainMenuDebugEnabled(), expected);
        // Time for the load to finish before the next round asks for another.
        StepFrames(30);
    }
    EXPECT_EQ(loads, 2);
    // The registered loader refers to the local counter, so it must be gone before the test
    // returns.
    engine::SceneManager::Register("Lexiburst-MainMenu", nullptr);
}

TEST_F(MainMenuDebugSheetTest, DebugLevelsHidesTheSheetBeforeTheListIsPushed) {
    // Declared before the subscriptions, so it is destroyed after both handles.
    std::vector<std::string> order;
    engine::Canvas* canvas = test::MakeRootCanvas("Panels");
    auto* list = test::AddPanel<DebugLevelListUIPanel>("DebugLevelList", canvas->sceneObject());
    engine::Subscription pushed = list->onPush.Add([&order] { order.push_back("push"); });
    test::MakeManager();
    engine::Subscription hidden = DebugEvents::HideDebugSheet.Add([&order] { order.push_back("hide"); });
    DebugSheet* sheet = OpenFirstPage();
    test::Tap(*sheet, "DebugLevels");
    // The panel is pushed through the UI manager, which gets a few frames to do it.
    StepFrames(3);
    EXPECT_EQ(order, (std::vector<std::string>{"hide", "push"}));
    EXPECT_EQ(UIManager::Instance()->ActivePanel(), list);
}

class WordGameDebugSheetTest : public test::EngineTest {
protected:
    void SetUp() override {
        auto settings = std::make_shared<GameSettingsConfigDataModel>();
        settings->wordGameConfig = std::make_shared<WordGameConfigDataModel>();
        // On at first, so that a tap has something visible to turn off.
        settings->wordGameConfig->showBoardStats = true;
        // The state keeps the config for the whole process, so a new one is installed for every
        // test and edits do not carry over.
        GameSettingsConfigState::SetConfig(settings);
    }
    DebugSheet* OpenFirstPage() {
        DebugSheet* sheet = test::MakeSheet();
        sheet->Initialize<WordGameDebugSheet>();
        StepFrame();
        return sheet;
    }
};

TEST_F(WordGameDebugSheetTest, TheCoreLinkComesFirstThenTheLevelCells) {
    DebugSheet* sheet = OpenFirstPage();
    EXPECT_EQ(test::TitleShown(*sheet), "Lexi Burst Debug");
    test::ExpectCells(*sheet->CurrentPage(), {{K::PageLink, "Core Debug Sheet Page", ""},
                                              {K::Switch, "Show Board Stats", ""},
                                              {K::Button, "Complete Level", ""},
                                              {K::Button, "Fail Level", ""},
                                              {K::PageLink, "Remaining Moves Modifiers", ""},
                                              {K::PageLink, "Axes Clear", ""},
                                              {K::PageLink, "360 Tiles Clear", ""},
                                              {K::PageLink, "Diagonal Clear", ""},
                                              {K::PageLink, "Full Board Clear", ""},
                                              {K::PageLink, "Word Hints", ""},
                                              {K::PageLink, "Mission Contribution", ""},
                                              {K::PageLink, "Played Word Input", ""},
                                              {K::PageLink, "Dynamic Difficulty", ""},
                                              {K::PageLink, "Powerups", ""},
                                              {K::PageLink, "Combo Outlines", ""},
                                              {K::PageLink, "Roadmap", ""}});
}

TEST_F(WordGameDebugSheetTest, BoardStatsSwitchEditsTheConfigInMemory) {
    DebugSheet* sheet = OpenFirstPage();
    EXPECT_TRUE(sheet->CurrentPage()->Cells()[1].switchValue);
    test::Tap(*sheet, "ShowBoardStats");
    // The tap changed the object that the state holds, so code reading the config sees the new
    // value straight away.
    EXPECT_FALSE(GameSettingsConfigState::GameSettingsConfig->wordGameConfig->showBoardStats);
}

TEST_F(WordGameDebugSheetTest, WithoutAConfigTheSwitchShowsOffAndWritesNothing) {
    // Replaces the config the fixture has just installed, before the page is built from it.
    GameSettingsConfigState::SetConfig(nullptr);
    DebugSheet* sheet = OpenFirstPage();
    EXPECT_FALSE(sheet->CurrentPage()->Cells()[1].switchValue);
    // The switch can still be pressed, so its callback has to cope with a null config.
    test::Tap(*sheet, "ShowBoardStats");
    // No config is created just to hold the flag.
    EXPECT_EQ(GameSettingsConfigState::GameSettingsConfig, nullptr);
}

TEST_F(WordGameDebugSheetTest, EndingALevelHidesTheSheetFirstThenEndsForTheReason) {
    struct Case {
        const char* cell;
        GameEndReason reason;
    };
    for (const Case& c : {Case{"CompleteLevel", GameEndReason::Success}, Case{"FailLevel", GameEndReason::Fail}}) {
        // New for each case, so the first ending does not show up in the second comparison.
        std::vector<std::string> order;
        // Listening starts before the tap, and both listeners share one list; separate flags would
        // show that both events came but not which was first.
        engine::Subscription hidden = DebugEvents::HideDebugSheet.Add([&order] { order.push_back("hide"); });
        engine::Subscription ended = GameEvents::GameplayEnded.Add(
            [&order](GameEndReason reason) { order.push_back("end " + std::string(GameEndReasonName(reason))); });
        DebugSheet* sheet = OpenFirstPage();
        test::Tap(*sheet, c.cell);
        // Compared with no frame stepped in between, so hiding and ending both have to happen
        // within the tap itself.
        EXPECT_EQ(order, (std::vector<std::string>{"hide", "end " + std::string(GameEndReasonName(c.reason))}))
            << c.cell;
    }
}

}  // namespace
}  // namespace lexiburst
