#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "engine/tasks/task.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/data_loader.h"
#include "sdk/liveops/core/installer.h"
#include "sdk/liveops/core/live_ops_request.h"
#include "sdk/liveops/core/request_builder.h"
#include "sdk/liveops/core/request_handler.h"
#include "sdk/liveops/core/response_distributor.h"
#include "sdk/liveops/core/triggers.h"
#include "sdk/liveops/modules/events/events_loaders.h"

namespace bfn::liveops {

// One earned chest: the signed token the server issued for it, passed back
// unchanged, and when the host says it was earned.
struct ChestRequestModel {
    std::string ChestJwt;
    std::uint64_t EarnedAt = 0;

    static const engine::JsonFieldTable<ChestRequestModel>& JsonFields();
};

struct OpenChestRequest : LiveOpsRequest {
    std::vector<ChestRequestModel> Chests;

    static const engine::JsonFieldTable<OpenChestRequest>& JsonFields();
};

class IChestsRequestsAggregator {
public:
    virtual ~IChestsRequestsAggregator() = default;
    virtual void AddChestRequest(ChestRequestModel chestRequest) = 0;
};

// Gathers the chests of the next request and hands them over newest first,
// leaving none behind.
class OpenChestRequestBuilder final : public IRequestBuilder<OpenChestRequest>, public IChestsRequestsAggregator {
public:
    void AddChestRequest(ChestRequestModel chestRequest) override { stack.push_back(std::move(chestRequest)); }
    void Build(OpenChestRequest& request) override;
    // Bottom of the stack first.
    const std::vector<ChestRequestModel>& ChestRequestModels() const { return stack; }

private:
    std::vector<ChestRequestModel> stack;
};

class OpenChestRequestCreator final : public ILiveOpsRequestCreator<OpenChestRequest> {
public:
    OpenChestRequestCreator(std::shared_ptr<IRequestBuilder<LiveOpsRequest>> liveOpsRequestBuilder,
                            std::shared_ptr<IRequestBuilder<OpenChestRequest>> chestRequestBuilder)
        : liveOpsRequestBuilder(std::move(liveOpsRequestBuilder)), chestRequestBuilder(std::move(chestRequestBuilder)) {}

    std::shared_ptr<OpenChestRequest> Create() override;

private:
    std::shared_ptr<IRequestBuilder<LiveOpsRequest>> liveOpsRequestBuilder;
    std::shared_ptr<IRequestBuilder<OpenChestRequest>> chestRequestBuilder;
};

// Hands each open-chests answer, none after a failure, to its mediator.
class OpenChestResponseDistributor final : public IResponseDistributor<EventsCurrentResponse>, public IEventsCurrentReceiver {
public:
    void SetEventsCurrentReceivedMediator(EventsCurrentReceivedMediator* mediator) override { this->mediator = mediator; }
    void Distribute(const EventsCurrentResponse& response) override;
    void Distribute(std::shared_ptr<EventsCurrentResponse> response);

private:
    EventsCurrentReceivedMediator* mediator = nullptr;
};

// Sends the gathered chests to be opened; the answer goes to the
// distributor only, never to the events cache.
class OpenChestsRequestHandler final : public BaseRequestHandler {
public:
    OpenChestsRequestHandler(bool completed, RequestOrder requestOrder, std::shared_ptr<IHttpConnection> httpConnection,
                             std::shared_ptr<OpenChestResponseDistributor> responseDistributor,
                             std::shared_ptr<ILiveOpsRequestCreator<OpenChestRequest>> requestCreator, ILoggerFactory& loggerFactory);

protected:
    engine::Task<> HandleAsync() override;

private:
    std::shared_ptr<OpenChestResponseDistributor> responseDistributor;
    std::shared_ptr<ILiveOpsRequestCreator<OpenChestRequest>> requestCreator;
    std::shared_ptr<ILogger<>> logger;
};

// One call's chests, pushed anew at every attempt so each request carries
// the full set.
class OpenChestsEventsDataLoader final : public IDataLoader<EventsCurrentResponse> {
public:
    static constexpr const char* LoaderToken = "OpenChestsEventsDataLoader";

    OpenChestsEventsDataLoader(std::vector<ChestRequestModel> chestRequestModels,
                               std::shared_ptr<IChestsRequestsAggregator> chestsRequestsAggregator,
                               std::shared_ptr<IEventsLoaderResolver> eventsLoaderResolver)
        : chestRequestModels(std::move(chestRequestModels)),
          chestsRequestsAggregator(std::move(chestsRequestsAggregator)),
          eventsLoaderResolver(std::move(eventsLoaderResolver)) {}

    engine::Task<std::shared_ptr<EventsCurrentResponse>> LoadDataAsync() override;

private:
    std::vector<ChestRequestModel> chestRequestModels;
    std::shared_ptr<IChestsRequestsAggregator> chestsRequestsAggregator;
    std::shared_ptr<IEventsLoaderResolver> eventsLoaderResolver;
};

class IOpenChestModule {
public:
    virtual ~IOpenChestModule() = default;
    // The server's events after opening the chests; none when the request
    // failed and no repetition was asked for.
    virtual engine::Task<std::shared_ptr<EventsCurrentResponse>> OpenChest(std::vector<ChestRequestModel> chestRequestModels,
                                                                           bool repeatUntilSuccess) = 0;
};

// Chests earned in live events are opened by the server.
class OpenChestModule final : public IOpenChestModule {
public:
    OpenChestModule(std::shared_ptr<ILoggerFactory> loggerFactory, std::shared_ptr<IHttpConnection> httpConnection,
                    std::shared_ptr<IRequestBuilder<LiveOpsRequest>> liveOpsRequestBuilder);

    engine::Task<std::shared_ptr<EventsCurrentResponse>> OpenChest(std::vector<ChestRequestModel> chestRequestModels,
                                                                   bool repeatUntilSuccess) override;
    void SetEventsLoaderResolver(std::shared_ptr<IEventsLoaderResolver> resolver) { eventsLoaderResolver = std::move(resolver); }

private:
    std::shared_ptr<ILoggerFactory> loggerFactory;
    std::shared_ptr<OpenChestRequestBuilder> chestRequestBuilder;
    std::shared_ptr<OpenChestResponseDistributor> responseDistributor;
    std::shared_ptr<OpenChestsRequestHandler> requestHandler;
    std::shared_ptr<EventsCurrentReceivedMediator> mediator;
    std::shared_ptr<IEventsLoaderResolver> eventsLoaderResolver;
};

class OpenChestModuleInstaller final : public IInstaller {
public:
    void Install(IServiceLocator& serviceLocator) override;
};

// Tells the server how many gacha chests the user received.
class GachaChestReceivedTrigger final : public BaseTrigger {
public:
    explicit GachaChestReceivedTrigger(std::int64_t quantity) : BaseTrigger("gacha_chest_received", true) {
        arguments["quantity"] = quantity;
    }
};

}  // namespace bfn::liveops
