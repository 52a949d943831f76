/*
 * Checks the core debug page and the engine settings page it links to, by giving a sheet a page
 * and letting a frame run before looking at its cells. Taps find a cell by its object's name,
 * while switch values and the input field are read by index, so both names and cell order matter.
 * Effects are read back from the state a cell edits: the stored flags, the console's panel or the
 * time scale. The time scale and the global locale belong to the whole process, so the tests that
 * change them put them back.
 */
#include "debug/sheet/core_debug_sheet_pages.h"

#include <locale>
#include <string>

#include <gtest/gtest.h>

#include "debug/console/in_game_debug_console_manager.h"
#include "debug/state/debug_state.h"
#include "engine/core/time.h"
#include "engine/ui/input_field.h"
#include "tests/debug/sheet/debug_sheet_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using K = DebugCellKind;

class CoreDebugSheetPageTest : public test::EngineTest {};

TEST_F(CoreDebugSheetPageTest, TitleAndCellsInOrder) {
    DebugSheet* sheet = test::MakeSheet();
    sheet->Initialize<CoreDebugSheetPage>();
    StepFrame();
    EXPECT_EQ(test::TitleShown(*sheet), "Core Debug Sheet Page");
    test::ExpectCells(*sheet->CurrentPage(), {{K::Button, "Toggle Debug Console", ""},
                                              {K::Switch, "Show OnScreen Debug", ""},
                                              {K::Switch, "Debug Ads", ""},
                                              {K::PageLink, "Engine Settings", ""},
                                              {K::PageLink, "Economy", ""},
                                              {K::PageLink, "Player Activity", ""},
                                              {K::PageLink, "Player Stats", ""},
                                              {K::PageLink, "Player Lives", ""},
                                              {K::PageLink, "LeaderBoards", ""}});
}

TEST_F(CoreDebugSheetPageTest, TheSwitchesShowAndWriteTheirStoredFlags) {
    // Stored before the page is built, so a switch that ignored the flag and started off would be
    // caught.
    DebugState::SetDebugAdsEnabled(true);
    DebugSheet* sheet = test::MakeSheet();
    sheet->Initialize<CoreDebugSheetPage>();
    StepFrame();
    // Cell 0 is the console button, which puts the on-screen switch at 1 and the ads switch at 2.
    const auto& cells = sheet->CurrentPage()->Cells();
    EXPECT_FALSE(cells[1].switchValue);
    EXPECT_TRUE(cells[2].switchValue);
    test::Tap(*sheet, "ShowOnScreenDebug");
    test::Tap(*sheet, "DebugAds");
    EXPECT_TRUE(DebugState::OnScreenDebugEnabled());
    EXPECT_FALSE(DebugState::DebugAdsEnabled());
}

TEST_F(CoreDebugSheetPageTest, TheConsoleToggleFlipsTheConsoleAndWithoutOneDoesNothing) {
    DebugSheet* sheet = test::MakeSheet();
    sheet->Initialize<CoreDebugSheetPage>();
    StepFrame();
    // Only what the tap itself logs should count, not messages from building the page.
    log().Clear();
    test::Tap(*sheet, "ToggleDebugConsole");
    EXPECT_EQ(log().Count(engine::LogLevel::Error) + log().Count(engine::LogLevel::Exception), 0u);

    // The console appears after the page was built, so the same button has to look for it when
    // pressed.
    engine::SceneObject* root = engine::SceneObject::Create("InGameDebugConsole");
    engine::SceneObject* panel = engine::SceneObject::Create("Panel", root);
    panel->SetActive(false);
    root->AddComponent<InGameDebugConsoleManager>()->parent = panel;
    test::Tap(*sheet, "ToggleDebugConsole");
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(CoreDebugSheetPageTest, TheEngineLinkPushesItsPageAndBackReturns) {
    DebugSheet* sheet = test::MakeSheet();
    sheet->Initialize<CoreDebugSheetPage>();
    StepFrame();
    test::Tap(*sheet, "EngineSettings");
    StepFrame();
    EXPECT_EQ(test::TitleShown(*sheet), "Engine Settings");
    sheet->PopPage();
    // Read without another frame: popping restores the title at once.
    EXPECT_EQ(test::TitleShown(*sheet), "Core Debug Sheet Page");
}

// A decimal comma, as some players' systems have it.
struct CommaDecimal : std::numpunct<char> {
    // Locale-aware parsing asks for this character, so a reader that followed the global locale
    // would take "0,5" as a half and stop at the dot of "0.5".
    char do_decimal_point() const override { return ','; }
};

class EngineDebugSheetPageTest : public test::EngineTest {
protected:
    void TearDown() override {
        // A static that outlives the test; left at 0 or 2 it would change the speed of time for
        // whatever runs next.
        engine::Time::timeScale = 1.0f;
        test::EngineTest::TearDown();
    }
};

TEST_F(EngineDebugSheetPageTest, OneInputShowingTheTimeScale) {
    // Set before the page is initialised, because the field takes its first text from the current
    // scale.
    engine::Time::timeScale = 0.25f;
    DebugSheet* sheet = test::MakeSheet();
    sheet->Initialize<EngineDebugSheetPage>();
    StepFrame();
    EXPECT_EQ(test::TitleShown(*sheet), "Engine Settings");
    test::ExpectCells(*sheet->CurrentPage(), {{K::InputField, "Time Scale", "Time Scale"}});
    const DebugCell& cell = sheet->CurrentPage()->Cells()[0];
    EXPECT_EQ(cell.inputField->text(), "0.25");
    EXPECT_EQ(cell.placeholder, "");
    EXPECT_EQ(cell.contentType, DebugInputContentType::Standard);
}

TEST_F(EngineDebugSheetPageTest, TypedScalesAreClampedAndNonNumbersKeepTheScaleWhateverTheLocale) {
    struct Case {
        const char* typed;
        float expected;
    };
    // The range is 0 to 2, so "5" ends at 2 and "-1" at 0. The text must be a finite number as a
    // whole: "1.5x" is refused rather than read as 1.5, while blanks around " 1.25 " are dropped.
    // Every expected value is exact in binary, so plain equality works.
    const Case cases[] = {{"5", 2.0f}, {"-1", 0.0f}, {"0.5", 0.5f}, {"x", 0.75f}, {"", 0.75f},
                          {"0,5", 0.75f}, {"1.5x", 0.75f}, {"nan", 0.75f}, {"inf", 0.75f}, {" 1.25 ", 1.25f}};
    // Setting the global locale returns the old one, kept here for the end of the test. The locale
    // owns the facet and deletes it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    for (bool commaLocale : {false, true}) {
        if (!commaLocale) std::locale::global(std::locale::classic());
        else std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
        DebugSheet* sheet = test::MakeSheet();
        sheet->Initialize<EngineDebugSheetPage>();
        StepFrame();
        for (const Case& c : cases) {
            // Reset for every case, so refused text shows as 0.75 and not as the result of the
            // case before; no accepted case gives 0.75.
            engine::Time::timeScale = 0.75f;
            sheet->CurrentPage()->Type(0, c.typed);
            EXPECT_EQ(engine::Time::timeScale, c.expected) << '"' << c.typed << "\" comma locale " << commaLocale;
        }
    }
    // A failed EXPECT does not leave the test, so the locale is restored after a mismatch too.
    std::locale::global(previous);
}

}  // namespace
}  // namespace lexiburst
