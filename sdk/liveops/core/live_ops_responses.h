#pragma once

#include "sdk/liveops/creatives/creative_model.h"

#include "engine/json/json.h"

namespace bfn::liveops {

// The catalogue answer, and the base of the init answer. The catalogue
// stays raw JSON until the shop's records read it.
struct LiveOpsResponse {
    engine::Json Shop;

    static const engine::JsonFieldTable<LiveOpsResponse>& JsonFields();
};

// The campaigns that apply now; either list may be absent or null. The
// lasting creatives stay raw JSON until their records read them.
struct LiveOpsCampaignsResponse {
    CreativeModelsConverter::List CreativeModels;
    engine::Json LastingCreativeModels;

    static const engine::JsonFieldTable<LiveOpsCampaignsResponse>& JsonFields();
};

// The error body of every live-ops request: read, never looked into.
struct ErrorResponse {
    static const engine::JsonFieldTable<ErrorResponse>& JsonFields();
};

}  // namespace bfn::liveops
