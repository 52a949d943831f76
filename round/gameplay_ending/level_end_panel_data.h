#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/model/played_word_data_model.h"
#include "foundation/start_up/game_state.h"
#include "foundation/ui/panel_data.h"
#include "meta/rewards/rewards_state.h"

namespace lexiburst {

// What the "no moves left" panel is pushed with.
struct NoMovesLeftPanelData : PanelData {
    bool reviveEnabled = false;
};

// What the failed panel is pushed with: the rewards the player would give
// up, and whether a revive is on offer.
struct LevelRevivePanelData : PanelData {
    RewardList rewards;
    bool reviveEnabled = false;
};

// What the level-completed panel is pushed with.
struct LevelCompletedDataModel : PanelData {
    GameMode gameMode = GameMode::None;
    int levelIndex = -1;
    int starsEarned = 0;
    // Left empty until the panel shows the level's difficulty.
    std::string levelDifficulty;
    // A copy of the round's played-word list.
    std::vector<std::shared_ptr<PlayedWordDataModel>> playedWords;
    RewardList rewardsEarned;
    std::string difficultyTag;
    std::string longestWordToday;
};

}  // namespace lexiburst
