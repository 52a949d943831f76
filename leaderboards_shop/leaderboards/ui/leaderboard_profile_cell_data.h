#pragma once

#include <memory>
#include <string>

#include "leaderboards_shop/leaderboards/leaderboard_progression_data_model.h"

namespace lexiburst {

// One row of a leaderboards list. Rows are shared between the list that
// holds them and the cells that show them, and looked up by identity.
struct LeaderboardProfileCellData {
    int DataIndex = 0;  // 0-based rank; the shown rank is one more
    bool isLeague = false;
    virtual ~LeaderboardProfileCellData() = default;
};

struct LeaderboardBotProfileCellData : LeaderboardProfileCellData {
    std::shared_ptr<LeaderboardBotProgressionDataModel> BotData;
};

struct LeaderboardPlayerProfileCellData : LeaderboardProfileCellData {
    int starsEarned = 0;
    std::string playerDisplayName = "you";
    std::string playerProfilePictureId;
};

}  // namespace lexiburst
