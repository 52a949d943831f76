#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/request_handler.h"
#include "sdk/liveops/core/triggers.h"

namespace bfn::liveops {

class LiveOpsUser;

// Where the app and the modules report triggers. Each is queued (and kept
// on disk) until a server answer confirms it; its request completes then.
class ITriggersFacade {
public:
    virtual ~ITriggersFacade() = default;
    // `arguments` is an object of the trigger's arguments, or null for none.
    virtual std::shared_ptr<TriggerRequest> SendTrigger(const std::string& trigger, engine::Json arguments) = 0;
    virtual std::shared_ptr<TriggerRequest> SendTrigger(const ILiveOpsTrigger& trigger) = 0;
    // One send for all of them; the requests in the triggers' order.
    virtual std::vector<std::shared_ptr<TriggerRequest>> SendTriggers(
        const std::vector<std::shared_ptr<ILiveOpsTrigger>>& triggers) = 0;
};

class TriggersFacade final : public ITriggersFacade {
public:
    TriggersFacade(std::shared_ptr<BaseRequestHandler> sendTriggersRequestHandler, std::shared_ptr<LiveOpsUser> liveOpsUser,
                   ILoggerFactory& loggerFactory);

    std::shared_ptr<TriggerRequest> SendTrigger(const std::string& trigger, engine::Json arguments) override;
    std::shared_ptr<TriggerRequest> SendTrigger(const ILiveOpsTrigger& trigger) override;
    std::vector<std::shared_ptr<TriggerRequest>> SendTriggers(
        const std::vector<std::shared_ptr<ILiveOpsTrigger>>& triggers) override;

private:
    std::shared_ptr<TriggerRequest> QueueTrigger(const std::string& trigger, engine::Json arguments);

    std::shared_ptr<BaseRequestHandler> sendTriggersRequestHandler;
    std::shared_ptr<LiveOpsUser> liveOpsUser;
    std::shared_ptr<ILogger<>> logger;
};

}  // namespace bfn::liveops
