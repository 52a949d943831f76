/*
 * Drains the user's trigger queue to the server in batches taken from its front. A batch leaves
 * the queue after a success status and not before, so a failed one stays and goes again with
 * whatever was queued during the delay. A readable answer goes to the campaigns distributor, which
 * may in turn queue further triggers for the next pass.
 */
#include "sdk/liveops/core/trigger_request_handler.h"

#include <iterator>
#include <utility>

#include "engine/tasks/task_scheduler.h"
#include "sdk/core/http/http_connection_extensions.h"
#include "sdk/core/http/http_status_code.h"
#include "sdk/liveops/core/live_ops_user.h"

namespace bfn::liveops {

TriggerRequestHandler::TriggerRequestHandler(bool completed, RequestOrder order, std::shared_ptr<LiveOpsUser> user,
                                             std::shared_ptr<IHttpConnection> connection,
                                             std::shared_ptr<IResponseDistributor<LiveOpsCampaignsResponse>> distributor,
                                             std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> creator)
    : BaseRequestHandler(completed, order, std::move(connection)),
      responseDistributor(std::move(distributor)),
      liveOpsUser(std::move(user)),
      liveOpsRequestCreator(std::move(creator)) {}

engine::Task<> TriggerRequestHandler::HandleAsync() {
    while (true) {
        // Read afresh each pass: triggers queued meanwhile go in the next one.
        const bool sent = co_await SendTriggersAsync(liveOpsUser->TriggerQueue().size());
        if (!sent) co_await engine::Delay(RetryDelay);
        // Checked after the send, so a run that starts with an empty queue still posts one
        // request, with an empty trigger list.
        if (liveOpsUser->TriggerQueue().empty()) co_return;
    }
}

engine::Task<bool> TriggerRequestHandler::SendTriggersAsync(std::size_t count) {
    const auto request = liveOpsRequestCreator->Create();
    const auto& queue = liveOpsUser->TriggerQueue();
    // The count must not exceed the queue's size, or the end iterator would lie past the queue.
    request->Triggers.emplace(queue.begin(), std::next(queue.begin(), static_cast<std::ptrdiff_t>(count)));
    // The code after the await works on these copies rather than on the members.
    const auto connection = httpConnection;
    const auto user = liveOpsUser;
    const auto distributor = responseDistributor;
    const auto response = co_await HttpConnectionExtensions::Post<LiveOpsRequest, LiveOpsCampaignsResponse, ErrorResponse>(
        *connection, RequestPaths::Campaigns, *request);
    if (!HttpStatusCodeExtensions::IsSuccess(response.StatusCode())) co_return false;
    user->ClearSentAttributes(request->Attributes);
    // Releases by the count that was sent, not by the present size: with 3 sent and 2 queued
    // during the await, the 2 remain for the next pass.
    user->ReleaseTriggers(count);
    // The server took the triggers even when its answer cannot be read;
    // there is just nothing to distribute then.
    if (response.Data()) distributor->Distribute(*response.Data());
    co_return true;
}

}  // namespace bfn::liveops
