#pragma once

#include <string>

#include "engine/text/date_time.h"
#include "foundation/ui/panel_data.h"

namespace lexiburst {

// A profile as the profile panel shows it: the player's own, or a bot's
// built by the leaderboards.
struct UserProfileDataModel : PanelData {
    bool isPlayer = false;
    std::string name;
    engine::DateTime installDate;
    int level = 0;
    std::string profileImageId;
    std::string longestWord;
    int highestScore = 0;
    std::string highestScoreWord;
    int totalStars = 0;
    int firstTryWins = 0;
    int uniqueWords = 0;
    int highestCombo = 0;
};

}  // namespace lexiburst
