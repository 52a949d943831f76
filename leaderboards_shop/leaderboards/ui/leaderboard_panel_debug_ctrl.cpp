/*
 * Writes the simulation's clock and the time of its last update into a debug text. Refresh decides
 * on each call whether the text is shown, and runs on enable, after a simulation update and when
 * the debug flag changes.
 */
#include "leaderboards_shop/leaderboards/ui/leaderboard_panel_debug_ctrl.h"

#include "debug/events/debug_events.h"
#include "leaderboards_shop/leaderboards/leaderboard_events.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"
#include "leaderboards_shop/leaderboards/simulate_leaderboards_update_cmd.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_recyclable_cell_debug_ctrl.h"

namespace lexiburst {

std::string LeaderboardPanelDebugCtrl::ReadOut() {
    const auto& data = LeaderboardsProgressionService::ProgressionData();
    std::string text = "Simulation Time: " + SimulateLeaderboardsUpdateCmd::LogText(LeaderboardsSimulationState::SimulationTime()) + "\n";
    text += "Last Simulation Update: ";
    // Without progression data the second line ends after its label.
    if (data) text += SimulateLeaderboardsUpdateCmd::LogText(data->lastLeaderboardUpdateTimestamp.DateTime());
    return text;
}

void LeaderboardPanelDebugCtrl::Refresh() {
    // The same test as the rows' debug texts use, so panel and rows follow the same switches.
    const bool shown = LeaderboardRecyclableCellDebugCtrl::Visible();
    if (auto* object = debugObject.Get()) object->SetActive(shown);
    if (!shown) return;
    if (auto* text = debugText.Get()) text->SetText(ReadOut());
}

void LeaderboardPanelDebugCtrl::OnEnable() {
    _simulationUpdate = LeaderboardEvents::SimulationUpdate.Add([this] { Refresh(); });
    _debugChanged = DebugEvents::OnLeaderboardDebugEnabledChanged.Add([this] { Refresh(); });
    // The events report only later changes, so the present state is drawn here.
    Refresh();
}

void LeaderboardPanelDebugCtrl::OnDisable() {
    _simulationUpdate.Reset();
    _debugChanged.Reset();
}

}  // namespace lexiburst
