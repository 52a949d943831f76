/*
 * Drives the page that clears the player's periodic records and checks the result in the stored
 * statistics. One test pins down the four buttons and their order, the other taps them one by one
 * and looks at the records of all four periods after each tap. Both go through Open, which builds
 * a fresh sheet and steps a frame before cells are read or tapped.
 */
#include "debug/pages/player_activity_debug_sheet_page.h"

#include <string>

#include <gtest/gtest.h>

#include "meta/progress/player_stats_progression_service.h"
#include "tests/debug/sheet/debug_sheet_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using K = DebugCellKind;

class PlayerActivityDebugSheetPageTest : public test::EngineTest {
protected:
    DebugSheet* Open() {
        DebugSheet* sheet = test::MakeSheet();
        sheet->Initialize<PlayerActivityDebugSheetPage>();
        StepFrame();
        return sheet;
    }
};

TEST_F(PlayerActivityDebugSheetPageTest, FourResetButtons) {
    DebugSheet* sheet = Open();
    EXPECT_EQ(test::TitleShown(*sheet), "Player Activity Debug Sheet Page");
    test::ExpectCells(*sheet->CurrentPage(), {{K::Button, "Reset Daily", ""},
                                              {K::Button, "Reset Weekly", ""},
                                              {K::Button, "Reset Monthly", ""},
                                              {K::Button, "Reset Yearly", ""}});
}

TEST_F(PlayerActivityDebugSheetPageTest, EachResetClearsOnlyItsPeriodsRecords) {
    struct Case {
        const char* cell;
        PeriodicallyTrackedStats PlayerStatsProgressionDataModel::*cleared;
    };
    using M = PlayerStatsProgressionDataModel;
    const Case cases[] = {{"ResetDaily", &M::dailyStats},
                          {"ResetWeekly", &M::weeklyStats},
                          {"ResetMonthly", &M::monthlyStats},
                          {"ResetYearly", &M::yearlyStats}};
    // This reference is taken once and read after every tap, so the test relies on a reset
    // changing this same object in place.
    auto& stats = *PlayerStatsProgressionService::ProgressionData();
    for (const Case& c : cases) {
        // Refilled on each pass, because the tap before has emptied one of the four.
        for (auto period : {&M::dailyStats, &M::weeklyStats, &M::monthlyStats, &M::yearlyStats}) {
            (stats.*period).highestCombo = 4;
            (stats.*period).longestWordPlayed = "lexicon";
        }
        test::Tap(*Open(), c.cell);
        for (auto period : {&M::dailyStats, &M::weeklyStats, &M::monthlyStats, &M::yearlyStats}) {
            // Pointers to members are equal when they name the same member. For ResetDaily that
            // holds for dailyStats alone, so the other three must still show 4 and "lexicon".
            const bool cleared = period == c.cleared;
            EXPECT_EQ((stats.*period).highestCombo, cleared ? 0 : 4) << c.cell;
            EXPECT_EQ((stats.*period).longestWordPlayed, cleared ? "" : "lexicon") << c.cell;
        }
    }
}

}  // namespace
}  // namespace lexiburst
