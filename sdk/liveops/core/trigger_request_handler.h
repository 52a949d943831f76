#pragma once

#include <cstddef>
#include <memory>

#include "sdk/liveops/core/live_ops_responses.h"
#include "sdk/liveops/core/request_builder.h"
#include "sdk/liveops/core/request_handler.h"
#include "sdk/liveops/core/response_distributor.h"

namespace bfn::liveops {

class LiveOpsUser;

// Sends the queued triggers to the campaigns path until the queue is empty,
// once a second while the server fails, and hands each answer to the
// campaigns distributor.
class TriggerRequestHandler final : public BaseRequestHandler {
public:
    static constexpr int RetryDelay = 1000;

    TriggerRequestHandler(bool completed, RequestOrder requestOrder, std::shared_ptr<LiveOpsUser> liveOpsUser,
                          std::shared_ptr<IHttpConnection> httpConnection,
                          std::shared_ptr<IResponseDistributor<LiveOpsCampaignsResponse>> responseDistributor,
                          std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator);

protected:
    engine::Task<> HandleAsync() override;

private:
    // Whether the server took the first `count` queued triggers.
    engine::Task<bool> SendTriggersAsync(std::size_t count);

    std::shared_ptr<IResponseDistributor<LiveOpsCampaignsResponse>> responseDistributor;
    std::shared_ptr<LiveOpsUser> liveOpsUser;
    std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator;
};

}  // namespace bfn::liveops
