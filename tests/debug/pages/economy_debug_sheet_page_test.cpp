/*
 * Opens the economy debug page on a real sheet, types into its inputs and presses its cells, then
 * checks the saved boost, star and inventory data behind them. The page reads configuration and
 * inventory when it is built, so tests change those before calling Open. Cells are addressed by
 * position, which ties the index constants to the set-up: a different inventory or cell order
 * moves them. Where a test checks that an edit asks for a save, it first steps a frame to get
 * earlier saves written.
 */
#include "debug/pages/economy_debug_sheet_page.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "foundation/config/game_settings_config_data_model.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/events/engine_event_manager.h"
#include "meta/economy/economy_config_state.h"
#include "meta/economy/economy_events.h"
#include "meta/economy/economy_progression_service.h"
#include "meta/economy/economy_progression_state.h"
#include "meta/progress/player_stats_progression_service.h"
#include "meta/rewards/begin_timed_rewards_boost_cmd.h"
#include "meta/rewards/has_rewards_boost_qry.h"
#include "meta/rewards/rewards_progression_service.h"
#include "tests/debug/sheet/debug_sheet_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using K = DebugCellKind;

// Indices of the page's cells with the settings and inventory below.
constexpr std::size_t kBoostSwitch = 1, kBoostDuration = 2, kBoostMultiplier = 3, kStarsToAdd = 5,
                      kFirstAmount = 9, kSecondAmount = 12;

class EconomyDebugSheetPageTest : public test::EngineTest {
protected:
    void SetUp() override {
        // Deferred saves are written at the frames' late update.
        engine::SceneObject::Create("EngineEvents")->AddComponent<EngineEventManager>();
        // The configured 20 minutes and multiplier 3 differ from the page's fallbacks of 15 and 2,
        // so a test can tell which of them a cell shows.
        auto settings = std::make_shared<GameSettingsConfigDataModel>();
        settings->rewardsConfig = std::make_shared<RewardsConfigDataModel>();
        settings->rewardsConfig->rewardBoostConfig = std::make_shared<TimedRewardBoostRewardConfigDataModel>();
        settings->rewardsConfig->rewardBoostConfig->boostDurationMinutes = 20;
        settings->rewardsConfig->rewardBoostConfig->rewardBoostMultiplier = 3;
        GameSettingsConfigState::SetConfig(settings);
        auto economy = std::make_shared<EconomyConfigDataModel>();
        economy->enabled = true;
        EconomyConfigState::SetConfig(economy);
        // Coins go in before gems, and the page lists them in that order. Each item takes three
        // cells (name, amount, blank label) starting at index 8, after the "Inventory" label,
        // which puts the amounts at 9 and 12.
        EconomyProgressionState::AddItem("coins", 10);
        EconomyProgressionState::AddItem("gems", 3);
        // Writes out the saves that adding the items asked for, so the tests start with none
        // pending.
        StepFrame();
    }
    // Makes a new sheet on each call. A page already open is left as it was, so a test that needs
    // to see later state calls this again.
    DebugSheet* Open() {
        DebugSheet* sheet = test::MakeSheet();
        sheet->Initialize<EconomyDebugSheetPage>();
        StepFrame();
        return sheet;
    }
    // Looks the boost up anew on each call, since a boost may begin or end between two checks. The
    // pointer can be null, so tests assert on it before the first read.
    static const std::shared_ptr<TimedRewardBoostDataModel>& Boost() {
        return RewardsProgressionService::ProgressionData()->timedRewardBoost;
    }
};

TEST_F(EconomyDebugSheetPageTest, CellsInOrderWithTheConfiguredBoostAndTheInventory) {
    DebugSheet* sheet = Open();
    EXPECT_EQ(test::TitleShown(*sheet), "Economy Debug Sheet Page");
    test::ExpectCells(*sheet->CurrentPage(), {{K::Label, "Reward Boost", ""},
                                              {K::Switch, "Rewards Boost Active", ""},
                                              {K::InputField, "Boost Duration", "Boost Duration in Minutes"},
                                              {K::InputField, "Boost Multiplier", "Boost Multiplier"},
                                              {K::Label, "Stars", ""},
                                              {K::InputField, "Stars To Add", "Stars to add"},
                                              {K::Button, "Add stars", ""},
                                              {K::Label, "Inventory", ""},
                                              {K::Label, "coins", ""},
                                              {K::InputField, "Amount Owned", "Amount Owned"},
                                              {K::Label, "", ""},
                                              {K::Label, "gems", ""},
                                              {K::InputField, "Amount Owned", "Amount Owned"},
                                              {K::Label, "", ""}});
    const auto& cells = sheet->CurrentPage()->Cells();
    EXPECT_FALSE(cells[kBoostSwitch].switchValue);
    struct Shown {
        std::size_t cell;
        const char* text;
    };
    // The boost fields show the configured values, the star field starts at 1, and the amounts are
    // those the set-up added.
    for (const Shown& s : {Shown{kBoostDuration, "20"}, Shown{kBoostMultiplier, "3"}, Shown{kStarsToAdd, "1"},
                           Shown{kFirstAmount, "10"}, Shown{kSecondAmount, "3"}})
        EXPECT_EQ(cells[s.cell].inputField->text(), s.text) << s.cell;
}

TEST_F(EconomyDebugSheetPageTest, WithoutABoostConfigTheDefaultsShowAndWithoutAnInventoryItsPartIsLeftOut) {
    // Both parts are removed before the page opens, because the cells are laid out at that moment.
    GameSettingsConfigState::GameSettingsConfig->rewardsConfig->rewardBoostConfig = nullptr;
    EconomyProgressionState::Inventory()->items.reset();
    DebugSheet* sheet = Open();
    const auto& cells = sheet->CurrentPage()->Cells();
    // The full page has 14 cells; without the "Inventory" label and two items of three cells each,
    // 14 - 1 - 6 leaves 7, ending with the star button.
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[kBoostDuration].inputField->text(), "15");
    EXPECT_EQ(cells[kBoostMultiplier].inputField->text(), "2");
    EXPECT_EQ(cells.back().text, "Add stars");
}

TEST_F(EconomyDebugSheetPageTest, AMissingOrDisabledEconomyShowsNoCells) {
    // First a configuration that is present but disabled, then none at all; both must give an
    // empty page and not a crash.
    EconomyConfigState::GetEconomyData()->enabled = false;
    EXPECT_TRUE(Open()->CurrentPage()->Cells().empty());
    EconomyConfigState::SetConfig(nullptr);
    EXPECT_TRUE(Open()->CurrentPage()->Cells().empty());
}

TEST_F(EconomyDebugSheetPageTest, ADurationChangedWhileNoBoostRunsChangesOnlyTheNextSwitchOn) {
    DebugSheet* sheet = Open();
    // Typing while nothing runs must not start a boost; the value is kept for the next switch-on.
    // The boost then gets 45 minutes from the input and the untouched multiplier 3 from the
    // configuration. A second press ends it.
    sheet->CurrentPage()->Type(kBoostDuration, "45");
    EXPECT_FALSE(HasRewardsBoostQry::Execute());
    sheet->CurrentPage()->Press(kBoostSwitch);
    ASSERT_NE(Boost(), nullptr);
    EXPECT_EQ(Boost()->durationMinutes, 45);
    EXPECT_EQ(Boost()->rewardsMultiplier, 3);
    sheet->CurrentPage()->Press(kBoostSwitch);
    EXPECT_FALSE(HasRewardsBoostQry::Execute());
}

TEST_F(EconomyDebugSheetPageTest, SwitchingOnWhileABoostRunsExtendsItWithTheLargerMultiplier) {
    DebugSheet* sheet = Open();
    // The arguments are multiplier, then minutes. The page was built with its switch off, so the
    // press still means "on": the running 10 minutes gain the configured 20 to make 30, and the
    // larger of the multipliers 1 and 3 wins.
    BeginTimedRewardsBoostCmd::Execute(1, 10);  // a boost earned while the page stood open
    sheet->CurrentPage()->Press(kBoostSwitch);
    ASSERT_NE(Boost(), nullptr);
    EXPECT_EQ(Boost()->durationMinutes, 30);
    EXPECT_EQ(Boost()->rewardsMultiplier, 3);
    // A page opened now shows it running.
    EXPECT_TRUE(Open()->CurrentPage()->Cells()[kBoostSwitch].switchValue);
}

TEST_F(EconomyDebugSheetPageTest, TheRunningBoostTakesTypedValuesAndEndsWhenItsTimeHasPassed) {
    BeginTimedRewardsBoostCmd::Execute(2, 60);
    // Lets the save asked for by beginning the boost be written first, so the pending save checked
    // below comes from the typing.
    StepFrame();
    DebugSheet* sheet = Open();
    auto* page = sheet->CurrentPage();
    page->Type(kBoostMultiplier, "4");
    page->Type(kBoostDuration, "90");
    EXPECT_EQ(Boost()->rewardsMultiplier, 4);
    EXPECT_EQ(Boost()->durationMinutes, 90);
    EXPECT_TRUE(RewardsProgressionService::ProgressionService().SavePending());
    // Text that is no number leaves the running boost's multiplier at 4.
    page->Type(kBoostMultiplier, "x");
    EXPECT_EQ(Boost()->rewardsMultiplier, 4);
    // A duration of 0 puts the end of the running boost at or before the present, so the query
    // stops reporting it without a press of the switch.
    page->Type(kBoostDuration, "0");
    EXPECT_FALSE(HasRewardsBoostQry::Execute());
}

TEST_F(EconomyDebugSheetPageTest, AddStarsAddsTheTypedNumberOrOne) {
    DebugSheet* sheet = Open();
    auto* page = sheet->CurrentPage();
    auto& stats = *PlayerStatsProgressionService::ProgressionData();
    struct Case {
        const char* typed;
        int added;
    };
    // Text that is no whole number counts as 1 and does not fall back to the earlier entry: "abc"
    // comes right after "3" on the same page and still adds 1. A negative number is accepted and
    // takes stars away.
    for (const Case& c : {Case{"3", 3}, Case{"abc", 1}, Case{"2.5", 1}, Case{"-2", -2}}) {
        page->Type(kStarsToAdd, c.typed);
        const int before = stats.totalStarsCollected;
        // Cells are tapped by their text without the spaces, so "Add stars" becomes "Addstars".
        test::Tap(*sheet, "Addstars");
        EXPECT_EQ(stats.totalStarsCollected - before, c.added) << c.typed;
    }
}

TEST_F(EconomyDebugSheetPageTest, AnAmountChangesOnlyItsItemAndTellsTheGame) {
    DebugSheet* sheet = Open();
    std::vector<int> modified;
    int currencyEvents = 0;
    auto gems = EconomyProgressionState::GetItemSaveData("gems");
    engine::Subscription watched = gems->AmountModified.Add([&modified](int amount) { modified.push_back(amount); });
    engine::Subscription currency = EconomyEvents::CurrencyModified.Add([&currencyEvents] { ++currencyEvents; });
    auto& service = EconomyProgressionService::InventoryProgressionService();
    // The check for a pending save after typing means something only if none is pending here.
    ASSERT_FALSE(service.SavePending());

    sheet->CurrentPage()->Type(kSecondAmount, "250");
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("gems"), 250);
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), 10);
    EXPECT_TRUE(service.SavePending());
    // Writes the first save, so the second check below cannot pass on a request left over from the
    // first edit.
    StepFrame();
    // No number: the amount stays, the game is still told and the save asked for.
    sheet->CurrentPage()->Type(kSecondAmount, "many");
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("gems"), 250);
    EXPECT_TRUE(service.SavePending());
    // Both edits raise the event, the second with the unchanged 250, because listeners are told
    // after each edit and not only when the amount differs. The currency event follows the same
    // rule, hence the count of 2.
    EXPECT_EQ(modified, (std::vector<int>{250, 250}));
    EXPECT_EQ(currencyEvents, 2);
}

}  // namespace
}  // namespace lexiburst
