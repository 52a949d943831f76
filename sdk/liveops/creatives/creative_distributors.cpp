/*
 * Passes the creatives of an init answer on as a campaigns response, and reports the ids of
 * received creatives back to the server as a trigger. Both distributors do nothing when the lists
 * they look at are missing or empty.
 */
#include "sdk/liveops/creatives/creative_distributors.h"

#include <string>
#include <vector>

#include "sdk/liveops/core/live_ops_logging.h"
#include "sdk/liveops/creatives/creative_triggers.h"

namespace bfn::liveops {

namespace {

template <typename List>
bool HasItems(const List& list) { return list && !list->empty(); }

}  // namespace

void InitResponseCampaignsDistributor::Distribute(const InitResponseWithRequest& response) {
    const InitResponse& init = response.InitResponse();
    // One filled list is enough to go on; the other is then copied as it is, missing or empty.
    if (!HasItems(init.CreativeModels) && !HasItems(init.LastingCreativeModels)) return;
    LiveOpsCampaignsResponse campaigns;
    campaigns.CreativeModels = init.CreativeModels;
    campaigns.LastingCreativeModels = init.LastingCreativeModels;
    campaignResponseDistributor->Distribute(campaigns);
}

CampaignCreativesReceivedTriggerDistributor::CampaignCreativesReceivedTriggerDistributor(
    std::shared_ptr<ITriggersFacade> triggersFacade, ILoggerFactory& loggerFactory)
    : logger(LiveOpsLoggerFactoryExtensions::GetLiveOpsLogger(loggerFactory)), triggersFacade(triggersFacade) {}

void CampaignCreativesReceivedTriggerDistributor::Distribute(const LiveOpsCampaignsResponse& response) {
    if (!HasItems(response.CreativeModels)) return;
    std::vector<std::int32_t> ids;
    // A null model is reported as id 0 and still counts: models 7, null, 9 give the ids 7, 0, 9
    // and a logged count of 3.
    for (const auto& model : *response.CreativeModels) ids.push_back(model ? model->Id : 0);
    if (const ILogHandler* info = logger->Info()) info->Log("Creative models received(" + std::to_string(ids.size()) + ")");
    // The lock gives null once the facade is gone or when none was set; the arrival is then logged
    // but not reported.
    if (const auto facade = triggersFacade.lock()) facade->SendTrigger(CreativesReceivedTrigger(ids));
}

}  // namespace bfn::liveops
