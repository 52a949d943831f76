/*
 * Stores one start mark and subtracts it from engine time on demand, so nothing has to tick each
 * frame.
 */
#include "round/level/gameplay_timer_manager.h"

#include "board/events/game_events.h"
#include "engine/core/time.h"

namespace lexiburst {

void GameplayTimerManager::StartGameClock() { gameStartTime = static_cast<float>(engine::Time::time); }

// Until the clock is first started the mark is 0, and this returns the whole engine time.
float GameplayTimerManager::GetGameTime() const { return static_cast<float>(engine::Time::time) - gameStartTime; }

void LevelInitialisedCmd::Execute() {
    // The clock starts before the event, so handlers of LevelInitialised already read the new
    // round's time.
    if (GameplayTimerManager* timer = GameplayTimerManager::Instance()) timer->StartGameClock();
    GameEvents::LevelInitialised.Raise();
}

}  // namespace lexiburst
