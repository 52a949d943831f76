/*
 * Works out the round's length in seconds from the start time that GameStarted stored, so
 * GameStarted has to run first; Reset puts that time back to its minimum.
 */
#include "host_bridge/analytics/core_gameplay_data_holder.h"

namespace lexiburst {

void CoreGameplayDataHolder::GameEnded() {
    const auto elapsed = engine::DateTime::UtcNow() - gameStartTime;
    GameLength = static_cast<double>(elapsed.count()) / static_cast<double>(engine::DateTime::TicksPerSecond);
}

void CoreGameplayDataHolder::Reset() {
    Seed = 0;
    LevelBankId = 0;
    MoveCount = 0;
    Score = 0;
    GameLength = 0.0;
    LevelId.clear();
    GameRoundId.clear();
    GameResult.clear();
    gameStartTime = engine::DateTime::MinValue();
}

}  // namespace lexiburst
