/*
 * Builds the debug cells for leagues and the monthly leaderboard. Their writes are closures handed
 * to WhenIdle, and a closure that touches the model fetches it again when it runs, giving up if
 * what it needs is gone. Actions that move simulated time end by starting a simulation, while the
 * star fields only raise the update event. The values in the cells are those found when the page
 * was built.
 */
#include "debug/pages/leaderboards_debug_sheet_page.h"

#include <climits>
#include <memory>

#include "debug/events/debug_events.h"
#include "debug/pages/debug_number_text.h"
#include "debug/state/debug_state.h"
#include "foundation/ui/confirmation_popup_panel_data.h"
#include "foundation/ui/confirmation_popup_ui_panel.h"
#include "foundation/ui/ui_manager.h"
#include "leaderboards_shop/leaderboards/create_league_cmd.h"
#include "leaderboards_shop/leaderboards/finish_league_cmd.h"
#include "leaderboards_shop/leaderboards/leaderboard_events.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_set_cmd.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"
#include "leaderboards_shop/leaderboards/simulate_leaderboards_update_cmd.h"
#include "leaderboards_shop/leaderboards/try_unlock_leaderboards_cmd.h"

namespace lexiburst {

namespace {

// The live model, read when the write runs: a new leaderboard or a finished
// run may have replaced what the page saw.
LeaderboardProgressionDataModel* Live() { return LeaderboardsProgressionService::ProgressionData().get(); }

void MarkSimulationDirty() { LeaderboardsSimulationState::SimulationDirty.store(true); }

void Simulate() { SimulateLeaderboardsUpdateCmd::Execute(true); }

void MarkLeaderboardsSaveDirty() { LeaderboardsProgressionService::ProgressionService().MarkSaveDirty(true); }

bool Unlocked(const LeaderboardProgressionDataModel& data) { return data.unlocked; }

// The player's league ends with these stars and the next one starts with
// the outcome named, an hour of simulated time later.
void EndLeagueWith(int stars, LeagueOutcome outcome) {
    // Stars and outcome are captured by value, as the closure may run after this function has
    // returned.
    LeaderboardsSimulationState::WhenIdle([stars, outcome] {
        LeaderboardProgressionDataModel* data = Live();
        const auto& config = LeaderboardsConfigState::Config();
        // There has to be a league to finish here, whereas RecreateLeague can also start from
        // none.
        if (!data || !config || !Unlocked(*data) || !data->league) return;
        data->league->starsEarned = stars;
        data->simulationHoursAdditive += 1;
        MarkSimulationDirty();
        // The order matters from here: stars and the extra hour are already in the model when the
        // context is made from it, and the old league is finished before its successor is created.
        const LeaderboardsSimulationContext context = LeaderboardsSimulationState::MainThreadContext(*data, *config);
        FinishLeagueCmd::Execute(context);
        CreateLeagueCmd::Execute(context, context.simulationTime, outcome);
        // Stored once the league commands are done, so the model carries the generator's state as
        // they left it into the simulation that follows.
        data->randomState = LeaderboardsSimulationState::SimulationRandom().Save();
        Simulate();
    });
}

void RecreateLeague() {
    LeaderboardsSimulationState::WhenIdle([] {
        LeaderboardProgressionDataModel* data = Live();
        const auto& config = LeaderboardsConfigState::Config();
        if (!data || !config || !Unlocked(*data)) return;
        // A league of the same tier, as the player had before.
        const std::string tier = data->league ? data->league->leagueTierID : std::string();
        // The tier was copied into a string above, because it goes away with the league.
        data->league = nullptr;
        data->simulationHoursAdditive += 1;
        MarkSimulationDirty();
        const LeaderboardsSimulationContext context = LeaderboardsSimulationState::MainThreadContext(*data, *config);
        // Without a previous tier the normal first-league setup runs. Otherwise the create command
        // gets a new record holding just the old tier, with no promotion or demotion as the
        // outcome.
        if (tier.empty()) {
            InitialiseLeaguesCmd::Execute(context);
        } else {
            data->league = std::make_shared<LeagueProgressionDataModel>();
            data->league->leagueTierID = tier;
            CreateLeagueCmd::Execute(context, context.simulationTime, LeagueOutcome::None);
        }
        data->randomState = LeaderboardsSimulationState::SimulationRandom().Save();
        Simulate();
    });
}

void GenerateNewLeaderboard() {
    LeaderboardsSimulationState::WhenIdle([] {
        LeaderboardProgressionDataModel* data = Live();
        if (!data) return;
        MarkSimulationDirty();
        // Assigned into the live record, so that whoever holds the model
        // holds the new one.
        *data = LeaderboardProgressionDataModel();
        // The fresh record is initialised before the save is marked, and the config-set command
        // comes last so that it runs against the new model.
        data->Initialise();
        MarkLeaderboardsSaveDirty();
        LeaderboardsConfigSetCmd::Execute();
    });
}

}  // namespace

void LeaderboardsDebugSheetPage::AdvanceHours(int hours) {
    LeaderboardsSimulationState::WhenIdle([hours] {
        LeaderboardProgressionDataModel* data = Live();
        if (!data) return;
        // Summed in a wider type and then clamped, because overflowing an int is undefined. With
        // 2147483000 hours held, adding 8760 gives 2147491760, which is cut to INT_MAX,
        // 2147483647. Negative hours are accepted and are clamped at INT_MIN in the same way.
        const long long sum = static_cast<long long>(data->simulationHoursAdditive) + hours;
        data->simulationHoursAdditive = static_cast<int>(sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : sum);
        Simulate();
    });
}

engine::Routine LeaderboardsDebugSheetPage::Initialize() {
    if (!LeaderboardsConfigState::IsEnabled()) co_return;
    // Supplies the starting values of the cells and decides whether the league field exists. The
    // callbacks do not capture it; they go through Live().
    const auto shown = LeaderboardsProgressionService::ProgressionData();
    if (!shown) co_return;
    // Shared by the button and the input field below, so it has to outlive this coroutine.
    const auto simulationHours = std::make_shared<int>(1);

    AddLabel("Leaderboards");
    AddSwitch("Debug Leaderboards", DebugState::DebugLeaderboardsEnabled(), [](bool on) {
        LeaderboardsSimulationState::WhenIdle([on] {
            // This changes a debug setting and not the model, but it still waits for idle and
            // marks the simulation dirty.
            MarkSimulationDirty();
            DebugState::SetDebugLeaderboardsEnabled(on);
        });
    }, "Example: Show all bots");
    AddSwitch("Toggle Unlocked", shown->unlocked, [](bool on) {
        LeaderboardsSimulationState::WhenIdle([on] {
            LeaderboardProgressionDataModel* data = Live();
            if (!data) return;
            MarkSimulationDirty();
            data->unlocked = on;
            if (on) {
                UnlockLeaderboardsCmd::Execute();
            } else {
                data->unlocked = false;
                // A locked model keeps no league. EndLeagueWith and RecreateLeague check the
                // unlocked flag, so they do nothing until it is set again.
                data->league = nullptr;
            }
            MarkLeaderboardsSaveDirty();
        });
        // Called outside the closure above, as AdvanceHours makes its own WhenIdle request. The
        // hour is added for both switch positions.
        AdvanceHours(1);
    }, "Will reset league if set to locked, adds 1 hour sim time");
    // The field appears only if a league existed when the page was built. Its callback checks
    // again, since the league may have been dropped or the leaderboards locked since then.
    if (shown->league) {
        AddInputField("League Stars", "Set league stars", DebugNumberText::Show(shown->league->starsEarned), "",
                      DebugInputContentType::IntegerNumber, [](const std::string& text) {
                          // Parsed before the wait, so the closure holds its own optional number
                          // and no reference to the text, which may be gone by the time it runs.
                          const auto stars = DebugNumberText::ParseWholeNumber(text);
                          LeaderboardsSimulationState::WhenIdle([stars] {
                              LeaderboardProgressionDataModel* data = Live();
                              if (!data || !Unlocked(*data) || !data->league) return;
                              // Text that is no whole number leaves the stars alone, but the save
                              // is still marked and the update raised.
                              if (stars) data->league->starsEarned = *stars;
                              MarkLeaderboardsSaveDirty();
                              MarkSimulationDirty();
                              LeaderboardEvents::SimulationUpdate.Raise();
                          });
                      });
    }
    AddInputField("Monthly Leaderboard Stars", "Set monthly leaderboard stars",
                  DebugNumberText::Show(shown->monthlyLeaderboardStarsEarned), "",
                  DebugInputContentType::IntegerNumber, [](const std::string& text) {
                      const auto stars = DebugNumberText::ParseWholeNumber(text);
                      LeaderboardsSimulationState::WhenIdle([stars] {
                          LeaderboardProgressionDataModel* data = Live();
                          // Monthly stars belong to the model itself, so neither a league nor the
                          // unlocked flag is required.
                          if (!data) return;
                          if (stars) data->monthlyLeaderboardStarsEarned = *stars;
                          MarkLeaderboardsSaveDirty();
                          MarkSimulationDirty();
                          LeaderboardEvents::SimulationUpdate.Raise();
                      });
                  });
    AddButton("Advance 1 Hour", [] { AdvanceHours(1); });
    AddButton("Advance 1 Day", [] { AdvanceHours(24); });
    // A week is 7 x 24 = 168 hours, and the year below is 365 x 24 = 8760.
    AddButton("Advance 1 Week", [] { AdvanceHours(168); });
    AddButton("Advance 1 Year", [] { AdvanceHours(8760); });
    // The count is read at the press, so it is the last whole number typed, or 1 if there was
    // none.
    AddButton("Add Simulation Hours ", [simulationHours] { AdvanceHours(*simulationHours); });
    AddInputField("Simulation Hours To Add", "Simulation Hours To Add", DebugNumberText::Show(*simulationHours), "",
                  DebugInputContentType::IntegerNumber, [simulationHours](const std::string& text) {
                      if (const auto hours = DebugNumberText::ParseWholeNumber(text)) *simulationHours = *hours;
                  });
    // No int is greater than INT_MAX, so no star count can beat the player's, which fits the
    // promotion passed with it. Demotion uses INT_MIN for the opposite reason.
    AddButton("Promote League", [] { EndLeagueWith(INT_MAX, LeagueOutcome::Promotion); },
              "Adds 1 hour simulation time.");
    AddButton("Demote League", [] { EndLeagueWith(INT_MIN, LeagueOutcome::Demotion); },
              "Adds 1 hour simulation time.");
    AddButton("Recreate League", [] { RecreateLeague(); }, "Adds 1 hour simulation time.");
    AddLabel("DANGER ZONE VVV");
    AddButton("Generate New Leaderboard", [] {
        UIManager* ui = UIManager::Instance();
        // The reset hangs on the popup's confirm callback, so without the popup this button does
        // nothing.
        if (!ui || !ui->HasPanel<ConfirmationPopupUIPanel>()) return;
        auto data = std::make_shared<ConfirmationPopupPanelData>();
        data->ConfirmationHeaderText = ConfirmHeader;
        data->ConfirmationBodyText = ConfirmBody;
        data->CloseOnConfirm = true;
        data->CloseOnDeny = true;
        data->ConfirmCallback.Add([] { GenerateNewLeaderboard(); });
        ui->PushPanel<ConfirmationPopupUIPanel>(data);
        DebugEvents::HideDebugSheet.Raise();
    });
}

}  // namespace lexiburst
