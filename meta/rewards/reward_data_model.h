#pragma once

#include <string>

#include "engine/json/json_fwd.h"

namespace lexiburst {

// One reward the player has earned or may earn: an amount of a currency, a
// timed boost of later rewards or a spell of infinite lives. Reward kinds
// add their own fields. A reward's JSON may set the three members below;
// the factory always overwrites `ID`.
struct RewardDataModel {
    virtual ~RewardDataModel() = default;

    // What the reward is ("coins", "reward_boost", "infinite_lives"); for a
    // currency also the currency's id. Rewards of a schedule carry none.
    std::string ID;
    // The reward is announced in the reward-earned popup after the level.
    bool RequirePopup = false;
    // The reward is listed among a level's rewards on its end panels.
    bool ShowInLevelRewardContainer = true;

    // Scales what the reward pays, in place.
    virtual void Multiply(int multiplier) = 0;

    static const engine::JsonFieldTable<RewardDataModel>& JsonFields();

    // value × multiplier, held at the ends of an int: a large grant
    // multiplied must not wrap round into a small or negative one.
    static int ClampedProduct(int value, int multiplier);
};

}  // namespace lexiburst
