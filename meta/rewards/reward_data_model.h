#pragma once

#include <string>

namespace lexiburst {

// One reward the player has earned or may earn. Reward kinds add their own
// fields.
struct RewardDataModel {
    virtual ~RewardDataModel() = default;

    // What the reward is ("coins" for coins).
    std::string ID;
    // The reward is shown in the reward-earned popup.
    bool RequirePopup = false;
    // The reward is listed among a level's rewards on its end panels.
    bool ShowInLevelRewardContainer = true;

    // Scales what the reward pays; kinds without an amount stay as they are.
    virtual void Multiply(int /*factor*/) {}
};

}  // namespace lexiburst
