#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/core/http/http_response.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/init_response.h"
#include "sdk/liveops/core/request_builder.h"
#include "sdk/liveops/core/request_handler.h"
#include "sdk/liveops/core/response_distributor.h"

namespace bfn::liveops {

class LiveOpsUser;

// Registers the install with the live-ops server and delivers every queued
// trigger, retrying with a growing wait until an answer is distributed. A
// raw init response, once set, stands in for the server for the rest of
// the run.
class InitRequestHandler final : public BaseRequestHandler {
public:
    static constexpr int InitialRetryDelay = 5000;

    InitRequestHandler(bool completed, RequestOrder requestOrder, std::shared_ptr<LiveOpsUser> liveOpsUser,
                       std::shared_ptr<ILoggerFactory> loggerFactory, std::shared_ptr<IHttpConnection> httpConnection,
                       std::shared_ptr<IResponseDistributor<InitResponseWithRequest>> responseDistributor,
                       std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator);

    void SetRawInitResponse(std::string rawInitResponse);

protected:
    engine::Task<> HandleAsync() override;

private:
    using Response = HttpResponse<InitResponse, ErrorResponse>;

    engine::Task<Response> SendInitRequestAsync(std::shared_ptr<LiveOpsRequest> request);
    Response ResponseFromRaw(LiveOpsRequest& request);

    std::shared_ptr<IResponseDistributor<InitResponseWithRequest>> responseDistributor;
    std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator;
    std::shared_ptr<ILogger<>> logger;
    std::shared_ptr<LiveOpsUser> liveOpsUser;
    std::optional<std::string> rawInitResponse;
};

}  // namespace bfn::liveops
