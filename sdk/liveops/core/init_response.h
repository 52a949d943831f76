#pragma once

#include "sdk/liveops/creatives/creative_model.h"

#include <memory>
#include <utility>

#include "engine/json/json.h"
#include "sdk/liveops/core/live_ops_request.h"
#include "sdk/liveops/core/live_ops_responses.h"
#include "sdk/liveops/modules/events/events_records.h"

namespace bfn::liveops {

// The init answer: the user's whole live-ops state at once. The members
// still raw JSON stay so until the modules that read them define their
// records; any may be absent or null.
struct InitResponse : LiveOpsResponse {
    std::optional<std::vector<EventModel>> EventModels;
    std::optional<std::vector<OnboardingEventModel>> OnboardingEvents;
    CreativeModelsConverter::List CreativeModels;
    LastingCreativeModelsConverter::List LastingCreativeModels;

    static const engine::JsonFieldTable<InitResponse>& JsonFields();
};

// An init answer with the request it answers, so a distributor knows what
// was delivered.
class InitResponseWithRequest {
public:
    InitResponseWithRequest(std::shared_ptr<const liveops::InitResponse> initResponse,
                            std::shared_ptr<const liveops::LiveOpsRequest> liveOpsRequest)
        : _initResponse(std::move(initResponse)), _liveOpsRequest(std::move(liveOpsRequest)) {}

    const liveops::InitResponse& InitResponse() const { return *_initResponse; }
    const liveops::LiveOpsRequest& LiveOpsRequest() const { return *_liveOpsRequest; }

private:
    std::shared_ptr<const liveops::InitResponse> _initResponse;
    std::shared_ptr<const liveops::LiveOpsRequest> _liveOpsRequest;
};

}  // namespace bfn::liveops
