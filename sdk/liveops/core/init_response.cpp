/*
 * Ties the init answer's JSON members to their fields, on top of those of LiveOpsResponse, with
 * the creative lists read through their own converters. The table is built on the first call and
 * then shared.
 */
#include "sdk/liveops/core/init_response.h"

namespace bfn::liveops {

const engine::JsonFieldTable<InitResponse>& InitResponse::JsonFields() {
    static const auto table = engine::MakeJsonFields<InitResponse>(
        LiveOpsResponse::JsonFields(), engine::JsonField("events", &InitResponse::EventModels),
        engine::JsonField("onboarding_events", &InitResponse::OnboardingEvents),
        engine::JsonField<CreativeModelsConverter>("creatives", &InitResponse::CreativeModels),
        engine::JsonField<LastingCreativeModelsConverter>("lasting_creatives", &InitResponse::LastingCreativeModels));
    return table;
}

}  // namespace bfn::liveops
