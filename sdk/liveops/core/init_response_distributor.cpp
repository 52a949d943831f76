/*
 * Gives the user the shop from the answer, then the attributes of the request that was answered.
 */
#include "sdk/liveops/core/init_response_distributor.h"

#include "sdk/liveops/core/live_ops_user.h"

namespace bfn::liveops {

void InitResponseDistributor::Distribute(const InitResponseWithRequest& response) {
    liveOpsUser->SetShop(response.InitResponse().Shop);
    liveOpsUser->ClearSentAttributes(response.LiveOpsRequest().Attributes);
}

}  // namespace bfn::liveops
