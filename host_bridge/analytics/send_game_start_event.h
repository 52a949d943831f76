#pragma once

#include "host_bridge/analytics/word_game_game_start_event.h"

namespace lexiburst {

// Sends a round's "Game_Start". Nothing goes out before the host is up; a
// failure is logged and never reaches the round.
struct SendGameStartEvent {
    static void Execute(const WordGame_GameStartEvent& gameStartEvent);
};

}  // namespace lexiburst
