#pragma once

#include "meta/lives/player_lives_progression_service.h"

namespace lexiburst {

// The lives the player has left, as saved.
struct GetPlayerLivesQry {
    static int Execute() { return PlayerLivesProgressionService::ProgressionData()->playerLives; }
};

// Whether a life is left to spend; infinite lives are not counted here.
struct PlayerHasLivesLeftQry {
    static bool Execute() { return GetPlayerLivesQry::Execute() > 0; }
};

}  // namespace lexiburst
