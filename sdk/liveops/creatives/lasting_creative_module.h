#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/tasks/async_lock.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/file_data_cache.h"
#include "sdk/liveops/core/installer.h"
#include "sdk/liveops/core/live_ops_responses.h"
#include "sdk/liveops/core/response_distributor.h"
#include "sdk/liveops/creatives/creative_module.h"
#include "sdk/liveops/creatives/expiration.h"
#include "sdk/liveops/creatives/lasting_creative.h"

namespace bfn::liveops {

// The kept campaigns answer; a missing file reads as one without lasting
// creatives.
class LastingCreativeDataCacheProxy final : public IDataCache<LiveOpsCampaignsResponse> {
public:
    explicit LastingCreativeDataCacheProxy(std::shared_ptr<IDataCache<LiveOpsCampaignsResponse>> dataCache)
        : dataCache(std::move(dataCache)) {}
    std::shared_ptr<LiveOpsCampaignsResponse> LoadData() override;
    void CacheData(std::shared_ptr<LiveOpsCampaignsResponse> data) override { dataCache->CacheData(std::move(data)); }

private:
    std::shared_ptr<IDataCache<LiveOpsCampaignsResponse>> dataCache;
};

// Keeps every campaigns answer whole, for the next run.
class LastingCreativeCacheDistributor final : public IResponseDistributor<LiveOpsCampaignsResponse> {
public:
    explicit LastingCreativeCacheDistributor(std::shared_ptr<IDataCache<LiveOpsCampaignsResponse>> dataCache)
        : dataCache(std::move(dataCache)) {}
    void Distribute(const LiveOpsCampaignsResponse& response) override {
        dataCache->CacheData(std::make_shared<LiveOpsCampaignsResponse>(response));
    }

private:
    std::shared_ptr<IDataCache<LiveOpsCampaignsResponse>> dataCache;
};

// Keeps the last answer that held lasting creatives and tells the host;
// a load then compiles them and hands their parts to the processor.
class LastingCreativeDistributor final : public IResponseDistributor<LiveOpsCampaignsResponse>, public ICreativeReceiver {
public:
    LastingCreativeDistributor(std::shared_ptr<ILastingCreativeModelCompiler> lastingCreativeModelCompiler,
                               std::shared_ptr<LastingCreativeContainer> lastingCreativeContainer,
                               std::shared_ptr<IDataCache<LiveOpsCampaignsResponse>> dataCache)
        : lastingCreativeModelCompiler(std::move(lastingCreativeModelCompiler)),
          lastingCreativeContainer(std::move(lastingCreativeContainer)),
          dataCache(std::move(dataCache)) {}

    void Distribute(const LiveOpsCampaignsResponse& response) override;
    void SetCreativeModelReceivedMediator(std::shared_ptr<IMediator<CreativeModel>> mediator) override {
        creativeModelReceivedMediator = mediator;
    }
    // The kept answer this run, else the file's: a new collection of it, and
    // each lasting creative's icon, popup and shop popup to the processor.
    void DistributeCachedResponse();

    const std::shared_ptr<LiveOpsCampaignsResponse>& CachedResponse() const { return cachedResponse; }
    engine::Event<LastingCreativeDistributor&> LastingCreativeModelsAvailable;

private:
    std::shared_ptr<ILastingCreativeModelCompiler> lastingCreativeModelCompiler;
    std::shared_ptr<LastingCreativeContainer> lastingCreativeContainer;
    std::shared_ptr<IDataCache<LiveOpsCampaignsResponse>> dataCache;
    // Held weakly: the module owns the mediator, whose processor reaches
    // back (through its layout fabric and the triggers facade) to the
    // campaigns list this distributor sits in.
    std::weak_ptr<IMediator<CreativeModel>> creativeModelReceivedMediator;
    std::shared_ptr<LiveOpsCampaignsResponse> cachedResponse;
};

class ILastingCreativeModule {
public:
    virtual ~ILastingCreativeModule() = default;
    // The current lasting creatives, every part downloaded.
    virtual engine::Task<LastingCreativeList> LoadLastingCreatives() = 0;
    // An answer brought lasting creatives: load them to get them.
    virtual engine::Event<LastingCreativeDistributor&>& LastingCreativeModelsAvailable() = 0;
};

class LastingCreativeModule final : public ILastingCreativeModule {
public:
    static constexpr const char* LastingCreativesResponseCacheFilePath = "/LiveOps/LastingCreatives.json";

    LastingCreativeModule(std::shared_ptr<ITime> time, std::shared_ptr<ILoggerFactory> loggerFactory,
                          std::shared_ptr<LiveOpsFilesInUseList> filesInUse,
                          std::shared_ptr<ResponseDistributorList<LiveOpsCampaignsResponse>> campaignsDistributors,
                          std::shared_ptr<ILayoutInteractivityFabric> layoutInteractivityFabric,
                          std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader,
                          std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate,
                          std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor,
                          std::shared_ptr<ICreativeInstantiatePrefabFactory> instantiatePrefabFactory);

    engine::Task<LastingCreativeList> LoadLastingCreatives() override;
    engine::Event<LastingCreativeDistributor&>& LastingCreativeModelsAvailable() override {
        return lastingCreativeDistributor->LastingCreativeModelsAvailable;
    }

    const std::shared_ptr<liveops::LastingCreativeContainer>& Container() const { return lastingCreativeContainer; }
    const std::shared_ptr<LastingCreativeContainerExpiration>& ContainerExpiration() const { return expiration; }

private:
    void OnLastingCreativesLoaded(const LastingCreativeList& list);
    void OnPartFailed(const std::shared_ptr<CreativeModel>& model);

    std::shared_ptr<ILogger<>> logger;
    std::shared_ptr<liveops::LastingCreativeContainer> lastingCreativeContainer;
    std::shared_ptr<LastingCreativeContainerExpiration> expiration;
    std::shared_ptr<LastingCreativeDistributor> lastingCreativeDistributor;
    std::shared_ptr<CreativeProcessor> creativeProcessor;
    std::shared_ptr<CreativeModelReceivedProcessorMediator> mediator;
    std::optional<engine::TaskCompletionSource<LastingCreativeList>> lastingCreativesLoadedTask;
    engine::Subscription loadedSubscription;
    engine::Subscription failedSubscription;
};

// Serves the host's loads one after the other: each caller waits for a
// whole load of its own, in call order, and nobody blocks the frame.
class LastingCreativeModuleQueue final : public ILastingCreativeModule {
public:
    LastingCreativeModuleQueue(std::shared_ptr<ILastingCreativeModule> lastingCreativeModule, ILoggerFactory& loggerFactory);

    engine::Task<LastingCreativeList> LoadLastingCreatives() override;
    engine::Event<LastingCreativeDistributor&>& LastingCreativeModelsAvailable() override {
        return lastingCreativeModule->LastingCreativeModelsAvailable();
    }
    const std::shared_ptr<ILastingCreativeModule>& Module() const { return lastingCreativeModule; }

private:
    void StartProcessingQueue();
    engine::Task<> ProcessQueue();
    std::optional<engine::TaskCompletionSource<LastingCreativeList>> TakeNext();

    std::mutex queueMutex;
    std::deque<engine::TaskCompletionSource<LastingCreativeList>> lastingCreativeToLoad;
    std::shared_ptr<ILastingCreativeModule> lastingCreativeModule;
    engine::AsyncLock processingLock;
    std::shared_ptr<ILogger<>> logger;
};

class LastingCreativeModuleInstaller final : public IInstaller {
public:
    void Install(IServiceLocator& serviceLocator) override;
};

// A press on a lasting creative's icon asks that lasting creative to show
// its popup; other creatives have no lasting creative to ask.
class CreativeIconLayoutInteractivity final : public ILayoutInteractivity {
public:
    CreativeIconLayoutInteractivity(std::shared_ptr<ILastingCreativeContainer> lastingCreativeContainer,
                                    std::shared_ptr<CreativeModel> creativeModel)
        : lastingCreativeContainer(lastingCreativeContainer), creativeModel(std::move(creativeModel)) {}
    void Interact(const std::string& name, ElementTypeManifest type) override;

private:
    // Held weakly: the container keeps the creatives, and each creative
    // keeps its interactivity; the module keeps the container.
    std::weak_ptr<ILastingCreativeContainer> lastingCreativeContainer;
    std::shared_ptr<CreativeModel> creativeModel;
};

// The regular interactivity, then the icon's.
class LastingCreativeLayoutInteractivityFabric final : public ILayoutInteractivityFabric {
public:
    LastingCreativeLayoutInteractivityFabric(std::shared_ptr<ILastingCreativeContainer> lastingCreativeContainer,
                                             std::shared_ptr<ILayoutInteractivityFabric> offerLayoutInteractivityFabric)
        : lastingCreativeContainer(std::move(lastingCreativeContainer)),
          offerLayoutInteractivityFabric(std::move(offerLayoutInteractivityFabric)) {}
    std::shared_ptr<ILayoutInteractivity> CreateLayoutInteractivity(std::shared_ptr<CreativeModel> creativeModel) override;

private:
    std::shared_ptr<ILastingCreativeContainer> lastingCreativeContainer;
    std::shared_ptr<ILayoutInteractivityFabric> offerLayoutInteractivityFabric;
};

}  // namespace bfn::liveops
