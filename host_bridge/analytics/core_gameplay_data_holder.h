#pragma once

#include <string>
#include <utility>

#include "engine/scene/behaviour.h"
#include "engine/text/date_time.h"

namespace lexiburst {

// The current round's values that analytics stamp on the round's events. It
// sits on the analytics service's object, which outlives scene loads.
class CoreGameplayDataHolder : public engine::Behaviour {
public:
    int Seed = 0;
    int LevelBankId = 0;
    std::string LevelId;
    std::string GameRoundId;
    int MoveCount = 0;
    int Score = 0;
    // Seconds from the game's start to its end.
    double GameLength = 0.0;
    std::string GameResult;
    int UserLevel = 0;
    engine::DateTime gameStartTime = engine::DateTime::MinValue();

    void UpdateUserLevel(int value) { UserLevel = value; }
    void UpdateSeed(int value) { Seed = value; }
    void UpdateLevelBankId(int value) { LevelBankId = value; }
    void UpdateLevelId(std::string value) { LevelId = std::move(value); }
    void UpdateGameRoundId(std::string value) { GameRoundId = std::move(value); }
    void UpdateMoveCount(int value) { MoveCount = value; }
    void UpdateScore(int value) { Score = value; }
    void UpdateGameResult(std::string value) { GameResult = std::move(value); }

    void GameStarted() { gameStartTime = engine::DateTime::UtcNow(); }
    void GameEnded();
    // Everything but the user level, which outlives the round.
    void Reset();
};

}  // namespace lexiburst
