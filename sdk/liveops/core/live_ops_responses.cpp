/*
 * Maps the live-ops server's answers from JSON through one field table per response type, each
 * built on first use.
 */
#include "sdk/liveops/core/live_ops_responses.h"

namespace bfn::liveops {

const engine::JsonFieldTable<LiveOpsResponse>& LiveOpsResponse::JsonFields() {
    static const auto table = engine::MakeJsonFields<LiveOpsResponse>(engine::JsonField("catalog", &LiveOpsResponse::Shop));
    return table;
}

const engine::JsonFieldTable<LiveOpsCampaignsResponse>& LiveOpsCampaignsResponse::JsonFields() {
    // Both lists name a converter of their own, which takes the place of the default reading of
    // the member's type.
    static const auto table = engine::MakeJsonFields<LiveOpsCampaignsResponse>(
        engine::JsonField<CreativeModelsConverter>("creatives", &LiveOpsCampaignsResponse::CreativeModels),
        engine::JsonField<LastingCreativeModelsConverter>("lasting_creatives", &LiveOpsCampaignsResponse::LastingCreativeModels));
    return table;
}

const engine::JsonFieldTable<ErrorResponse>& ErrorResponse::JsonFields() {
    // An empty table: no member of an error body is picked up.
    static const auto table = engine::MakeJsonFields<ErrorResponse>();
    return table;
}

}  // namespace bfn::liveops
