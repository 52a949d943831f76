#pragma once

#include <memory>

#include "meta/lives/player_lives_progression_service.h"

namespace lexiburst {

// The player's lives as the rest of the game reaches them.
struct PlayerLivesProgressionState {
    // Brings the saved lives in line with the game settings in force, each
    // time a game settings record is stored: a new player gets the first
    // lives, a returning one the refills and the end of an expired grant, and
    // a life left pending by a failed level is charged.
    static void UpdateLivesOnConfigSet();
    static const std::shared_ptr<PlayerLivesProgressionDataModel>& ProgressionData() {
        return PlayerLivesProgressionService::ProgressionData();
    }
};

// The daily rollover of the lives' allowances.
struct RestorePlayerLivesAbilitiesCmd {
    // Gives back the day's rewarded videos for lives.
    static void Daily();
};

}  // namespace lexiburst
