#pragma once

#include "engine/core/reset_registry.h"

namespace lexiburst {

enum class GameMode { None, Level, CustomLevel, Classic, Tutorial };

// What kind of game is being played, and what was played before it.
struct GameState {
    static GameMode GetGameMode() { return _gameMode; }
    static GameMode PreviousGameMode() { return _previousGameMode; }
    // Keeps the old mode as the previous one.
    static void SetGameMode(GameMode mode) {
        _previousGameMode = _gameMode;
        _gameMode = mode;
    }

private:
    static inline GameMode _gameMode = GameMode::None;
    static inline GameMode _previousGameMode = GameMode::None;
    static inline const bool _reset = engine::ResetRegistry::Register([] {
        _gameMode = GameMode::None;
        _previousGameMode = GameMode::None;
    });
};

}  // namespace lexiburst
