/*
 * Checks the page that stages a pretend roadmap unlock. Pressing its one picker cell steps through
 * the mechanics and logs the choice; confirming copies the choice and the roadmap entry of the
 * first level into the pending-unlock fields and asks for a save. SetUp provides that entry, and
 * the tests compare the stored fields and the log after picking and confirming.
 */
#include "debug/pages/roadmap_debug_sheet_page.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/events/engine_event_manager.h"
#include "meta/progress/roadmap_progression_service.h"
#include "tests/debug/sheet/debug_sheet_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using K = DebugCellKind;

class RoadmapDebugSheetPageTest : public test::EngineTest {
protected:
    void SetUp() override {
        engine::SceneObject::Create("EngineEvents")->AddComponent<EngineEventManager>();
        // The entry that covers the first level, since its range starts at 0. Its next mechanic is
        // Ice, which differs from the Butterfly picked later, so a test can tell the copied entry
        // from the picked mechanic.
        RoadmapMechanicLevelRange first;
        first.range = {0, 6};
        first.previousMechanicType = MechanicType::None;
        first.nextMechanicType = MechanicType::Ice;
        Roadmap().mechanicLevelRanges = std::vector<RoadmapMechanicLevelRange>{first};
        StepFrame();
    }
    DebugSheet* Open() {
        DebugSheet* sheet = test::MakeSheet();
        sheet->Initialize<RoadmapDebugSheetPage>();
        StepFrame();
        return sheet;
    }
    static RoadmapProgressionDataModel& Roadmap() { return *RoadmapProgressionService::ProgressionData(); }
    // Presses the picker until it shows the option.
    static void Pick(DebugPageBase& page, const std::string& option) {
        // Looks before it presses, and presses at most once per option, so an unknown name ends in
        // a failure and not in an endless loop. From None, "Box" at index 3 takes three presses.
        for (std::size_t i = 0; i < page.Cells()[0].options.size(); ++i) {
            if (page.Cells()[0].options[page.Cells()[0].selected] == option) return;
            page.Press(0);
        }
        // FAIL ends this helper but not the test that called it, which runs on with the wrong
        // option showing.
        FAIL() << option;
    }
    std::size_t Lines(const std::string& prefix) {
        std::size_t count = 0;
        // rfind with position 0 can match only at the very start, so a message that merely
        // contains the prefix further on isn't counted.
        for (const auto& entry : log().Entries())
            if (entry.message.rfind(prefix, 0) == 0) ++count;
        return count;
    }
};

TEST_F(RoadmapDebugSheetPageTest, OnePickerOverTheMechanicsStartingAtNone) {
    DebugSheet* sheet = Open();
    EXPECT_EQ(test::TitleShown(*sheet), "Roadmap");
    test::ExpectCells(*sheet->CurrentPage(), {{K::Picker, "Show (Fake) Roadmap Unlock for mechanic type:", ""}});
    const DebugCell& picker = sheet->CurrentPage()->Cells()[0];
    EXPECT_EQ(picker.options, (std::vector<std::string>{"None", "Multiplier", "ExtraMove", "Box", "Apple", "Ice",
                                                         "Blocked", "LetterApple", "Butterfly", "Scanner", "Camera"}));
    EXPECT_EQ(picker.selected, 0);
    // The object's name is the cell's text with its spaces taken out, and the confirm button is
    // its child.
    EXPECT_NE(sheet->CurrentPage()->Root()->Find("Show(Fake)RoadmapUnlockformechanictype:/Confirm"), nullptr);
}

TEST_F(RoadmapDebugSheetPageTest, PickingLogsTheChoice) {
    DebugSheet* sheet = Open();
    // Drops whatever opening the sheet logged, so that the count below covers the picking alone.
    log().Clear();
    Pick(*sheet->CurrentPage(), "Box");
    // Each step is logged, not just the last: Multiplier, ExtraMove, Box.
    EXPECT_EQ(Lines("Selected: "), 3u);
    EXPECT_EQ(log().Entries().back().message, "Selected: Box");
}

TEST_F(RoadmapDebugSheetPageTest, ConfirmingNoneLogsNothingAndChangesNothing) {
    DebugSheet* sheet = Open();
    log().Clear();
    // The picker still stands at None, its starting option, because nothing has been pressed.
    sheet->CurrentPage()->Confirm(0);
    EXPECT_FALSE(Roadmap().pendingUnlock);
    EXPECT_EQ(Roadmap().pendingUnlockMechanic, MechanicType::None);
    EXPECT_FALSE(RoadmapProgressionService::ProgressionService().SavePending());
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(RoadmapDebugSheetPageTest, ConfirmingAMechanicSetsThePendingUnlockFromTheFirstLevelsEntry) {
    DebugSheet* sheet = Open();
    Pick(*sheet->CurrentPage(), "Butterfly");
    // Goes through the button object by its path, where the neighbouring tests call Confirm on the
    // page directly.
    test::Tap(*sheet, "Show(Fake)RoadmapUnlockformechanictype:/Confirm");
    EXPECT_TRUE(Roadmap().pendingUnlock);
    EXPECT_EQ(Roadmap().pendingUnlockMechanic, MechanicType::Butterfly);
    ASSERT_TRUE(Roadmap().pendingUnlockPrevious.has_value());
    // Ice comes from the entry made in SetUp, which shows that the whole entry was carried over
    // and not built from the pick.
    EXPECT_EQ(Roadmap().pendingUnlockPrevious->nextMechanicType, MechanicType::Ice);
    EXPECT_TRUE(RoadmapProgressionService::ProgressionService().SavePending());
    EXPECT_EQ(log().Entries().back().message, "Force showing fake roadmap unlocked popup for type: Butterfly");
}

TEST_F(RoadmapDebugSheetPageTest, WithoutAnEntryForTheFirstLevelConfirmingChangesNothing) {
    // The list of ranges is optional, and this takes away the list itself. A mechanic is picked
    // afterwards, so the missing entry is what stops the confirm, not a choice of None.
    Roadmap().mechanicLevelRanges.reset();
    DebugSheet* sheet = Open();
    Pick(*sheet->CurrentPage(), "Ice");
    log().Clear();
    sheet->CurrentPage()->Confirm(0);
    EXPECT_FALSE(Roadmap().pendingUnlock);
    EXPECT_EQ(Lines("Force showing"), 0u);
}

}  // namespace
}  // namespace lexiburst
