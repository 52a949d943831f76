/*
 * Builds the events module by wiring one cache, one request handler, one mediator and the loader
 * chain together, then offers it to the host through the service locator. The parts work only
 * because they share these objects: init answers and event requests write the same cache the first
 * link reads, and the handler waits on the same init token that link tests.
 */
#include "sdk/liveops/modules/events/events_module.h"

#include <utility>

#include "engine/storage/storage.h"
#include "sdk/liveops/core/service_locator.h"

namespace bfn::liveops {

EventsModule::EventsModule(std::shared_ptr<ILoggerFactory> loggerFactory, std::shared_ptr<IHttpConnection> httpConnection,
                           std::shared_ptr<IRequestHandler> initRequestHandler, std::shared_ptr<IServerAccessMonitor> serverAccessMonitor,
                           std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator,
                           std::shared_ptr<ResponseDistributorList<InitResponseWithRequest>> initResponseDistributors) {
    dataCache = std::make_shared<FileDataCache<EventsCurrentResponse>>(
        loggerFactory, engine::Storage::PersistentDataPath() / "LiveOps" / CacheFile);
    // From here on init answers fill the cache, which is what the first link returns once the init
    // token is released.
    initResponseDistributors->push_back(std::make_shared<InitResponseEventsDistributor>(dataCache));
    requestHandler = std::make_shared<EventsCurrentRequestHandler>(true, RequestOrder::Waiting, std::move(httpConnection), dataCache,
                                                                   std::move(liveOpsRequestCreator));
    const auto initToken = initRequestHandler->RequestToken();
    requestHandler->AddBlockingRequestToken(initToken);
    // Comes after the handler, since the constructor registers the mediator with it at once.
    mediator = std::make_shared<EventsCurrentReceivedMediator>(*requestHandler);
    const auto first = std::make_shared<EventsXLoaderRequestTokenProgress>(initToken, dataCache, serverAccessMonitor, *loggerFactory);
    // SetNext returns its argument, so the second call extends the new link, not `first`: token
    // check, then access watch, then request.
    first->SetNext(std::make_shared<EventsXCacheUpdatingLoader>(serverAccessMonitor, requestHandler, *loggerFactory))
        ->SetNext(std::make_shared<EventsXLoader>(requestHandler, mediator));
    dataLoader = std::make_shared<EventsXDataLoader>(first);
}

engine::Task<std::shared_ptr<EventsCurrentResponse>> EventsModule::LoadEvents() { return dataLoader->LoadDataAsync(); }

void EventsModuleInstaller::Install(IServiceLocator& serviceLocator) {
    // The one IRequestHandler the locator gives is taken as the init handler, so that is what must
    // be registered under this type beforehand.
    auto module = std::make_shared<EventsModule>(
        serviceLocator.GetService<ILoggerFactory>(), serviceLocator.GetService<IHttpConnection>(),
        serviceLocator.GetService<IRequestHandler>(), serviceLocator.GetService<IServerAccessMonitor>(),
        serviceLocator.GetService<ILiveOpsRequestCreator<LiveOpsRequest>>(),
        serviceLocator.GetService<ResponseDistributorList<InitResponseWithRequest>>());
    serviceLocator.RegisterService<IEventsModule>(std::move(module));
}

}  // namespace bfn::liveops
