#pragma once

namespace lexiburst {

// Applies the active level to every round state and reports the level
// configuration loaded.
struct LevelConfigLoadedCmd {
    // Resets the round, runs the game-start actions, configures the level,
    // then raises LevelConfigLoaded and the "LevelConfigLoaded" step.
    static void Execute();
    // Encounter record, difficulty, moves, constraints, combo, missions, in
    // that order: the move budget sees the difficulty already assigned.
    static void ConfigureForLevel();
};

// The first half of a level start, without configuring a level.
struct TriggerGameStartedCmd {
    static void Execute();
};

}  // namespace lexiburst
