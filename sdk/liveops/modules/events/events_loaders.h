#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/data_loader.h"
#include "sdk/liveops/core/file_data_cache.h"
#include "sdk/liveops/core/init_response.h"
#include "sdk/liveops/core/request_builder.h"
#include "sdk/liveops/core/request_handler.h"
#include "sdk/liveops/core/response_distributor.h"
#include "sdk/liveops/core/server_access_monitor.h"
#include "sdk/liveops/modules/events/events_records.h"

namespace bfn::liveops {

class EventsCurrentReceivedMediator;

// Whatever announces events answers to a mediator: the events request
// handler, the open-chests distributor.
class IEventsCurrentReceiver {
public:
    virtual ~IEventsCurrentReceiver() = default;
    virtual void SetEventsCurrentReceivedMediator(EventsCurrentReceivedMediator* mediator) = 0;
};

// Keeps the last answer its one receiver announced; news from anyone else
// is ignored. The receiver must not outlive it (their module owns both).
class EventsCurrentReceivedMediator {
public:
    explicit EventsCurrentReceivedMediator(IEventsCurrentReceiver& receiver);

    void Notify(const IEventsCurrentReceiver* sender, std::shared_ptr<liveops::EventsCurrentResponse> value);
    const std::shared_ptr<liveops::EventsCurrentResponse>& EventsCurrentResponse() const { return eventsCurrentResponse; }

private:
    const IEventsCurrentReceiver* receiver;
    std::shared_ptr<liveops::EventsCurrentResponse> eventsCurrentResponse;
};

// Asks the server for the user's events: a success rewrites the cache file,
// anything else answers from it.
class EventsCurrentRequestHandler final : public BaseRequestHandler, public IEventsCurrentReceiver {
public:
    EventsCurrentRequestHandler(bool completed, RequestOrder requestOrder, std::shared_ptr<IHttpConnection> httpConnection,
                                std::shared_ptr<IDataCache<liveops::EventsCurrentResponse>> dataCache,
                                std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator);

    void SetEventsCurrentReceivedMediator(EventsCurrentReceivedMediator* mediator) override { this->mediator = mediator; }

protected:
    engine::Task<> HandleAsync() override;

private:
    void Notify(std::shared_ptr<liveops::EventsCurrentResponse> value);

    std::shared_ptr<IDataCache<liveops::EventsCurrentResponse>> dataCache;
    std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator;
    EventsCurrentReceivedMediator* mediator = nullptr;
};

// One link of the chain that answers a load of events.
class IEventsXLoader : public IDataLoader<EventsCurrentResponse> {
public:
    // Returns `loader`, so links chain in one expression.
    virtual std::shared_ptr<IEventsXLoader> SetNext(std::shared_ptr<IEventsXLoader> loader) = 0;
};

// Passes the next link's answer on; none without a next link.
class BaseEventsXLoader : public IEventsXLoader {
public:
    std::shared_ptr<IEventsXLoader> SetNext(std::shared_ptr<IEventsXLoader> loader) override;
    engine::Task<std::shared_ptr<EventsCurrentResponse>> LoadDataAsync() override;

protected:
    std::shared_ptr<IEventsXLoader> next;
};

// While the init request runs: the cache at once when the server could not
// be reached, else what the init answer leaves in the cache.
class EventsXLoaderRequestTokenProgress final : public BaseEventsXLoader {
public:
    EventsXLoaderRequestTokenProgress(std::shared_ptr<RequestToken> initRequestToken,
                                      std::shared_ptr<IDataCache<EventsCurrentResponse>> dataCache,
                                      std::shared_ptr<IServerAccessMonitor> serverAccessMonitor, ILoggerFactory& loggerFactory);

    engine::Task<std::shared_ptr<EventsCurrentResponse>> LoadDataAsync() override;

private:
    std::shared_ptr<RequestToken> initRequestToken;
    std::shared_ptr<IDataCache<EventsCurrentResponse>> dataCache;
    std::shared_ptr<IServerAccessMonitor> serverAccessMonitor;
    std::shared_ptr<ILogger<>> logger;
};

// Watches whether the load reached the server; when it did not, a loop asks
// again once a second (of scaled frame time) until a request gets through,
// so the cache is fresh for the next load. One loop at a time.
class EventsXCacheUpdatingLoader final : public BaseEventsXLoader,
                                         public std::enable_shared_from_this<EventsXCacheUpdatingLoader> {
public:
    static constexpr int UpdateDelay = 1000;

    EventsXCacheUpdatingLoader(std::shared_ptr<IServerAccessMonitor> serverAccessMonitor,
                               std::shared_ptr<IRequestHandler> eventsCurrentRequestHandler, ILoggerFactory& loggerFactory);

    engine::Task<std::shared_ptr<EventsCurrentResponse>> LoadDataAsync() override;
    bool Updating() const { return eventsXCacheUpdating; }

private:
    engine::Task<> StartEventsXCacheUpdatingAsync();

    std::shared_ptr<IServerAccessMonitor> serverAccessMonitor;
    std::shared_ptr<IRequestHandler> eventsCurrentRequestHandler;
    std::shared_ptr<ILogger<>> logger;
    bool eventsXCacheUpdating = false;
};

// The last link: runs the request and answers what its mediator then holds.
class EventsXLoader final : public BaseEventsXLoader {
public:
    EventsXLoader(std::shared_ptr<IRequestHandler> requestHandler, std::shared_ptr<EventsCurrentReceivedMediator> mediator);

    engine::Task<std::shared_ptr<EventsCurrentResponse>> LoadDataAsync() override;

private:
    std::shared_ptr<IRequestHandler> requestHandler;
    std::shared_ptr<EventsCurrentReceivedMediator> mediator;
};

// The module's data loader: the front of the chain.
class EventsXDataLoader final : public IDataLoader<EventsCurrentResponse> {
public:
    explicit EventsXDataLoader(std::shared_ptr<IEventsXLoader> first) : first(std::move(first)) {}
    engine::Task<std::shared_ptr<EventsCurrentResponse>> LoadDataAsync() override { return first->LoadDataAsync(); }

private:
    std::shared_ptr<IEventsXLoader> first;
};

// The events of an init answer go to the cache; an answer with neither list
// leaves "null" there, the known state of no events.
class InitResponseEventsDistributor final : public IResponseDistributor<InitResponseWithRequest> {
public:
    explicit InitResponseEventsDistributor(std::shared_ptr<IDataCache<EventsCurrentResponse>> dataCache)
        : dataCache(std::move(dataCache)) {}
    void Distribute(const InitResponseWithRequest& response) override;

private:
    std::shared_ptr<IDataCache<EventsCurrentResponse>> dataCache;
};

class IEventsLoaderResolver {
public:
    virtual ~IEventsLoaderResolver() = default;
    // Replaces a loader stored earlier under the token.
    virtual void AddEventsLoader(const std::string& token, std::shared_ptr<IDataLoader<EventsCurrentResponse>> loader) = 0;
    // Throws std::out_of_range for a token never added.
    virtual std::shared_ptr<IDataLoader<EventsCurrentResponse>> GetEventsLoader(const std::string& token) const = 0;
};

class EventsLoaderResolver final : public IEventsLoaderResolver {
public:
    void AddEventsLoader(const std::string& token, std::shared_ptr<IDataLoader<EventsCurrentResponse>> loader) override;
    std::shared_ptr<IDataLoader<EventsCurrentResponse>> GetEventsLoader(const std::string& token) const override;

private:
    std::map<std::string, std::shared_ptr<IDataLoader<EventsCurrentResponse>>> loaders;
};

}  // namespace bfn::liveops
