/*
 * Maps the no-ads save to JSON and keeps its inner record present. The same key is used at two
 * levels, for an object in the outer model and a bool in the inner one, and both add the base
 * model's fields.
 */
#include "leaderboards_shop/shop/game/ads_enabled_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<AdEnabledDataModel>& AdEnabledDataModel::JsonFields() {
    using M = AdEnabledDataModel;
    // Built on the first call and then kept, so the returned reference stays valid.
    static const auto table = engine::MakeJsonFields<M>(ProgressionDataModel::JsonFields(),
                                                        engine::JsonField("hasBoughtNoAdsBundle", &M::hasBoughtNoAdsBundle));
    return table;
}

void AdsEnabledDataModel::Initialise() { hasBoughtNoAdsBundle = std::make_shared<AdEnabledDataModel>(); }

void AdsEnabledDataModel::Validate() {
    // Must come before the next line, which dereferences the record.
    if (!hasBoughtNoAdsBundle) hasBoughtNoAdsBundle = std::make_shared<AdEnabledDataModel>();
    hasBoughtNoAdsBundle->Validate();
}

const engine::JsonFieldTable<AdsEnabledDataModel>& AdsEnabledDataModel::JsonFields() {
    using M = AdsEnabledDataModel;
    static const auto table = engine::MakeJsonFields<M>(ProgressionDataModel::JsonFields(),
                                                        engine::JsonField("hasBoughtNoAdsBundle", &M::hasBoughtNoAdsBundle));
    return table;
}

}  // namespace lexiburst
