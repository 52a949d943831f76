#pragma once

namespace lexiburst {

// Shows the rating panel for the level just played, which then never asks
// again, whatever the player does.
struct ShowRateUsPanelCmd {
    static void Execute();
};

}  // namespace lexiburst
