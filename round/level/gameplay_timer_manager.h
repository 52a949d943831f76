#pragma once

#include "foundation/singletons/singleton.h"

namespace lexiburst {

// The round's clock: game time counts from the moment the level is
// initialised, in engine seconds.
class GameplayTimerManager : public Singleton<GameplayTimerManager> {
public:
    float gameStartTime = 0.0f;

    void StartGameClock();
    float GetGameTime() const;
};

// Starts the round's clock and raises LevelInitialised.
struct LevelInitialisedCmd {
    static void Execute();
};

}  // namespace lexiburst
