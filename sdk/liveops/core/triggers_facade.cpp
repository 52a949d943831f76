/*
 * Turns reported triggers into entries of the user's queue and starts the handler that sends them.
 * Queuing comes before Invoke, because the handler takes its batch from the queue as it stands
 * when it runs. The request handed back is the one the user made for the entry.
 */
#include "sdk/liveops/core/triggers_facade.h"

#include <utility>

#include "sdk/liveops/core/live_ops_logging.h"
#include "sdk/liveops/core/live_ops_user.h"

namespace bfn::liveops {

TriggersFacade::TriggersFacade(std::shared_ptr<BaseRequestHandler> handler, std::shared_ptr<LiveOpsUser> user,
                               ILoggerFactory& loggerFactory)
    : sendTriggersRequestHandler(std::move(handler)),
      liveOpsUser(std::move(user)),
      logger(LiveOpsLoggerFactoryExtensions::GetLiveOpsLogger(loggerFactory)) {}

std::shared_ptr<TriggerRequest> TriggersFacade::QueueTrigger(const std::string& trigger, engine::Json arguments) {
    // A trigger without arguments is logged and queued with an empty object, so null does not
    // reach the queue from here.
    if (arguments.is_null()) arguments = engine::Json::object();
    if (const ILogHandler* info = logger->Info())
        info->Log("Trigger \"" + trigger + "\" -> " + engine::DumpJson(arguments));
    return liveOpsUser->AddTrigger(trigger, std::move(arguments));
}

std::shared_ptr<TriggerRequest> TriggersFacade::SendTrigger(const std::string& trigger, engine::Json arguments) {
    auto request = QueueTrigger(trigger, std::move(arguments));
    sendTriggersRequestHandler->Invoke();
    return request;
}

std::shared_ptr<TriggerRequest> TriggersFacade::SendTrigger(const ILiveOpsTrigger& trigger) {
    return SendTrigger(trigger.Name(), trigger.Arguments());
}

// Queues the whole list before the single Invoke, so the handler does not start on half of it.
// requests[i] belongs to triggers[i], and the entries must not be null. An empty list still
// invokes the handler.
std::vector<std::shared_ptr<TriggerRequest>> TriggersFacade::SendTriggers(
    const std::vector<std::shared_ptr<ILiveOpsTrigger>>& triggers) {
    std::vector<std::shared_ptr<TriggerRequest>> requests;
    requests.reserve(triggers.size());
    for (const auto& trigger : triggers) requests.push_back(QueueTrigger(trigger->Name(), trigger->Arguments()));
    sendTriggersRequestHandler->Invoke();
    return requests;
}

}  // namespace bfn::liveops
