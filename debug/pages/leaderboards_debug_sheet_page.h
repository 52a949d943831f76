#pragma once

#include <string>

#include "debug/sheet/debug_sheet.h"

namespace lexiburst {

// Leagues and the monthly leaderboard: stars, simulated time, league
// outcomes and a new leaderboard. Every write waits for a simulation run in
// progress, so none lands on the model the simulation thread works on.
class LeaderboardsDebugSheetPage : public DebugPageBase {
public:
    static constexpr const char* ConfirmHeader = "Are you sure?";
    static constexpr const char* ConfirmBody =
        "This will delete the previous leaderboard and generate a new fresh one. This cannot be reversed.";

    std::string Title() const override { return "Leaderboards"; }
    engine::Routine Initialize() override;

    // Adds the hours to the simulated time and brings the leaderboards up to it.
    static void AdvanceHours(int hours);
};

}  // namespace lexiburst
