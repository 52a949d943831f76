#pragma once

#include "sdk/liveops/creatives/creative_model.h"
#include "sdk/liveops/creatives/lasting_creative_model.h"

#include <memory>

#include "engine/json/json.h"
#include "sdk/liveops/modules/shop/shop.h"

namespace bfn::liveops {

// The catalogue answer, and the base of the init answer.
struct LiveOpsResponse {
    std::shared_ptr<liveops::Shop> Shop;

    static const engine::JsonFieldTable<LiveOpsResponse>& JsonFields();
};

// The campaigns that apply now; either list may be absent or null.
struct LiveOpsCampaignsResponse {
    CreativeModelsConverter::List CreativeModels;
    LastingCreativeModelsConverter::List LastingCreativeModels;

    static const engine::JsonFieldTable<LiveOpsCampaignsResponse>& JsonFields();
};

// The error body of every live-ops request: read, never looked into.
struct ErrorResponse {
    static const engine::JsonFieldTable<ErrorResponse>& JsonFields();
};

}  // namespace bfn::liveops
