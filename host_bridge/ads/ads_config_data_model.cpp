/*
 * Builds the tables that tie JSON member names to fields for the three ads config models. Each
 * table is a function-local static, built on the first call and returned by reference from then
 * on.
 */
#include "host_bridge/ads/ads_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<InterstitialStartLevelConfigDataModel>& InterstitialStartLevelConfigDataModel::JsonFields() {
    using M = InterstitialStartLevelConfigDataModel;
    // The base model's table is passed in, so the members it lists belong to this record too.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), engine::JsonField("placementLevelRequirements", &M::placementLevelRequirements));
    return table;
}

const engine::JsonFieldTable<NoAdsConfigDataModel>& NoAdsConfigDataModel::JsonFields() {
    using M = NoAdsConfigDataModel;
    // This model has no base, so the four names here are its whole record.
    static const auto table = engine::MakeJsonFields<M>(
        engine::JsonField("enabled", &M::enabled), engine::JsonField("enabledNoAdsBundle", &M::enabledNoAdsBundle),
        engine::JsonField("removeAdsPopupCoolOff", &M::removeAdsPopupCoolOff),
        engine::JsonField("removeAdsPopupLimitPerDay", &M::removeAdsPopupLimitPerDay));
    return table;
}

const engine::JsonFieldTable<AdsConfigDataModel>& AdsConfigDataModel::JsonFields() {
    using M = AdsConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(),
        engine::JsonField("interstitialStartLevelConfig", &M::interstitialStartLevelConfig),
        engine::JsonField("noAdsConfig", &M::noAdsConfig));
    return table;
}

}  // namespace lexiburst
