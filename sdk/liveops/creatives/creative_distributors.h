#pragma once

#include <memory>

#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/init_response.h"
#include "sdk/liveops/core/live_ops_responses.h"
#include "sdk/liveops/core/response_distributor.h"
#include "sdk/liveops/core/triggers_facade.h"

namespace bfn::liveops {

// An init answer's creatives reach the campaigns list as if a campaigns
// request had answered.
class InitResponseCampaignsDistributor final : public IResponseDistributor<InitResponseWithRequest> {
public:
    explicit InitResponseCampaignsDistributor(std::shared_ptr<IResponseDistributor<LiveOpsCampaignsResponse>> campaignResponseDistributor)
        : campaignResponseDistributor(std::move(campaignResponseDistributor)) {}
    void Distribute(const InitResponseWithRequest& response) override;

private:
    std::shared_ptr<IResponseDistributor<LiveOpsCampaignsResponse>> campaignResponseDistributor;
};

// Tells the server which creatives arrived ("creative_received").
class CampaignCreativesReceivedTriggerDistributor final : public IResponseDistributor<LiveOpsCampaignsResponse> {
public:
    CampaignCreativesReceivedTriggerDistributor(std::shared_ptr<ITriggersFacade> triggersFacade, ILoggerFactory& loggerFactory);
    void Distribute(const LiveOpsCampaignsResponse& response) override;

    std::shared_ptr<ITriggersFacade> TriggersFacade() const { return triggersFacade.lock(); }
    void SetTriggersFacade(const std::shared_ptr<ITriggersFacade>& facade) { triggersFacade = facade; }

private:
    std::shared_ptr<ILogger<>> logger;
    // Held weakly: the facade's trigger handler distributes through the
    // campaigns list this distributor sits in, so a strong hold would make
    // a ring that outlives the client. Whoever built the facade keeps it.
    std::weak_ptr<ITriggersFacade> triggersFacade;
};

}  // namespace bfn::liveops
