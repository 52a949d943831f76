/*
 * Repeats the init exchange until one answer has been distributed. Each attempt asks for a
 * request, answers it from the stored raw text or from the server, and hands the answer on
 * together with its request. Triggers are copied from the user's queue into the request and leave
 * the queue only after a success status, so a failed attempt sends them again.
 */
#include "sdk/liveops/core/init_request_handler.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/core/http/http_connection_extensions.h"
#include "sdk/core/http/http_status_code.h"
#include "sdk/liveops/core/live_ops_json.h"
#include "sdk/liveops/core/live_ops_logging.h"
#include "sdk/liveops/core/live_ops_user.h"

namespace bfn::liveops {

InitRequestHandler::InitRequestHandler(bool completed, RequestOrder order, std::shared_ptr<LiveOpsUser> user,
                                       std::shared_ptr<ILoggerFactory> loggerFactory,
                                       std::shared_ptr<IHttpConnection> connection,
                                       std::shared_ptr<IResponseDistributor<InitResponseWithRequest>> distributor,
                                       std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> creator)
    : BaseRequestHandler(completed, order, std::move(connection)),
      responseDistributor(std::move(distributor)),
      liveOpsRequestCreator(std::move(creator)),
      logger(LiveOpsLoggerFactoryExtensions::GetLiveOpsLogger(*loggerFactory)),
      liveOpsUser(std::move(user)) {}

// The text is looked at when an attempt starts, so setting it during a retry wait takes effect
// with the next attempt. An empty text leaves the server in use.
void InitRequestHandler::SetRawInitResponse(std::string raw) {
    if (const ILogHandler* info = logger->Info()) info->Log("RawInitResponse set: " + raw);
    rawInitResponse = std::move(raw);
}

engine::Task<> InitRequestHandler::HandleAsync() {
    int retryCount = 0;
    while (true) {
        try {
            // Inside the try, so a failure to create the request is retried like a failed send.
            const auto request = liveOpsRequestCreator->Create();
            std::optional<Response> answer;
            if (rawInitResponse && !rawInitResponse->empty())
                answer.emplace(ResponseFromRaw(*request));
            else
                answer.emplace(co_await SendInitRequestAsync(request));
            const Response& response = *answer;
            // A success whose body could not be read leaves the distributors
            // nothing to hand on: it counts as a failed attempt.
            if (HttpStatusCodeExtensions::IsSuccess(response.StatusCode()) && response.Data()) {
                responseDistributor->Distribute(InitResponseWithRequest(response.Data(), request));
                co_return;
            }
        } catch (...) {
            engine::Log::Exception(std::current_exception());
        }
        // Also after an exception: one that repeats must not spin the app.
        ++retryCount;
        // The wait grows by five seconds each time, 5000 ms, then 10000, then 15000, with no upper
        // limit. It stands after the handler because co_await is not allowed inside a catch block.
        co_await engine::Delay(retryCount * InitialRetryDelay);
    }
}

engine::Task<InitRequestHandler::Response> InitRequestHandler::SendInitRequestAsync(std::shared_ptr<LiveOpsRequest> request) {
    if (const ILogHandler* info = logger->Info()) info->Log("Initializing LiveOps with /api/v3/init request");
    const auto& queue = liveOpsUser->TriggerQueue();
    request->Triggers.emplace(queue.begin(), queue.end());
    // Counted before the await: triggers queued while the request is under way are not part of it
    // and must not be released with it.
    const std::size_t sent = request->Triggers->size();
    // These copies live in the coroutine's frame and keep the connection and the user alive across
    // the await.
    const auto connection = httpConnection;
    const auto user = liveOpsUser;
    Response response = co_await HttpConnectionExtensions::Post<LiveOpsRequest, InitResponse, ErrorResponse>(
        *connection, RequestPaths::Init, *request);
    // The status alone decides. A success with an unreadable body still releases the triggers,
    // although HandleAsync then makes another attempt.
    if (HttpStatusCodeExtensions::IsSuccess(response.StatusCode())) user->ReleaseTriggers(sent);
    co_return response;
}

// Needs rawInitResponse to be set, which HandleAsync checks. The queue is not touched here, so
// waiting triggers stay for a later request. An exception while reading the text ends in
// HandleAsync's catch, and the next attempt reads the stored text again.
InitRequestHandler::Response InitRequestHandler::ResponseFromRaw(LiveOpsRequest& request) {
    if (const ILogHandler* info = logger->Info()) info->Log("Initializing LiveOps with rawInitResponse");
    // Nothing went to a server, so nothing counts as delivered.
    request.Attributes.clear();
    auto data = std::make_shared<InitResponse>(JSON::Deserialize<InitResponse>(*rawInitResponse));
    return Response(200, std::move(data), nullptr, *rawInitResponse);
}

}  // namespace bfn::liveops
