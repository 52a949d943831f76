#include "sdk/liveops/modules/chests/open_chest_module.h"

#include <utility>

#include "engine/json/json.h"
#include "sdk/core/http/http_connection_extensions.h"
#include "sdk/core/http/http_status_code.h"
#include "sdk/liveops/core/live_ops_logging.h"
#include "sdk/liveops/core/live_ops_responses.h"
#include "sdk/liveops/core/service_locator.h"

namespace bfn::liveops {

const engine::JsonFieldTable<ChestRequestModel>& ChestRequestModel::JsonFields() {
    static const auto table = engine::MakeJsonFields<ChestRequestModel>(engine::JsonField("chest_jwt", &ChestRequestModel::ChestJwt),
                                                                        engine::JsonField("earned_at", &ChestRequestModel::EarnedAt));
    return table;
}

const engine::JsonFieldTable<OpenChestRequest>& OpenChestRequest::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<OpenChestRequest>(LiveOpsRequest::JsonFields(), engine::JsonField("chests", &OpenChestRequest::Chests));
    return table;
}

void OpenChestRequestBuilder::Build(OpenChestRequest& request) {
    request.Chests.assign(stack.rbegin(), stack.rend());
    stack.clear();
}

std::shared_ptr<OpenChestRequest> OpenChestRequestCreator::Create() {
    auto request = std::make_shared<OpenChestRequest>();
    liveOpsRequestBuilder->Build(*request);
    chestRequestBuilder->Build(*request);
    return request;
}

void OpenChestResponseDistributor::Distribute(const EventsCurrentResponse& response) {
    Distribute(std::make_shared<EventsCurrentResponse>(response));
}

void OpenChestResponseDistributor::Distribute(std::shared_ptr<EventsCurrentResponse> response) {
    if (mediator) mediator->Notify(this, std::move(response));
}

OpenChestsRequestHandler::OpenChestsRequestHandler(bool completed, RequestOrder order, std::shared_ptr<IHttpConnection> connection,
                                                   std::shared_ptr<OpenChestResponseDistributor> distributor,
                                                   std::shared_ptr<ILiveOpsRequestCreator<OpenChestRequest>> creator,
                                                   ILoggerFactory& loggerFactory)
    : BaseRequestHandler(completed, order, std::move(connection)),
      responseDistributor(std::move(distributor)),
      requestCreator(std::move(creator)),
      logger(LiveOpsLoggerFactoryExtensions::GetLiveOpsLogger(loggerFactory)) {}

engine::Task<> OpenChestsRequestHandler::HandleAsync() {
    const auto request = requestCreator->Create();
    const auto connection = httpConnection;
    const auto distributor = responseDistributor;
    const auto log = logger;
    const auto response = co_await HttpConnectionExtensions::Post<OpenChestRequest, EventsCurrentResponse, ErrorResponse>(
        *connection, RequestPaths::OpenChests, *request);
    if (!HttpStatusCodeExtensions::IsSuccess(response.StatusCode()))
        if (const ILogHandler* error = log->Error())
            error->Log("OpenChestsRequestHandler failed with http status code " +
                       HttpStatusCodeExtensions::ToStatusName(response.StatusCode()) + ".");
    distributor->Distribute(HttpStatusCodeExtensions::IsSuccess(response.StatusCode()) ? response.Data() : nullptr);
}

engine::Task<std::shared_ptr<EventsCurrentResponse>> OpenChestsEventsDataLoader::LoadDataAsync() {
    for (const auto& chest : chestRequestModels) chestsRequestsAggregator->AddChestRequest(chest);
    const auto loader = eventsLoaderResolver->GetEventsLoader(LoaderToken);
    co_return co_await loader->LoadDataAsync();
}

OpenChestModule::OpenChestModule(std::shared_ptr<ILoggerFactory> factory, std::shared_ptr<IHttpConnection> httpConnection,
                                 std::shared_ptr<IRequestBuilder<LiveOpsRequest>> liveOpsRequestBuilder)
    : loggerFactory(std::move(factory)) {
    chestRequestBuilder = std::make_shared<OpenChestRequestBuilder>();
    const auto creator = std::make_shared<OpenChestRequestCreator>(std::move(liveOpsRequestBuilder), chestRequestBuilder);
    responseDistributor = std::make_shared<OpenChestResponseDistributor>();
    requestHandler = std::make_shared<OpenChestsRequestHandler>(true, RequestOrder::Waiting, std::move(httpConnection),
                                                                responseDistributor, creator, *loggerFactory);
    mediator = std::make_shared<EventsCurrentReceivedMediator>(*responseDistributor);
    const auto loader = std::make_shared<EventsXLoader>(requestHandler, mediator);
    const auto resolver = std::make_shared<EventsLoaderResolver>();
    resolver->AddEventsLoader(OpenChestsEventsDataLoader::LoaderToken, loader);
    eventsLoaderResolver = resolver;
}

engine::Task<std::shared_ptr<EventsCurrentResponse>> OpenChestModule::OpenChest(std::vector<ChestRequestModel> chestRequestModels,
                                                                               bool repeatUntilSuccess) {
    std::shared_ptr<IDataLoader<EventsCurrentResponse>> loader =
        std::make_shared<OpenChestsEventsDataLoader>(std::move(chestRequestModels), chestRequestBuilder, eventsLoaderResolver);
    if (repeatUntilSuccess) loader = std::make_shared<RepeatUntilNotNullDataLoader<EventsCurrentResponse>>(loader, *loggerFactory);
    co_return co_await loader->LoadDataAsync();
}

void OpenChestModuleInstaller::Install(IServiceLocator& serviceLocator) {
    auto module = std::make_shared<OpenChestModule>(serviceLocator.GetService<ILoggerFactory>(),
                                                    serviceLocator.GetService<IHttpConnection>(),
                                                    serviceLocator.GetService<IRequestBuilder<LiveOpsRequest>>());
    serviceLocator.RegisterService<IOpenChestModule>(std::move(module));
}

}  // namespace bfn::liveops
