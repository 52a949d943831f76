#pragma once

#include <memory>

#include "sdk/liveops/core/init_response.h"
#include "sdk/liveops/core/response_distributor.h"

namespace bfn::liveops {

class LiveOpsUser;

// First of the init distributors: the shop catalogue goes to the user, and
// the attributes the request delivered unchanged are forgotten.
class InitResponseDistributor final : public IResponseDistributor<InitResponseWithRequest> {
public:
    explicit InitResponseDistributor(std::shared_ptr<LiveOpsUser> liveOpsUser) : liveOpsUser(std::move(liveOpsUser)) {}
    void Distribute(const InitResponseWithRequest& response) override;

private:
    std::shared_ptr<LiveOpsUser> liveOpsUser;
};

}  // namespace bfn::liveops
