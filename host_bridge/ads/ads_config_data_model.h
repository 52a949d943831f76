#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// The first level number at which each interstitial placement may show.
struct InterstitialStartLevelConfigDataModel : BaseConfigDataModel {
    // None when the record names no requirements at all; kept in the order
    // authored, so a saved copy reads as the one that came.
    std::optional<nlohmann::ordered_map<std::string, int>> placementLevelRequirements;

    static const engine::JsonFieldTable<InterstitialStartLevelConfigDataModel>& JsonFields();
};

// When the no-ads bundle may be offered. Only these four members, as
// authored, so a saved copy reads as the one that came.
struct NoAdsConfigDataModel {
    bool enabled = false;
    bool enabledNoAdsBundle = false;
    // Minutes between two offers after an ad.
    int removeAdsPopupCoolOff = 0;
    int removeAdsPopupLimitPerDay = 0;

    static const engine::JsonFieldTable<NoAdsConfigDataModel>& JsonFields();
};

// Where the game may show ads, as `adsConfig` of the game settings.
struct AdsConfigDataModel : BaseConfigDataModel {
    std::shared_ptr<InterstitialStartLevelConfigDataModel> interstitialStartLevelConfig;
    std::shared_ptr<NoAdsConfigDataModel> noAdsConfig;

    static const engine::JsonFieldTable<AdsConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
