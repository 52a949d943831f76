/*
 * Carries creative models from a campaigns answer to ready creatives. The distributor notifies its
 * mediator, the mediator starts the processor, and the processor downloads one model at a time and
 * puts the finished creative into the container, whose event the module raises again as its own.
 * Closing a creative runs the other way: the processor drops its subscription, releases the model
 * and takes the creative out of the container. The module's constructor wires these parts
 * together, and the mediator must stay owned there because the distributor holds it only weakly.
 */
#include "sdk/liveops/creatives/creative_module.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/storage/storage.h"
#include "sdk/liveops/core/live_ops_logging.h"
#include "sdk/liveops/creatives/undisplayed_creatives.h"

namespace bfn::liveops {

// The creative is in the list before the event goes out, so a listener already finds it in
// Creatives(). The parameter keeps its own reference, so a listener may release the creative
// during the event.
void CreativeContainer::EnqueueCreative(std::shared_ptr<Creative> creative) {
    creatives.push_back(creative);
    CreativeReceived.Raise(*this, creative);
}

// Matches by pointer, not by id or content.
void CreativeContainer::ReleaseCreative(const std::shared_ptr<Creative>& creative) {
    const auto it = std::find(creatives.begin(), creatives.end(), creative);
    if (it != creatives.end()) creatives.erase(it);
}

// Compares addresses, so an equal file held in another object does not count. A file counts as
// used from the moment its creative is enqueued until that creative is released.
bool CreativeContainer::IsFileUsed(const ILiveOpsFile& liveOpsFile) const {
    for (const auto& creative : creatives)
        if (creative && creative->LiveOpsFile().get() == &liveOpsFile) return true;
    return false;
}

// The logger is made from this->loggerFactory because the parameter of the same name has been
// moved from by then. That relies on loggerFactory being declared before logger in the class.
CreativeProcessor::CreativeProcessor(std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader,
                                     std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate,
                                     std::shared_ptr<ILoggerFactory> loggerFactory,
                                     std::shared_ptr<ILayoutInteractivityFabric> layoutInteractivityFabric,
                                     std::shared_ptr<ICreativeContainer> creativeContainer, std::shared_ptr<ITime> time,
                                     std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor,
                                     std::shared_ptr<ICreativeInstantiatePrefabFactory> instantiatePrefabFactory)
    : liveFileDownloader(std::move(liveFileDownloader)),
      liveOpsProcessDelegate(std::move(liveOpsProcessDelegate)),
      loggerFactory(std::move(loggerFactory)),
      logger(LiveOpsLoggerFactoryExtensions::GetCreativeLogger(*this->loggerFactory)),
      layoutInteractivityFabric(std::move(layoutInteractivityFabric)),
      creativeContainer(std::move(creativeContainer)),
      instantiatePrefabFactory(std::move(instantiatePrefabFactory)),
      time(std::move(time)),
      creativeModelProcessor(std::move(creativeModelProcessor)) {}

// Takes one model through its turn. The model stays at the head of the queue for the whole of its
// work, and that is what holds back the later ones. Every way out of the try block leads to the
// pop below; a model that gave no creative is then reported through CreativeModelFailed.
engine::Task<> CreativeProcessor::DownloadCreativeModelAsync(std::shared_ptr<CreativeModel> model) {
    creativeModelsQueue.push_back(model);
    // One model at a time: a later one looks at the head once per frame.
    while (creativeModelsQueue.front() != model) co_await engine::Yield();
    bool made = false;
    try {
        // Runs to its end before the file download starts; if it throws, the file is not requested
        // at all.
        if (creativeModelProcessor) co_await creativeModelProcessor->ProcessCreativeModelAsync(model);
        std::shared_ptr<ILiveOpsFile> file = co_await liveFileDownloader->DownloadFileAsync(model->DownloadFileModel);
        if (file) {
            // An ordinary call despite its name: the creative is in the container when it returns.
            // An exception from it leaves made false, so the model counts as failed.
            HandleCreativeModelAsync(model, std::move(file));
            made = true;
        } else if (const ILogHandler* error = logger->Error()) {
            error->Log("Failed to download creative " + model->InternalName);
        }
    } catch (const std::exception&) {
        // No creative for this model; the next one takes its turn.
    }
    // Must run after failure as well as success, or the models behind this one would wait forever.
    // It comes before the event, so listeners see a queue without the failed model.
    creativeModelsQueue.pop_front();
    if (!made) CreativeModelFailed.Raise(*this, model);
}

// Builds the creative around its model and file, and links its closing to OnCreativeClosed.
void CreativeProcessor::HandleCreativeModelAsync(const std::shared_ptr<CreativeModel>& model, std::shared_ptr<ILiveOpsFile> file) {
    auto layoutInteractivity = layoutInteractivityFabric->CreateLayoutInteractivity(model);
    auto creative = std::make_shared<Creative>(model, std::move(file), liveOpsProcessDelegate, loggerFactory, std::move(layoutInteractivity),
                                               time, instantiatePrefabFactory);
    // Subscribed before the creative is enqueued, because enqueuing raises events and a listener
    // could close the creative right there. The raw pointer is only a key for finding the entry
    // again.
    closedSubscriptions.emplace_back(creative.get(), creative->Closed.Add([this](Creative& closed) { OnCreativeClosed(closed); }));
    creativeContainer->EnqueueCreative(std::move(creative));
}

// Undoes what HandleCreativeModelAsync set up, and gives the model back to the processor of its
// pictures.
void CreativeProcessor::OnCreativeClosed(Creative& creative) {
    // The container may hold the last other reference, so this one keeps the creative alive until
    // the method ends.
    const std::shared_ptr<Creative> held = creative.shared_from_this();
    std::erase_if(closedSubscriptions, [&](const auto& entry) { return entry.first == &creative; });
    if (creativeModelProcessor) creativeModelProcessor->ReleaseCreativeModel(*creative.Model());
    creativeContainer->ReleaseCreative(held);
}

void CampaignCreativesDistributor::Distribute(const LiveOpsCampaignsResponse& response) {
    // The locked pointer keeps the mediator alive through the whole loop. Without a mediator the
    // answer is passed over.
    const auto mediator = creativeModelReceivedMediator.lock();
    if (!response.CreativeModels || !mediator) return;
    // The class is final, so this is the address of the complete object, the same one Create
    // stored through its dynamic_cast. Null models are dropped in Notify.
    for (const auto& model : *response.CreativeModels) mediator->Notify(this, model);
}

// Links a receiver and a processor through a new mediator. The caller must keep the returned
// pointer if the receiver, like CampaignCreativesDistributor, holds it weakly.
std::shared_ptr<CreativeModelReceivedMediator> CreativeModelReceivedMediator::Create(
    const std::shared_ptr<ICreativeReceiver>& creativesRequestHandler, std::shared_ptr<CreativeProcessor> creativeProcessor) {
    auto mediator = std::make_shared<CreativeModelReceivedMediator>();
    mediator->creativeProcessor = std::move(creativeProcessor);
    // Casting to const void* gives the start of the complete object. The receiver interface is the
    // distributor's second base, so its plain pointer could differ from the this that Distribute
    // sends, and the comparison in Notify would fail.
    mediator->creativesRequestHandler = dynamic_cast<const void*>(creativesRequestHandler.get());
    creativesRequestHandler->SetCreativeModelReceivedMediator(mediator);
    return mediator;
}

// Ignores other senders and null models. Listeners hear of the model before the processor starts
// on it.
void CreativeModelReceivedMediator::Notify(const void* sender, const std::shared_ptr<CreativeModel>& model) {
    if (sender != creativesRequestHandler || !model) return;
    CreativeModelReceived.Raise(*this, model);
    creativeProcessor->ProcessCreativeModel(model);
}

std::shared_ptr<CreativeModelReceivedProcessorMediator> CreativeModelReceivedProcessorMediator::Create(
    const std::shared_ptr<ICreativeReceiver>& creativeReceiver, std::shared_ptr<CreativeProcessor> creativeProcessor) {
    auto mediator = std::make_shared<CreativeModelReceivedProcessorMediator>();
    mediator->creativeProcessor = std::move(creativeProcessor);
    // The complete object's address again, to match what the receiver sends as itself.
    mediator->creativeReceiver = dynamic_cast<const void*>(creativeReceiver.get());
    creativeReceiver->SetCreativeModelReceivedMediator(mediator);
    return mediator;
}

void CreativeModelReceivedProcessorMediator::Notify(const void* sender, const std::shared_ptr<CreativeModel>& model) {
    if (sender != creativeReceiver || !model) return;
    creativeProcessor->ProcessCreativeModel(model);
}

CreativeModule::CreativeModule(std::shared_ptr<ITime> time, std::shared_ptr<ILoggerFactory> loggerFactory,
                               std::shared_ptr<LiveOpsFilesInUseList> filesInUse,
                               std::shared_ptr<ResponseDistributorList<LiveOpsCampaignsResponse>> campaignsDistributors,
                               std::shared_ptr<ILayoutInteractivityFabric> layoutInteractivityFabric,
                               std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader,
                               std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate,
                               std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor,
                               std::shared_ptr<ICreativeInstantiatePrefabFactory> instantiatePrefabFactory,
                               std::shared_ptr<IDataCache<CreativesCache>> undisplayedCreativesCache)
    : logger(LiveOpsLoggerFactoryExtensions::GetCreativeLogger(*loggerFactory)) {
    const auto distributor = std::make_shared<CampaignCreativesDistributor>();
    campaignsDistributors->push_back(distributor);
    creativeContainer = std::make_shared<CreativeContainer>();
    // Subscribed before the processor exists, so no creative can enter the container unheard. The
    // event is passed on with the module as sender.
    containerSubscription = creativeContainer->CreativeReceived.Add([this](CreativeContainer&, const std::shared_ptr<Creative>& creative) {
        if (const ILogHandler* info = logger->Info())
            info->Log("Creative received \"" + (creative ? creative->Model()->InternalName : std::string()) + "\"");
        creativeReceived.Raise(*this, creative);
    });
    // The list shares ownership of the plain container, so file checks see its creatives even when
    // the processor works through the proxy.
    filesInUse->push_back(creativeContainer);
    // With a record of what was never shown, creatives go in through it.
    std::shared_ptr<ICreativeContainer> processorContainer = creativeContainer;
    // Only the processor gets the proxy; the module's event and its Creatives() stay on the plain
    // container.
    if (undisplayedCreativesCache)
        processorContainer = std::make_shared<CacheCreativesContainerProxy>(creativeContainer, std::move(undisplayedCreativesCache));
    creativeProcessor = std::make_shared<liveops::CreativeProcessor>(
        std::move(liveFileDownloader), std::move(liveOpsProcessDelegate), loggerFactory, std::move(layoutInteractivityFabric),
        processorContainer, std::move(time), std::move(creativeModelProcessor), std::move(instantiatePrefabFactory));
    // Comes last: until the distributor has its mediator, Distribute does nothing, so no model
    // reaches a half-built chain.
    creativeModelReceivedMediator = liveops::CreativeModelReceivedMediator::Create(distributor, creativeProcessor);
}

// Registers the cache and the module. Both use the same cache object, so whoever asks the locator
// for the cache sees the data the module works with.
void CreativeModuleInstaller::Install(IServiceLocator& serviceLocator) {
    const auto undisplayed = std::make_shared<FileDataCache<CreativesCache>>(
        serviceLocator.GetService<ILoggerFactory>(),
        engine::Storage::PersistentDataPath().string() + UndisplayedCreativesTracker::UndisplayedCreativesFilePath);
    serviceLocator.RegisterService<IDataCache<CreativesCache>>(undisplayed);
    serviceLocator.RegisterService<ICreativeModule>(std::make_shared<CreativeModule>(
        serviceLocator.GetService<ITime>(), serviceLocator.GetService<ILoggerFactory>(), serviceLocator.GetService<LiveOpsFilesInUseList>(),
        serviceLocator.GetService<ResponseDistributorList<LiveOpsCampaignsResponse>>(),
        serviceLocator.GetService<ILayoutInteractivityFabric>(), serviceLocator.GetService<ILiveOpsFileDownloader>(),
        serviceLocator.GetService<ILiveOpsProcessDelegate>(), serviceLocator.GetService<ICreativeModelProcessor>(),
        serviceLocator.GetService<ICreativeInstantiatePrefabFactory>(), undisplayed));
}

}  // namespace bfn::liveops
