#pragma once

namespace lexiburst {

// One reward the player has earned. Reward kinds add their own fields.
struct RewardDataModel {
    virtual ~RewardDataModel() = default;

    // The reward is shown in the reward-earned popup.
    bool RequirePopup = false;
};

}  // namespace lexiburst
