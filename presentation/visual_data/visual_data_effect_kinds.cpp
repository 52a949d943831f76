/*
 * Binds record types to the names that authored files give as "$type", for the group of kinds that
 * are neither mechanics nor motion. VisualDataKinds::RegisterAll runs this once with the other two
 * groups, and the reader then finds a kind by its name, creates a default record and fills it from
 * the JSON. A kind that no group registers is reported as unknown and its record is left out.
 */
#include "presentation/visual_data/visual_data_kind_groups.h"

#include "engine/json/json.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_league_tier_visual_data.h"
#include "mechanics/clear_preview/clear_preview_visual_data.h"
#include "mechanics/powerups/powerup_visual_data.h"
#include "meta/economy/currency_visual_data.h"
#include "meta/lives/infinite_lives_visual_data.h"
#include "meta/progress/profile/profile_visual_data_model.h"
#include "meta/rewards/timed_reward_boost_visual_data.h"
#include "presentation/coin_fly/coin_fly_effect_config.h"
#include "presentation/feedback/feedback_text_visual_data.h"
#include "presentation/visual_data/visual_data_model.h"
#include "round/difficulty/level_difficulty_visual_data.h"
#include "round/level_end/level_celebration_star_visual_data.h"

namespace lexiburst::visual_data_kinds {

// The clear preview, powerups, feedback texts, the level's celebration and
// difficulty looks, the coin flight, the currencies, the avatars, infinite
// lives, the timed reward boost and the league tiers.
void RegisterEffectKinds() {
    // The string is part of the authored data format: renaming the C++ type leaves files readable
    // only while this text stays the same.
    VisualDataTypeRegistry::Register<ClearPreviewVisualData>("ClearPreviewVisualData");
    VisualDataTypeRegistry::Register<PowerupVisualData>("PowerupVisualData");
    // A powerup with its own record type needs its own entry, because the record is created from
    // exactly the type bound to the name. A file saying "PowerupVisualData" gets a
    // PowerupVisualData, and a typed lookup for CrossClearPowerupVisualData then finds none.
    VisualDataTypeRegistry::Register<FindTheWordPowerupVisualDataModel>("FindTheWordPowerupVisualDataModel");
    VisualDataTypeRegistry::Register<CrossClearPowerupVisualData>("CrossClearPowerupVisualData");
    VisualDataTypeRegistry::Register<BoardBlastPowerupVisualDataModel>("BoardBlastPowerupVisualDataModel");
    VisualDataTypeRegistry::Register<FeedbackTextVisualData>("FeedbackTextVisualData");
    VisualDataTypeRegistry::Register<LevelCelebrationStarVisualData>("LevelCelebrationStarVisualData");
    VisualDataTypeRegistry::Register<LevelDifficultyVisualData>("LevelDifficultyVisualData");
    VisualDataTypeRegistry::Register<CoinFlyEffectConfig>("CoinFlyEffectConfig");
    VisualDataTypeRegistry::Register<CurrencyVisualData>("CurrencyVisualData");
    VisualDataTypeRegistry::Register<ProfileVisualDataModel>("ProfileVisualDataModel");
    VisualDataTypeRegistry::Register<InfiniteLivesVisualData>("InfiniteLivesVisualData");
    VisualDataTypeRegistry::Register<TimedRewardBoostVisualData>("TimedRewardBoostVisualData");
    VisualDataTypeRegistry::Register<LeaderboardLeagueTierVisualData>("LeaderboardLeagueTierVisualData");
}

}  // namespace lexiburst::visual_data_kinds
