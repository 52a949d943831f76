#pragma once

namespace lexiburst {

// Plays the level again from its start: counts an attempt, drops the level
// in progress (the revives used stay) and reloads the gameplay scene.
struct RestartLevelCmd {
    static void Execute();
};

// Moves on to the level the progress now points at.
struct LoadNextLevelCmd {
    static void Execute();
};

// Leaves the round for the main menu.
struct ExitGameplayCmd {
    static void Execute();
};

}  // namespace lexiburst
