/*
 * Answers a load of events through a chain of loaders, backed by a cache for when the server is
 * away. While the init request is busy, the token link answers from the cache; otherwise the call
 * runs down to EventsXLoader, whose handler posts to the server, updates the cache and tells the
 * mediator, where the loader picks the answer up. The link between them watches that trip and
 * starts a background retry loop if the server was not reached. Init answers reach the cache
 * through Distribute. The links must be joined with SetNext before a load.
 */
#include "sdk/liveops/modules/events/events_loaders.h"

#include <stdexcept>
#include <utility>

#include "engine/core/time.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/core/http/http_connection_extensions.h"
#include "sdk/core/http/http_status_code.h"
#include "sdk/liveops/core/live_ops_logging.h"
#include "sdk/liveops/core/live_ops_responses.h"

namespace bfn::liveops {

namespace {

void Info(const std::shared_ptr<ILogger<>>& logger, const char* message) {
    if (const ILogHandler* info = logger->Info()) info->Log(message);
}

// Scaled frame time, summed frame by frame: a paused or slowed game waits
// longer, as the frame loop's own timers do.
engine::Task<> WaitScaledMilliseconds(int milliseconds) {
    // With 1000 ms and frames of 0.25 s, four yields bring waited to 1.0 and the loop ends. Zero
    // or less returns without a yield.
    double waited = 0.0;
    while (waited * 1000.0 < milliseconds) {
        co_await engine::Yield();
        waited += engine::Time::deltaTime;
    }
}

}  // namespace

// Hands its own raw address to the receiver, so the mediator must stay where it was built for as
// long as the receiver may announce.
EventsCurrentReceivedMediator::EventsCurrentReceivedMediator(IEventsCurrentReceiver& receiver) : receiver(&receiver) {
    receiver.SetEventsCurrentReceivedMediator(this);
}

// Senders are told apart by address alone. A null value from the right sender is stored too and
// replaces the earlier answer.
void EventsCurrentReceivedMediator::Notify(const IEventsCurrentReceiver* sender, std::shared_ptr<liveops::EventsCurrentResponse> value) {
    if (sender != receiver) return;
    eventsCurrentResponse = std::move(value);
}

EventsCurrentRequestHandler::EventsCurrentRequestHandler(bool completed, RequestOrder order, std::shared_ptr<IHttpConnection> connection,
                                                         std::shared_ptr<IDataCache<liveops::EventsCurrentResponse>> cache,
                                                         std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> creator)
    : BaseRequestHandler(completed, order, std::move(connection)), dataCache(std::move(cache)), liveOpsRequestCreator(std::move(creator)) {}

engine::Task<> EventsCurrentRequestHandler::HandleAsync() {
    const auto request = liveOpsRequestCreator->Create();
    // Post is given the bare objects, so these locals keep both alive until the answer is in.
    const auto connection = httpConnection;
    const auto response = co_await HttpConnectionExtensions::Post<LiveOpsRequest, liveops::EventsCurrentResponse, ErrorResponse>(
        *connection, RequestPaths::EventsCurrent, *request);
    // A success whose body could not be read says nothing about the events:
    // the cache keeps what it knew rather than being wiped.
    if (HttpStatusCodeExtensions::IsSuccess(response.StatusCode()) && response.Data()) {
        dataCache->CacheData(response.Data());
        Notify(response.Data());
    } else {
        // Announced even when the cache has nothing, so the mediator does not go on holding the
        // answer of an earlier request.
        Notify(dataCache->LoadData());
    }
}

void EventsCurrentRequestHandler::Notify(std::shared_ptr<liveops::EventsCurrentResponse> value) {
    if (mediator) mediator->Notify(this, std::move(value));
}

std::shared_ptr<IEventsXLoader> BaseEventsXLoader::SetNext(std::shared_ptr<IEventsXLoader> loader) {
    next = loader;
    return loader;
}

engine::Task<std::shared_ptr<EventsCurrentResponse>> BaseEventsXLoader::LoadDataAsync() {
    if (!next) co_return nullptr;
    // The local copy keeps the next link alive during the wait, even if SetNext replaces it
    // meanwhile.
    const auto link = next;
    co_return co_await link->LoadDataAsync();
}

EventsXLoaderRequestTokenProgress::EventsXLoaderRequestTokenProgress(std::shared_ptr<RequestToken> token,
                                                                     std::shared_ptr<IDataCache<EventsCurrentResponse>> cache,
                                                                     std::shared_ptr<IServerAccessMonitor> monitor,
                                                                     ILoggerFactory& loggerFactory)
    : initRequestToken(std::move(token)),
      dataCache(std::move(cache)),
      serverAccessMonitor(std::move(monitor)),
      logger(LiveOpsLoggerFactoryExtensions::GetEventsLogger(loggerFactory)) {}

// A free token passes the load on. A busy one ends it here, so no events request is sent: the
// cache answers at once if the server was not reached and something is cached, and in the other
// cases only after the token's task is done.
engine::Task<std::shared_ptr<EventsCurrentResponse>> EventsXLoaderRequestTokenProgress::LoadDataAsync() {
    if (initRequestToken->Free()) co_return co_await BaseEventsXLoader::LoadDataAsync();
    const auto token = initRequestToken;
    const auto cache = dataCache;
    const auto monitor = serverAccessMonitor;
    const auto log = logger;
    Info(log, " Token is busy.");
    const bool serverAccessed = co_await monitor->CheckPreviousServerAccessAsync();
    std::shared_ptr<EventsCurrentResponse> cached = cache->LoadData();
    if (!serverAccessed) {
        Info(log, "Server is not accessed.");
        if (cached) {
            Info(log, "Return cached data.");
            co_return cached;
        }
    }
    Info(log, "Waiting for init request token.");
    co_await token->Task();
    Info(log, "Return cached data.");
    // Read afresh instead of returning `cached`: the init answer may have rewritten the cache
    // during the wait. This can still be null.
    co_return cache->LoadData();
}

EventsXCacheUpdatingLoader::EventsXCacheUpdatingLoader(std::shared_ptr<IServerAccessMonitor> monitor,
                                                       std::shared_ptr<IRequestHandler> handler, ILoggerFactory& loggerFactory)
    : serverAccessMonitor(std::move(monitor)),
      eventsCurrentRequestHandler(std::move(handler)),
      logger(LiveOpsLoggerFactoryExtensions::GetEventsLogger(loggerFactory)) {}

engine::Task<std::shared_ptr<EventsCurrentResponse>> EventsXCacheUpdatingLoader::LoadDataAsync() {
    // Keeps the loader alive across the waits below. It needs a loader owned by a shared_ptr;
    // otherwise shared_from_this throws.
    const auto self = shared_from_this();
    // Asked before anything is sent: the outcome of whichever request
    // completes next on the connection.
    engine::Task<bool> serverAccess = serverAccessMonitor->CheckServerAccessAsync();
    // The qualified name calls the base version, which goes to the next link; a plain virtual call
    // would come back into this method.
    std::shared_ptr<EventsCurrentResponse> result = co_await self->BaseEventsXLoader::LoadDataAsync();
    if (!co_await serverAccess) {
        Info(self->logger, "Server is not accessed.");
        // Forget leaves the loop running on its own, so the caller gets this load's result without
        // waiting for a retry.
        self->StartEventsXCacheUpdatingAsync().Forget();
    }
    co_return result;
}

engine::Task<> EventsXCacheUpdatingLoader::StartEventsXCacheUpdatingAsync() {
    const auto self = shared_from_this();
    // Tested and set with no wait in between, so a second failed load finds the flag up and leaves
    // the running loop alone.
    if (eventsXCacheUpdating) {
        Info(logger, "EventsXCacheUpdating is already started.");
        co_return;
    }
    Info(logger, "Start eventsXCacheUpdating.");
    eventsXCacheUpdating = true;
    while (true) {
        // The wait comes first, so the first retry follows the failed load by UpdateDelay rather
        // than at once.
        co_await WaitScaledMilliseconds(UpdateDelay);
        engine::Task<bool> serverAccess = self->serverAccessMonitor->CheckServerAccessAsync();
        const auto handler = self->eventsCurrentRequestHandler;
        // The handler's outcome is not looked at here: it goes to the cache and the mediator, and
        // only the monitor decides whether to stop.
        co_await handler->InvokeAsync();
        if (co_await serverAccess) break;
    }
    Info(self->logger, "Stop eventsXCacheUpdating.");
    self->eventsXCacheUpdating = false;
}

EventsXLoader::EventsXLoader(std::shared_ptr<IRequestHandler> handler, std::shared_ptr<EventsCurrentReceivedMediator> eventsMediator)
    : requestHandler(std::move(handler)), mediator(std::move(eventsMediator)) {}

engine::Task<std::shared_ptr<EventsCurrentResponse>> EventsXLoader::LoadDataAsync() {
    const auto handler = requestHandler;
    const auto eventsMediator = mediator;
    // Must finish before the mediator is read, because the handler announces its outcome while it
    // runs.
    co_await handler->InvokeAsync();
    co_return eventsMediator->EventsCurrentResponse();
}

// One list is enough to build a record: with EventModels present and OnboardingEvents absent, the
// record carries the first and leaves the second absent.
void InitResponseEventsDistributor::Distribute(const InitResponseWithRequest& response) {
    const InitResponse& init = response.InitResponse();
    if (!init.EventModels && !init.OnboardingEvents) {
        dataCache->CacheData(nullptr);
        return;
    }
    auto events = std::make_shared<EventsCurrentResponse>();
    events->Events = init.EventModels;
    events->OnboardingEvents = init.OnboardingEvents;
    dataCache->CacheData(std::move(events));
}

void EventsLoaderResolver::AddEventsLoader(const std::string& token, std::shared_ptr<IDataLoader<EventsCurrentResponse>> loader) {
    loaders[token] = std::move(loader);
}

std::shared_ptr<IDataLoader<EventsCurrentResponse>> EventsLoaderResolver::GetEventsLoader(const std::string& token) const {
    // find rather than operator[], which would add an empty entry for an unknown token and is not
    // allowed on a const map.
    const auto found = loaders.find(token);
    if (found == loaders.end()) throw std::out_of_range("no events loader under the token \"" + token + "\"");
    return found->second;
}

}  // namespace bfn::liveops
