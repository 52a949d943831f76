/*
 * Drives the main menu's sheet manager with the show and hide events and watches its sheet, frame
 * by frame. Every test settles the debug mode with PackageDebugDevice before MakeManager builds
 * the objects and leaves the sheet and its group in the fixture. Opening takes two frames, one to
 * activate the object and one to show the drawer, so the tests that expect no opening wait longer
 * than that.
 */
#include "debug/sheet/debug_sheet_manager.h"

#include <gtest/gtest.h>

#include "debug/events/debug_events.h"
#include "debug/sheet/scene_debug_sheets.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "tests/debug/debug_test_support.h"
#include "tests/debug/sheet/debug_sheet_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class DebugSheetManagerTest : public test::EngineTest {
protected:
    // The manager with its sheet (object inactive, as scenes author it) and
    // its fade group among its children.
    MainMenuDebugSheetManager* MakeManager(bool withSheet = true) {
        engine::SceneObject* root = engine::CreateUIObject("MainMenuDebugSheetManager");
        // Inactive while it is put together, so the manager cannot start before its child sheet
        // exists.
        root->SetActive(false);
        if (withSheet) {
            engine::SceneObject* sheetObject = engine::CreateUIObject("DebugSheet", root);
            sheetObject->SetActive(false);
            group = sheetObject->AddComponent<engine::CanvasGroup>();
            // Starts transparent, so an alpha of 1 later can only come from the manager.
            group->alpha = 0.0f;
            sheet = sheetObject->AddComponent<DebugSheet>();
        }
        auto* manager = root->AddComponent<MainMenuDebugSheetManager>();
        root->SetActive(true);
        StepFrame();
        return manager;
    }

    // Both stay null when MakeManager is told to leave the sheet out.
    DebugSheet* sheet = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(DebugSheetManagerTest, StartFindsTheSheetGivesItTheFirstPageAndShowsTheGroup) {
    test::PackageDebugDevice(true);
    MainMenuDebugSheetManager* manager = MakeManager();
    EXPECT_EQ(manager->Sheet(), sheet);
    EXPECT_EQ(group->alpha, 1.0f);
    ASSERT_NE(sheet->CurrentPage(), nullptr);
    EXPECT_EQ(sheet->CurrentPage()->Title(), "Main Menu Debug");
    // Having its first page does not open the sheet; that takes an event.
    EXPECT_FALSE(sheet->IsShown());
}

TEST_F(DebugSheetManagerTest, TwoShowsInAFrameActivateThenShowTheOneSheetAFrameApart) {
    test::PackageDebugDevice(true);
    MakeManager();
    DebugEvents::ShowDebugSheet.Raise();
    DebugEvents::ShowDebugSheet.Raise();
    // Raising the event changes nothing within the same frame.
    EXPECT_FALSE(sheet->sceneObject()->activeSelf());
    StepFrame();
    EXPECT_TRUE(sheet->sceneObject()->activeSelf());
    EXPECT_FALSE(sheet->IsShown());
    StepFrame();
    EXPECT_TRUE(sheet->IsShown());
    // The page made while the sheet was inactive has its cells now.
    EXPECT_FALSE(sheet->CurrentPage()->Cells().empty());
    // The second raise neither pushed another page nor restarted the opening.
    EXPECT_EQ(sheet->PageCount(), 1u);
    DebugEvents::HideDebugSheet.Raise();
    // Hiding works at once, with no frame in between.
    EXPECT_FALSE(sheet->IsShown());
}

TEST_F(DebugSheetManagerTest, OutsideDebugModeAShowOpensNothing) {
    test::PackageDebugDevice(false);
    MakeManager();
    DebugEvents::ShowDebugSheet.Raise();
    StepFrames(4);
    EXPECT_FALSE(sheet->sceneObject()->activeSelf());
    EXPECT_FALSE(sheet->IsShown());
}

TEST_F(DebugSheetManagerTest, AManagerWithoutASheetDoesNothingAndSaysNothing) {
    test::PackageDebugDevice(true);
    // Cleared before the manager is built, so complaints from its start count as well.
    log().Clear();
    MainMenuDebugSheetManager* manager = MakeManager(false);
    DebugEvents::ShowDebugSheet.Raise();
    DebugEvents::HideDebugSheet.Raise();
    StepFrames(4);
    EXPECT_EQ(manager->Sheet(), nullptr);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning) + log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(DebugSheetManagerTest, ADisabledManagerStopsListening) {
    test::PackageDebugDevice(true);
    MainMenuDebugSheetManager* manager = MakeManager();
    manager->SetEnabled(false);
    DebugEvents::ShowDebugSheet.Raise();
    StepFrames(4);
    EXPECT_FALSE(sheet->IsShown());
    manager->SetEnabled(true);
    DebugEvents::ShowDebugSheet.Raise();
    // Enough for the two-step opening, which shows that enabling the manager makes it listen
    // again.
    StepFrames(3);
    EXPECT_TRUE(sheet->IsShown());
}

}  // namespace
}  // namespace lexiburst
