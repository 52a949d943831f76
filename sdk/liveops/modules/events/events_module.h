#pragma once

#include <memory>

#include "engine/tasks/task.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/installer.h"
#include "sdk/liveops/modules/events/events_loaders.h"

namespace bfn::liveops {

class IEventsModule {
public:
    virtual ~IEventsModule() = default;
    // The user's events, fresh from the server or from the last answer kept;
    // none when neither has any. A failure of the request path fails it.
    virtual engine::Task<std::shared_ptr<EventsCurrentResponse>> LoadEvents() = 0;
};

// Hands the host its live events: no game logic, only the records, kept in
// "LiveOps/v2/eventsX.json" for when the server is away.
class EventsModule final : public IEventsModule {
public:
    static constexpr const char* CacheFile = "v2/eventsX.json";

    EventsModule(std::shared_ptr<ILoggerFactory> loggerFactory, std::shared_ptr<IHttpConnection> httpConnection,
                 std::shared_ptr<IRequestHandler> initRequestHandler, std::shared_ptr<IServerAccessMonitor> serverAccessMonitor,
                 std::shared_ptr<ILiveOpsRequestCreator<LiveOpsRequest>> liveOpsRequestCreator,
                 std::shared_ptr<ResponseDistributorList<InitResponseWithRequest>> initResponseDistributors);

    engine::Task<std::shared_ptr<EventsCurrentResponse>> LoadEvents() override;

private:
    std::shared_ptr<FileDataCache<EventsCurrentResponse>> dataCache;
    std::shared_ptr<EventsCurrentRequestHandler> requestHandler;
    std::shared_ptr<EventsCurrentReceivedMediator> mediator;
    std::shared_ptr<EventsXDataLoader> dataLoader;
};

class EventsModuleInstaller final : public IInstaller {
public:
    void Install(IServiceLocator& serviceLocator) override;
};

}  // namespace bfn::liveops
