#pragma once

namespace lexiburst::app {

// The on-screen debug views that stand over a scene, each on a canvas of
// its own above everything else and hidden from players.

// The in-game log console: the last log lines in a scroll view, hidden
// until a debug tool toggles it (InGameDebugConsoleManager).
void BuildInGameDebugConsole();
// The gameplay scene's report of the board generator's search, shown only
// in debug mode with the on-screen debug flag (GameplayDebugUICtrl).
void BuildGameplayDebugUI();

}  // namespace lexiburst::app
