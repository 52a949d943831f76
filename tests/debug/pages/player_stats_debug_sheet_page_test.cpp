/*
 * Checks that the statistics page shows the saved records and writes typed values back to them.
 * SetUp fills the stored record with distinct values, Open builds the page from it, and the tests
 * then read or type into cells by position. Cells 0 and 1 hold words, 2 to 4 hold whole numbers,
 * and 5 is a label that carries just a count.
 */
#include "debug/pages/player_stats_debug_sheet_page.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "foundation/events/engine_event_manager.h"
#include "meta/progress/player_stats_progression_service.h"
#include "tests/debug/sheet/debug_sheet_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using K = DebugCellKind;

class PlayerStatsDebugSheetPageTest : public test::EngineTest {
protected:
    void SetUp() override {
        engine::SceneObject::Create("EngineEvents")->AddComponent<EngineEventManager>();
        auto& stats = Stats();
        stats.longestWordPlayed = "quizzical";
        stats.highestScoreWordPlayed = "jazz";
        stats.highestScorePlayed = 88;
        stats.firstTryWins = 6;
        stats.highestCombo = 4;
        // Three words, which the page shows as the label "uniqueWords: 3".
        stats.wordsPlayed = {"jazz", "quiz", "zest"};
        // Steps past the setup before a page is opened, so the tests start from a settled frame.
        StepFrame();
    }
    DebugSheet* Open() {
        DebugSheet* sheet = test::MakeSheet();
        sheet->Initialize<PlayerStatsDebugSheetPage>();
        StepFrame();
        return sheet;
    }
    static PlayerStatsProgressionDataModel& Stats() { return *PlayerStatsProgressionService::ProgressionData(); }
    static bool SavePending() { return PlayerStatsProgressionService::ProgressionService().SavePending(); }
};

TEST_F(PlayerStatsDebugSheetPageTest, CellsInOrderWithTheSavedRecords) {
    DebugSheet* sheet = Open();
    EXPECT_EQ(test::TitleShown(*sheet), "Player Stats");
    test::ExpectCells(*sheet->CurrentPage(),
                      {{K::InputField, "LongestWordPlayed", "LongestWordPlayed"},
                       {K::InputField, "highestScoreWordPlayed", "highestScoreWordPlayed"},
                       {K::InputField, "", "highestScorePlayed"},
                       {K::InputField, "firstTryWins", "firstTryWins"},
                       {K::InputField, "highestCombo", "highestCombo"},
                       {K::Label, "uniqueWords: 3", "this is a list that can't be edited."}});
    // In cell order. The loop stops at 5 because the sixth cell is a label and not an input field.
    const char* shown[] = {"quizzical", "jazz", "88", "6", "4"};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(sheet->CurrentPage()->Cells()[i].inputField->text(), shown[i]) << i;
}

TEST_F(PlayerStatsDebugSheetPageTest, EachWriteSetsItsRecordAndAsksForASave) {
    struct Case {
        std::size_t cell;
        const char* typed;
        std::string expectedWord;  // for the two word records
        int expectedNumber;        // for the three numbers
    };
    // The cases build on each other and on SetUp. "1e3" expects the 120 typed just before it, and
    // "x" in cell 4 expects the combo of 4 that SetUp stored.
    const Case cases[] = {
        {0, "Zebra 1", "Zebra 1", 0}, {1, "", "", 0},  // words as typed, even none
        {2, "120", "", 120},          {2, "1e3", "", 120},  // no whole number: kept
        {3, "7", "", 7},              {4, "x", "", 4},
    };
    DebugSheet* sheet = Open();
    for (const Case& c : cases) {
        // Clears the save left pending by the previous case, so that the check after typing speaks
        // for this case alone.
        StepFrame();
        ASSERT_FALSE(SavePending());
        sheet->CurrentPage()->Type(c.cell, c.typed);
        // Holds for refused text too: "1e3" and "x" change no number, yet a save is asked for.
        EXPECT_TRUE(SavePending()) << c.typed;
        switch (c.cell) {
            case 0: EXPECT_EQ(Stats().longestWordPlayed, c.expectedWord); break;
            case 1: EXPECT_EQ(Stats().highestScoreWordPlayed, c.expectedWord); break;
            case 2: EXPECT_EQ(Stats().highestScorePlayed, c.expectedNumber) << c.typed; break;
            case 3: EXPECT_EQ(Stats().firstTryWins, c.expectedNumber); break;
            case 4: EXPECT_EQ(Stats().highestCombo, c.expectedNumber); break;
        }
    }
}

}  // namespace
}  // namespace lexiburst
