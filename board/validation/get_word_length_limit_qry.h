#pragma once

#include <algorithm>

#include "foundation/start_up/game_state.h"
#include "round/level/level_state.h"

namespace lexiburst {

// The shortest and longest word allowed now, both inclusive: the active
// level's own limits in level play, 3 to 9 letters otherwise.
struct GetWordLengthLimitQry {
    static constexpr int DefaultMinimum = 3;
    static constexpr int DefaultMaximum = 9;

    static int Minimum() {
        const LevelDataModel* level = LevelLimitsSource();
        return level ? level->levelMinWordLength : DefaultMinimum;
    }
    static int Maximum() {
        const LevelDataModel* level = LevelLimitsSource();
        // The loader refuses a level below one letter; a level built in code
        // is held to it here too.
        return level ? std::max(1, level->levelMaxWordLength) : DefaultMaximum;
    }

private:
    static const LevelDataModel* LevelLimitsSource() {
        const GameMode mode = GameState::GetGameMode();
        if (mode != GameMode::Level && mode != GameMode::CustomLevel) return nullptr;
        return LevelState::ActiveLevel().get();
    }
};

}  // namespace lexiburst
