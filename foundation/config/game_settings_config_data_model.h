/*
 * Gathers the settings sections of separate modules into one record under one remote config key.
 * The record holds each section through a shared pointer, and its JSON table links those pointers
 * to their keys.
 */
#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/json/json_fwd.h"
#include "foundation/config/legal_config_data_model.h"
#include "host_bridge/ads/ads_config_data_model.h"
#include "foundation/config/rate_us_config_data_model.h"
#include "meta/economy/chest_config_data_model.h"
#include "meta/lives/local_notifications_config_data_model.h"
#include "meta/lives/player_lives_config_data_model.h"
#include "meta/progress/roadmap_config_data_model.h"
#include "meta/rewards/rewards_config_data_model.h"
#include "round/config/word_game_config_data_model.h"
#include "round/difficulty/dynamic_difficulty_config_data_model.h"
#include "sdk/core/remote_config/remote_config_attribute.h"

namespace lexiburst {

// One section per module that tunes its play.
struct GameSettingsConfigDataModel {
    // This key has no "configs." prefix, unlike the one in GameConfigDataModel.
    static constexpr bfn::RemoteConfigAttribute RemoteConfig{"game_settings_config"};

    // Every section pointer starts null, so check it before use. Copying the record copies the
    // pointers only: a change made to a section through one copy shows in the other.
    std::shared_ptr<WordGameConfigDataModel> wordGameConfig;
    std::shared_ptr<LegalConfigDataModel> legalConfig;
    std::shared_ptr<RateUsConfigDataModel> rateUsConfig;
    std::shared_ptr<RewardsConfigDataModel> rewardsConfig;
    std::shared_ptr<DynamicDifficultyConfigDataModel> dynamicDifficultyConfig;
    std::shared_ptr<RoadmapConfigDataModel> roadmapConfig;
    std::shared_ptr<AdsConfigDataModel> adsConfig;
    std::shared_ptr<LocalNotificationsConfigDataModel> localNotificationsConfig;
    std::shared_ptr<PlayerLivesConfigDataModel> playerLivesConfig;
    std::shared_ptr<ChestConfigDataModel> chestsConfig;

    static const engine::JsonFieldTable<GameSettingsConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
