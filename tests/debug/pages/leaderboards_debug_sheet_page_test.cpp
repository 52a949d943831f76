/*
 * Runs the leaderboards debug page against a live simulation: a test switches a configuration on,
 * opens the page, taps or types, waits for the simulation to go idle and compares the saved model.
 * The wait matters because page actions write only when no run is in progress and may start a new
 * one. Tests that expect no change compare the text of the model before and after. The destructive
 * action at the bottom of the page also needs a UI manager and a confirmation popup, which
 * MakePopup builds.
 */
#include "debug/pages/leaderboards_debug_sheet_page.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debug/events/debug_events.h"
#include "debug/state/debug_state.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/ui/confirmation_popup_ui_panel.h"
#include "foundation/ui/ui_manager.h"
#include "leaderboards_shop/leaderboards/leaderboard_events.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"
#include "leaderboards_shop/leaderboards/try_unlock_leaderboards_cmd.h"
#include "tests/debug/sheet/debug_sheet_test_support.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/leaderboards_shop/leaderboards/live_leaderboards_fixture.h"

namespace lexiburst {
namespace {

using K = DebugCellKind;

class LeaderboardsDebugSheetPageTest : public test::LiveLeaderboardsTest {
protected:
    // The cells are laid out for the model as it is now. The league stars input, for one, exists
    // only if there is a league at this moment, so tests set up the league first.
    DebugSheet* Open() {
        DebugSheet* sheet = test::MakeSheet();
        sheet->Initialize<LeaderboardsDebugSheetPage>();
        StepFrame();
        return sheet;
    }
    // Leaderboards on and unlocked, the player in the tier given. Of the 40
    // bots, the first league takes 30.
    void UnlockIn(const std::string& tier = "league_silver") {
        // With 40 bots and 30 drawn into the league, 10 stay outside, and OutsidersIn takes its
        // bots from those.
        SwitchOn(DriverConfig(40));
        UnlockLeaderboardsCmd::Execute();
        // The run that unlocking starts has to finish before the league exists and can be edited.
        // The tier is then overwritten directly in the save, leaving the league's members as they
        // were drawn.
        ASSERT_TRUE(WaitIdle());
        ASSERT_NE(Data().league, nullptr);
        Data().league->leagueTierID = tier;
    }
    void UnlockInSilver() { UnlockIn(); }
    // Bots outside the player's league, made members of the tier with the
    // outcome given.
    std::vector<std::string> OutsidersIn(const std::string& tier, std::vector<LeagueOutcome> outcomes) {
        // Doubles as the result and as the position in the outcomes: the first bot taken gets
        // outcomes[0], the second outcomes[1], so the returned ids line up with the outcomes
        // passed in.
        std::vector<std::string> guids;
        for (auto& [guid, bot] : Data().bots) {
            if (guids.size() == outcomes.size()) break;
            // Null bots and members of the player's league are passed over and use up no outcome.
            if (!bot || Data().league->botsInLeague.Contains(guid)) continue;
            bot->league = std::make_shared<LeaderboardBotLeagueDataModel>();
            bot->league->leagueID = tier;
            bot->league->pendingLeagueOutcome = outcomes[guids.size()];
            guids.push_back(guid);
        }
        // Not fatal, because a function that returns a value cannot use ASSERT; callers check the
        // size themselves before they index the result.
        EXPECT_EQ(guids.size(), outcomes.size());
        return guids;
    }
    // Finds a cell by its exact text and returns the first match. The position is looked up each
    // time because the league stars input shifts the cells below it by one.
    std::size_t Index(const DebugSheet& sheet, const std::string& text) {
        const auto& cells = sheet.CurrentPage()->Cells();
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i].text == text) return i;
        // Marks the test as failed but does not stop it, as ASSERT cannot be used in a function
        // that returns a value.
        ADD_FAILURE() << "no cell " << text;
        return cells.size();
    }
    // A confirmation popup the UI manager knows.
    void MakePopup() {
        engine::Canvas* canvas = test::MakeRootCanvas();
        popup = test::AddPanel<ConfirmationPopupUIPanel>("Confirmation", canvas->sceneObject());
        popup->headerText = engine::CreateUIObject("Header", popup->sceneObject())->AddComponent<engine::Text>();
        popup->bodyText = engine::CreateUIObject("Body", popup->sceneObject())->AddComponent<engine::Text>();
        popup->confirmButton = test::AddButton("Confirm", popup->sceneObject());
        popup->denyButton = test::AddButton("Deny", popup->sceneObject());
        // The manager is made last, when the panel and its texts and buttons are already in place
        // under the canvas.
        manager = test::MakeManager();
    }
    ConfirmationPopupUIPanel* popup = nullptr;
    UIManager* manager = nullptr;
};

// The end of the page, the same with and without a league. Texts are compared exactly, so the
// space at the end of "Add Simulation Hours " belongs to the expectation.
const std::vector<test::ShownCell> kButtonsAndBelow = {
    {K::Button, "Advance 1 Hour", ""},
    {K::Button, "Advance 1 Day", ""},
    {K::Button, "Advance 1 Week", ""},
    {K::Button, "Advance 1 Year", ""},
    {K::Button, "Add Simulation Hours ", ""},
    {K::InputField, "Simulation Hours To Add", "Simulation Hours To Add"},
    {K::Button, "Promote League", "Adds 1 hour simulation time."},
    {K::Button, "Demote League", "Adds 1 hour simulation time."},
    {K::Button, "Recreate League", "Adds 1 hour simulation time."},
    {K::Label, "DANGER ZONE VVV", ""},
    {K::Button, "Generate New Leaderboard", ""},
};

// Builds the whole expected page: 15 cells without a league and 16 with one, the extra cell being
// the stars input in fourth place.
std::vector<test::ShownCell> Expected(bool withLeague) {
    std::vector<test::ShownCell> cells = {
        {K::Label, "Leaderboards", ""},
        {K::Switch, "Debug Leaderboards", "Example: Show all bots"},
        {K::Switch, "Toggle Unlocked", "Will reset league if set to locked, adds 1 hour sim time"},
    };
    if (withLeague) cells.push_back({K::InputField, "League Stars", "Set league stars"});
    cells.push_back({K::InputField, "Monthly Leaderboard Stars", "Set monthly leaderboard stars"});
    cells.insert(cells.end(), kButtonsAndBelow.begin(), kButtonsAndBelow.end());
    return cells;
}

TEST_F(LeaderboardsDebugSheetPageTest, CellsInOrderTheLeagueStarsOnlyWithALeague) {
    SwitchOn(DriverConfig());
    DebugSheet* sheet = Open();
    EXPECT_EQ(test::TitleShown(*sheet), "Leaderboards");
    test::ExpectCells(*sheet->CurrentPage(), Expected(false));
    EXPECT_EQ(sheet->CurrentPage()->Cells()[Index(*sheet, "Simulation Hours To Add")].inputField->text(), "1");

    // The first sheet was built without a league, so the page is opened anew after unlocking. The
    // value 42 is written before that, since the input takes its text from the save when it is
    // built.
    UnlockInSilver();
    Data().league->starsEarned = 42;
    sheet = Open();
    test::ExpectCells(*sheet->CurrentPage(), Expected(true));
    EXPECT_TRUE(sheet->CurrentPage()->Cells()[2].switchValue);
    EXPECT_EQ(sheet->CurrentPage()->Cells()[Index(*sheet, "League Stars")].inputField->text(), "42");
}

TEST_F(LeaderboardsDebugSheetPageTest, WithoutAnEnabledConfigThePageIsEmpty) {
    // Nothing has been switched on yet, so this is the case with no configuration; the second half
    // covers one that is present but disabled.
    EXPECT_TRUE(Open()->CurrentPage()->Cells().empty());
    auto off = DriverConfig();
    off->enabled = false;
    SwitchOn(off);
    EXPECT_TRUE(Open()->CurrentPage()->Cells().empty());
}

TEST_F(LeaderboardsDebugSheetPageTest, AdvanceButtonsAddExactlyTheirHours) {
    SwitchOn(DriverConfig());
    struct Case {
        const char* cell;
        int hours;
    };
    // A day is 24 hours, a week 7 x 24 = 168 and a year 365 x 24 = 8760.
    for (const Case& c : {Case{"Advance1Hour", 1}, Case{"Advance1Day", 24}, Case{"Advance1Week", 168},
                          Case{"Advance1Year", 8760}}) {
        DebugSheet* sheet = Open();
        // Hours pile up in the same save from case to case, so each case compares with the value
        // just before its tap. Reading the total after WaitIdle makes sure the action has been
        // applied.
        const int before = Data().simulationHoursAdditive;
        test::Tap(*sheet, c.cell);
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Data().simulationHoursAdditive - before, c.hours) << c.cell;
    }
}

TEST_F(LeaderboardsDebugSheetPageTest, TypedSimulationHoursAreWhatAddSimulationHoursAdds) {
    SwitchOn(DriverConfig());
    DebugSheet* sheet = Open();
    auto* page = sheet->CurrentPage();
    const std::size_t input = Index(*sheet, "Simulation Hours To Add");
    struct Case {
        const char* typed;
        int added;
    };
    // Text that is no number keeps the hours typed before it.
    for (const Case& c : {Case{"5", 5}, Case{"x", 5}, Case{"2.5", 5}, Case{"3", 3}}) {
        // After "5", both "x" and "2.5" leave 5 in force, so each of those taps adds 5 again; "3"
        // then replaces it. Fractions are refused, not rounded.
        page->Type(input, c.typed);
        const int before = Data().simulationHoursAdditive;
        test::Tap(*sheet, "AddSimulationHours");
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Data().simulationHoursAdditive - before, c.added) << c.typed;
    }
}

TEST_F(LeaderboardsDebugSheetPageTest, PromoteAndDemoteFinishWithTheExtremesAndCreateTheNamedOutcome) {
    struct Case {
        const char* cell;
        const char* tierBefore;
        const char* tierAfter;
        LeagueOutcome outcome;
    };
    for (const Case& c : {Case{"PromoteLeague", "league_bronze", "league_silver", LeagueOutcome::Promotion},
                          Case{"DemoteLeague", "league_silver", "league_bronze", LeagueOutcome::Demotion}}) {
        // Sets the league up anew for each direction, so the second case does not start from the
        // tier the first one ended in.
        UnlockIn(c.tierBefore);
        // Bots far ahead: only the player's extreme stars decide the ranking.
        for (const auto& guid : Data().league->botsInLeague) {
            auto& bot = Data().bots.at(guid);
            // The bots' stars work against the wanted result. With each at 1000000 a player with
            // ordinary stars would finish last, yet must be promoted; at -1000000 the player would
            // finish first, yet must be demoted.
            if (bot && bot->league) bot->league->leagueStars = c.outcome == LeagueOutcome::Promotion ? 1000000 : -1000000;
        }
        // Of two bots waiting in the next tier, the next league draws only
        // the one whose outcome is the one named.
        const auto waiting = OutsidersIn(c.tierAfter, {c.outcome, LeagueOutcome::Stay});
        // Taken after all the set-up, so the differences below belong to the single tap: one
        // league finished and one hour added.
        const int hours = Data().simulationHoursAdditive;
        const int finished = Data().leaguesFinished;
        DebugSheet* sheet = Open();
        test::Tap(*sheet, c.cell);
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Data().league->leagueTierID, c.tierAfter) << c.cell;
        EXPECT_EQ(Data().leaguesFinished, finished + 1) << c.cell;
        EXPECT_EQ(Data().simulationHoursAdditive, hours + 1) << c.cell;
        // The extreme stars that decided the old league must not carry over into the new one.
        EXPECT_EQ(Data().league->starsEarned, 0) << "a new league starts " << c.cell;
        // The size is checked with ASSERT because the next two lines index the list.
        ASSERT_EQ(waiting.size(), 2u);
        EXPECT_TRUE(Data().league->botsInLeague.Contains(waiting[0])) << c.cell;
        EXPECT_FALSE(Data().league->botsInLeague.Contains(waiting[1])) << c.cell;
    }
}

TEST_F(LeaderboardsDebugSheetPageTest, RecreateStartsAFreshLeagueOfTheSameTier) {
    UnlockInSilver();
    // A value a new league would not have, so that 0 afterwards proves the league was replaced and
    // not merely kept.
    Data().league->starsEarned = 55;
    const int hours = Data().simulationHoursAdditive;
    DebugSheet* sheet = Open();
    test::Tap(*sheet, "RecreateLeague");
    ASSERT_TRUE(WaitIdle());
    ASSERT_NE(Data().league, nullptr);
    EXPECT_EQ(Data().league->leagueTierID, "league_silver");
    EXPECT_EQ(Data().league->starsEarned, 0);
    // The new league has to be filled with bots as well, not just created with the right tier.
    EXPECT_FALSE(Data().league->botsInLeague.empty());
    EXPECT_EQ(Data().simulationHoursAdditive, hours + 1);
}

TEST_F(LeaderboardsDebugSheetPageTest, LockedLeaguesIgnoreTheLeagueActions) {
    UnlockInSilver();
    DebugSheet* sheet = Open();  // opened unlocked, so it shows the league stars
    // Locked by writing the save directly. The page's own switch would drop the league, and there
    // would be nothing left for the actions to change by mistake.
    Data().unlocked = false;
    Data().league->starsEarned = 7;
    // Taken after the lock and the 7 stars are set. If typing 99 or any of the three buttons got
    // through, the text compared at the end would differ.
    const std::string before = ModelText();
    sheet->CurrentPage()->Type(Index(*sheet, "League Stars"), "99");
    for (const char* cell : {"PromoteLeague", "DemoteLeague", "RecreateLeague"}) test::Tap(*sheet, cell);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(ModelText(), before);
}

TEST_F(LeaderboardsDebugSheetPageTest, StarInputsSetTheSaveAndNonNumbersKeepIt) {
    UnlockInSilver();
    DebugSheet* sheet = Open();
    int updates = 0;
    // Counts the announcements: the two numbers and the two texts that are not numbers give four,
    // so an edit that keeps the old value is still announced.
    engine::Subscription updated = LeaderboardEvents::SimulationUpdate.Add([&updates] { ++updates; });
    auto* page = sheet->CurrentPage();
    page->Type(Index(*sheet, "League Stars"), "12");
    page->Type(Index(*sheet, "Monthly Leaderboard Stars"), "34");
    EXPECT_EQ(Data().league->starsEarned, 12);
    EXPECT_EQ(Data().monthlyLeaderboardStarsEarned, 34);
    page->Type(Index(*sheet, "League Stars"), "lots");
    // An empty input counts as no number and keeps 34; it does not reset the stars to 0.
    page->Type(Index(*sheet, "Monthly Leaderboard Stars"), "");
    EXPECT_EQ(Data().league->starsEarned, 12);
    EXPECT_EQ(Data().monthlyLeaderboardStarsEarned, 34);
    EXPECT_EQ(updates, 4);
    // The edits must also mark the simulation as needing a new run and ask for a save, or the
    // typed stars would neither reach the rankings nor be kept.
    EXPECT_TRUE(LeaderboardsSimulationState::SimulationDirty.load());
    EXPECT_TRUE(LeaderboardsProgressionService::ProgressionService().SavePending());
}

TEST_F(LeaderboardsDebugSheetPageTest, WritesWaitForTheRunInProgress) {
    SwitchOn(DriverConfig());
    DebugSheet* sheet = Open();
    const int before = Data().simulationHoursAdditive;
    // The flag is raised by hand to imitate a run, with no work behind it, so the test decides
    // when the run ends. Meanwhile the typed value has to wait in the queue as a single action.
    LeaderboardsSimulationState::Simulating.store(true);  // a run the write must not race
    sheet->CurrentPage()->Type(Index(*sheet, "Monthly Leaderboard Stars"), "77");
    EXPECT_NE(Data().monthlyLeaderboardStarsEarned, 77);
    EXPECT_EQ(LeaderboardsSimulationState::IdleActionsWaiting(), 1u);
    // The order counts: the run is marked as over before the waiting actions are carried out,
    // which is when 77 reaches the save.
    LeaderboardsSimulationState::Simulating.store(false);
    LeaderboardsSimulationState::RunIdleActions();
    EXPECT_EQ(Data().monthlyLeaderboardStarsEarned, 77);
    // Setting stars adds no simulation time, unlike the league buttons and the unlock switch.
    EXPECT_EQ(Data().simulationHoursAdditive, before);
}

TEST_F(LeaderboardsDebugSheetPageTest, ToggleUnlockedOffDropsTheLeagueAndOnGivesANewOne) {
    UnlockInSilver();
    DebugSheet* sheet = Open();
    const int hours = Data().simulationHoursAdditive;
    // Switching off both locks the leaderboards and removes the league, at the cost of one
    // simulated hour.
    test::Tap(*sheet, "ToggleUnlocked");
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(Data().unlocked);
    EXPECT_EQ(Data().league, nullptr);
    EXPECT_EQ(Data().simulationHoursAdditive, hours + 1);
    // Tapped on the same sheet, whose switch now stands at off. The player was in silver before,
    // but the new league is bronze: the old tier is not restored. Each of the two taps adds an
    // hour, hence hours + 2.
    test::Tap(*sheet, "ToggleUnlocked");
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(Data().unlocked);
    ASSERT_NE(Data().league, nullptr);
    EXPECT_EQ(Data().league->leagueTierID, "league_bronze");
    EXPECT_EQ(Data().simulationHoursAdditive, hours + 2);
}

TEST_F(LeaderboardsDebugSheetPageTest, DebugSwitchSetsTheStoredFlag) {
    SwitchOn(DriverConfig());
    DebugSheet* sheet = Open();
    // Cleared after the page is open, so the mark found at the end comes from the tap and not from
    // switching on or opening.
    LeaderboardsSimulationState::SimulationDirty.store(false);
    test::Tap(*sheet, "DebugLeaderboards");
    EXPECT_TRUE(DebugState::DebugLeaderboardsEnabled());
    EXPECT_TRUE(LeaderboardsSimulationState::SimulationDirty.load());
}

TEST_F(LeaderboardsDebugSheetPageTest, WithoutAConfirmationPopupNothingHappens) {
    UnlockInSilver();
    // A manager with no confirmation panel to show. Without the tester's answer the action must
    // not go ahead, and the sheet must not be hidden either.
    test::MakeManager();
    int hides = 0;
    engine::Subscription hidden = DebugEvents::HideDebugSheet.Add([&hides] { ++hides; });
    const std::string before = ModelText();
    test::Tap(*Open(), "GenerateNewLeaderboard");
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(ModelText(), before);
    EXPECT_EQ(hides, 0);
}

TEST_F(LeaderboardsDebugSheetPageTest, TheTesterConfirmsThroughThePopupAndDenyChangesNothing) {
    UnlockInSilver();
    MakePopup();
    // A recognisable value that denying has to keep and confirming has to reset to 0. It is set
    // before the model text is taken.
    Data().simulationHoursAdditive = 500;
    int hides = 0;
    engine::Subscription hidden = DebugEvents::HideDebugSheet.Add([&hides] { ++hides; });
    const std::string before = ModelText();
    DebugSheet* sheet = Open();

    test::Tap(*sheet, "GenerateNewLeaderboard");
    // Gives the popup a few frames to open before the manager is asked for its active panel.
    StepFrames(3);
    ASSERT_EQ(manager->ActivePanel(), popup);
    EXPECT_EQ(popup->headerText->text, "Are you sure?");
    EXPECT_EQ(popup->bodyText->text,
              "This will delete the previous leaderboard and generate a new fresh one. This cannot be reversed.");
    // The sheet is asked to hide as soon as the question is put, before any answer is given.
    EXPECT_EQ(hides, 1);
    test::Click(popup->denyButton.Get());
    ASSERT_TRUE(WaitIdle());
    EXPECT_NE(manager->ActivePanel(), popup);
    EXPECT_EQ(ModelText(), before);

    // Asked again after the refusal, from the same sheet: denying must leave the button working
    // and the popup able to open once more.
    test::Tap(*sheet, "GenerateNewLeaderboard");
    StepFrames(3);
    // Kept only to compare addresses. Generating has to refill the existing model in place; a
    // replaced object would leave those who hold the old pointer reading stale data.
    const auto* held = LeaderboardsProgressionService::ProgressionData().get();
    test::Click(popup->confirmButton.Get());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(LeaderboardsProgressionService::ProgressionData().get(), held) << "holders keep the live model";
    EXPECT_EQ(Data().simulationHoursAdditive, 0);
    EXPECT_FALSE(Data().unlocked);
    EXPECT_EQ(Data().league, nullptr);
    EXPECT_TRUE(Data().initialised) << "the config set-up made new bots";
    // The old bots are gone and the configuration's 40 have been made again, while the player is
    // left locked and without a league.
    EXPECT_EQ(Data().bots.size(), 40u);
}

}  // namespace
}  // namespace lexiburst
