/*
 * Loads lasting creatives on request, from the latest campaigns answer or, without one, from the
 * cached file. The distributor compiles the models, gives them to the container and then announces
 * each part through the mediator to the creative processor. Parts return to the container, whose
 * loaded event completes the task that LoadLastingCreatives awaits. The module holds one such task
 * at a time, so the queue in front of it runs the callers' loads one after another. The installer
 * registers that queue as the module service, and the interactivity classes at the end turn an
 * icon press into a display request.
 */
#include "sdk/liveops/creatives/lasting_creative_module.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "sdk/liveops/core/live_ops_logging.h"

namespace bfn::liveops {

namespace {

// A part that isn't there shows as "NONE", quotes included, which is normal for a shop popup the
// model doesn't have.
std::string PartName(const std::shared_ptr<Creative>& part) {
    return "\"" + (part ? part->Model()->InternalName : std::string("NONE")) + "\"";
}

// An exception_ptr can't be read directly, so it is rethrown to reach its message. It must not be
// null; the last catch covers types not derived from std::exception.
std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

std::shared_ptr<LiveOpsCampaignsResponse> LastingCreativeDataCacheProxy::LoadData() {
    auto data = dataCache->LoadData();
    if (data) return data;
    data = std::make_shared<LiveOpsCampaignsResponse>();
    // An empty list rather than none: the distributor then enqueues an empty collection, which
    // completes at once, and the waiting load ends with no lasting creatives.
    data->LastingCreativeModels.emplace();
    return data;
}

void LastingCreativeDistributor::Distribute(const LiveOpsCampaignsResponse& response) {
    // An answer without the list leaves the previously kept answer in place.
    if (!response.LastingCreativeModels) return;
    // Just kept and announced; the models reach the container when DistributeCachedResponse runs.
    cachedResponse = std::make_shared<LiveOpsCampaignsResponse>(response);
    LastingCreativeModelsAvailable.Raise(*this);
}

void LastingCreativeDistributor::DistributeCachedResponse() {
    // An answer received in this run wins over the cache.
    const auto response = cachedResponse ? cachedResponse : dataCache->LoadData();
    if (!response) return;
    const std::vector<std::shared_ptr<LastingCreativeModel>> models =
        response->LastingCreativeModels.value_or(std::vector<std::shared_ptr<LastingCreativeModel>>());
    // Has to come before the parts are announced, because a finished part finds its slot by the id
    // written here. Running it again on the same kept models writes the same values.
    for (const auto& model : models)
        if (model) lastingCreativeModelCompiler->CompileLastingCreativeModel(*model);
    // Enqueued before the parts are announced, so the new collection is there when the first one
    // comes back.
    lastingCreativeContainer->EnqueueLastingCreatives(models);
    const auto mediator = creativeModelReceivedMediator.lock();
    if (!mediator) return;
    for (const auto& model : models) {
        if (!model) continue;
        mediator->Notify(this, model->IconCreativeModel);
        mediator->Notify(this, model->CreativeModel);
        if (model->ShopCreativeModel) mediator->Notify(this, model->ShopCreativeModel);
    }
}

// Builds the container first, since the expiration, distributor, fabric and processor all take it,
// and joins distributor and processor last.
LastingCreativeModule::LastingCreativeModule(std::shared_ptr<ITime> time, std::shared_ptr<ILoggerFactory> loggerFactory,
                                             std::shared_ptr<LiveOpsFilesInUseList> filesInUse,
                                             std::shared_ptr<ResponseDistributorList<LiveOpsCampaignsResponse>> campaignsDistributors,
                                             std::shared_ptr<ILayoutInteractivityFabric> layoutInteractivityFabric,
                                             std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader,
                                             std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate,
                                             std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor,
                                             std::shared_ptr<ICreativeInstantiatePrefabFactory> instantiatePrefabFactory)
    : logger(LiveOpsLoggerFactoryExtensions::GetLastingCreativeLogger(*loggerFactory)) {
    lastingCreativeContainer = std::make_shared<liveops::LastingCreativeContainer>();
    if (filesInUse) filesInUse->push_back(lastingCreativeContainer);
    loadedSubscription = lastingCreativeContainer->LastingCreativesLoaded().Add(
        [this](ILastingCreativeContainer&, const LastingCreativeList& list) { OnLastingCreativesLoaded(list); });
    expiration = std::make_shared<LastingCreativeContainerExpiration>(lastingCreativeContainer, time, loggerFactory);
    const auto fileCache = std::make_shared<FileDataCache<LiveOpsCampaignsResponse>>(
        loggerFactory, engine::Storage::PersistentDataPath().string() + LastingCreativesResponseCacheFilePath);
    // The distributor reads through the proxy, while the cache distributor below gets the file
    // cache itself.
    const auto proxy = std::make_shared<LastingCreativeDataCacheProxy>(fileCache);
    lastingCreativeDistributor =
        std::make_shared<LastingCreativeDistributor>(std::make_shared<LiveOpsLastingCreativeModelCompiler>(), lastingCreativeContainer, proxy);
    auto members = std::make_shared<ResponseDistributorList<LiveOpsCampaignsResponse>>();
    members->push_back(std::make_shared<LastingCreativeCacheDistributor>(fileCache));
    members->push_back(lastingCreativeDistributor);
    campaignsDistributors->push_back(std::make_shared<CompositeResponseDistributor<LiveOpsCampaignsResponse>>(members));
    const auto fabric = std::make_shared<LastingCreativeLayoutInteractivityFabric>(lastingCreativeContainer, std::move(layoutInteractivityFabric));
    // time is moved from here, after the expiration took its copy; moved any earlier, the
    // expiration would get a null pointer.
    creativeProcessor = std::make_shared<CreativeProcessor>(std::move(liveFileDownloader), std::move(liveOpsProcessDelegate), loggerFactory,
                                                            fabric, lastingCreativeContainer, std::move(time), std::move(creativeModelProcessor),
                                                            std::move(instantiatePrefabFactory));
    // A part that cannot be made would keep its collection from ever
    // completing, and every load queued behind it waiting.
    failedSubscription = creativeProcessor->CreativeModelFailed.Add(
        [this](CreativeProcessor&, const std::shared_ptr<CreativeModel>& model) { OnPartFailed(model); });
    // The distributor locks a weak reference to the mediator for each distribution, so this member
    // has to keep it alive for parts to be announced.
    mediator = CreativeModelReceivedProcessorMediator::Create(lastingCreativeDistributor, creativeProcessor);
}

engine::Task<LastingCreativeList> LastingCreativeModule::LoadLastingCreatives() {
    // Set before distributing, because an empty list raises the loaded event inside that call.
    // Loads must not overlap: a second emplace replaces the source the event completes, and the
    // first caller would keep waiting.
    lastingCreativesLoadedTask.emplace();
    // A copy shares the same pending result, so this call awaits its own load even if the member
    // is replaced.
    const auto loaded = *lastingCreativesLoadedTask;
    lastingCreativeDistributor->DistributeCachedResponse();
    // No answer this run and no file: nothing will ever complete it.
    if (!lastingCreativeContainer->LastingCreatives()) lastingCreativesLoadedTask->TrySetResult({});
    co_return co_await loaded.GetTask();
}

void LastingCreativeModule::OnLastingCreativesLoaded(const LastingCreativeList& list) {
    // The text is built just when the logger gives a handler for this level.
    if (const ILogHandler* info = logger->Info()) {
        info->Log("New lastingCreatives collection loaded, Num LastingCreatives " + std::to_string(list.size()));
        for (const auto& lasting : list)
            info->Log("LastingCreative loaded, Creative " + PartName(lasting->Creative()) + ", Icon " + PartName(lasting->Icon()) +
                      ", ShopCreative " + PartName(lasting->ShopCreative()));
    }
    // The event can come before any load was asked for, hence the check, and more than once for
    // one load, hence Try.
    if (lastingCreativesLoadedTask) lastingCreativesLoadedTask->TrySetResult(list);
}

void LastingCreativeModule::OnPartFailed(const std::shared_ptr<CreativeModel>& model) {
    if (!model) return;
    // None when the lasting creative is already out. If its icon and its popup both fail, the
    // first failure drops it and the second ends here without another warning.
    const auto dropped = lastingCreativeContainer->DropFailedPart(*model);
    if (!dropped) return;
    if (const ILogHandler* warning = logger->Warning())
        warning->Log("LastingCreative dropped, a part could not be downloaded. Id: " + std::to_string(dropped->Id()));
    // The dropped one may have been the last still incomplete. With two lasting creatives, one
    // complete and one missing its icon, the drop leaves one and the loaded event goes out now.
    lastingCreativeContainer->LoadLastingCreatives();
}

LastingCreativeModuleQueue::LastingCreativeModuleQueue(std::shared_ptr<ILastingCreativeModule> module, ILoggerFactory& loggerFactory)
    : lastingCreativeModule(std::move(module)), logger(LiveOpsLoggerFactoryExtensions::GetLastingCreativeLogger(loggerFactory)) {}

// Each caller gets a source and a load of its own; waiting callers don't share one result.
engine::Task<LastingCreativeList> LastingCreativeModuleQueue::LoadLastingCreatives() {
    engine::TaskCompletionSource<LastingCreativeList> source;
    {
        // Held for the push alone: the loop started below takes the same mutex in TakeNext.
        const std::lock_guard lock(queueMutex);
        lastingCreativeToLoad.push_back(source);
    }
    StartProcessingQueue();
    co_return co_await source.GetTask();
}

void LastingCreativeModuleQueue::StartProcessingQueue() {
    // Taken without waiting: a running loop serves the new caller too.
    if (processingLock.IsLocked()) return;
    // Nobody awaits the loop; callers get their result or error through their own sources.
    ProcessQueue().Forget();
}

std::optional<engine::TaskCompletionSource<LastingCreativeList>> LastingCreativeModuleQueue::TakeNext() {
    const std::lock_guard lock(queueMutex);
    if (lastingCreativeToLoad.empty()) return std::nullopt;
    // Copied out before pop_front destroys the queued element; the copy completes the same task.
    auto next = lastingCreativeToLoad.front();
    lastingCreativeToLoad.pop_front();
    return next;
}

engine::Task<> LastingCreativeModuleQueue::ProcessQueue() {
    // Free when asked above, so this takes it at once; released on leaving,
    // also on error.
    auto held = co_await processingLock.LockAsync();
    // Asks again after each load, so callers who joined meanwhile are served in order of arrival.
    while (auto next = TakeNext()) {
        try {
            next->TrySetResult(co_await lastingCreativeModule->LoadLastingCreatives());
        } catch (...) {
            // A failed load reaches just its own caller, and the loop goes on with the next one.
            const auto error = std::current_exception();
            if (const ILogHandler* log = logger->Error()) log->Log("Failed to load lasting creatives: " + ErrorText(error));
            next->TrySetException(error);
        }
    }
}

void LastingCreativeModuleInstaller::Install(IServiceLocator& serviceLocator) {
    auto time = serviceLocator.GetService<ITime>();
    auto loggerFactory = serviceLocator.GetService<ILoggerFactory>();
    auto filesInUse = serviceLocator.GetService<LiveOpsFilesInUseList>();
    auto campaignsDistributors = serviceLocator.GetService<ResponseDistributorList<LiveOpsCampaignsResponse>>();
    auto fabric = serviceLocator.GetService<ILayoutInteractivityFabric>();
    auto downloader = serviceLocator.GetService<ILiveOpsFileDownloader>();
    auto processDelegate = serviceLocator.GetService<ILiveOpsProcessDelegate>();
    auto modelProcessor = serviceLocator.GetService<ICreativeModelProcessor>();
    auto instantiateFactory = serviceLocator.GetService<ICreativeInstantiatePrefabFactory>();
    // loggerFactory is copied, not moved, because the queue below still dereferences it.
    auto module = std::make_shared<LastingCreativeModule>(std::move(time), loggerFactory, std::move(filesInUse), std::move(campaignsDistributors),
                                                          std::move(fabric), std::move(downloader), std::move(processDelegate),
                                                          std::move(modelProcessor), std::move(instantiateFactory));
    // Whoever resolves the interface gets the queue, which keeps loads from overlapping in the
    // module.
    serviceLocator.RegisterService<ILastingCreativeModule>(std::make_shared<LastingCreativeModuleQueue>(std::move(module), *loggerFactory));
}

void CreativeIconLayoutInteractivity::Interact(const std::string&, ElementTypeManifest type) {
    if (type != ElementTypeManifest::CreativeIconButton || !creativeModel) return;
    // Held weakly, so a layout that outlives the container ignores the press.
    const auto container = lastingCreativeContainer.lock();
    if (!container) return;
    const LastingCreativeList* list = container->LastingCreatives();
    if (!list) return;
    // A copy: the host's handler may load a new collection.
    const LastingCreativeList lastingCreatives = *list;
    // The part's id is the lasting creative's own id after the compiler's cast, so the same cast
    // is needed to compare them.
    for (const auto& lasting : lastingCreatives)
        if (static_cast<std::int32_t>(lasting->Id()) == creativeModel->Id) {
            lasting->TriggerIconClick();
            return;
        }
}

std::shared_ptr<ILayoutInteractivity> LastingCreativeLayoutInteractivityFabric::CreateLayoutInteractivity(
    std::shared_ptr<CreativeModel> creativeModel) {
    // The icon handler is added to what the wrapped fabric makes for the same model, and it
    // ignores elements other than the icon button.
    return std::make_shared<LayoutInteractivityComposite>(std::vector<std::shared_ptr<ILayoutInteractivity>>{
        offerLayoutInteractivityFabric->CreateLayoutInteractivity(creativeModel),
        std::make_shared<CreativeIconLayoutInteractivity>(lastingCreativeContainer, creativeModel)});
}

}  // namespace bfn::liveops
