#pragma once

#include <memory>

#include "engine/json/json_fwd.h"
#include "foundation/persistence/progression_data_model.h"

namespace lexiburst {

// Whether the player owns the no-ads bundle; once true it stays true.
class AdEnabledDataModel : public ProgressionDataModel {
public:
    bool hasBoughtNoAdsBundle = false;

    static const engine::JsonFieldTable<AdEnabledDataModel>& JsonFields();
};

// The ads-enabled save: {"hasBoughtNoAdsBundle": {"hasBoughtNoAdsBundle": bool, ...}}.
class AdsEnabledDataModel : public ProgressionDataModel {
public:
    std::shared_ptr<AdEnabledDataModel> hasBoughtNoAdsBundle;

    void Initialise() override;
    // A file without the inner record gets a fresh one.
    void Validate() override;

    static const engine::JsonFieldTable<AdsEnabledDataModel>& JsonFields();
};

}  // namespace lexiburst
